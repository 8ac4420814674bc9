/*
 * Shared ground for the physics tests: a fixture that loads scenes and lays floors, a matcher for
 * positions, and a component that records physics calls. A test loads its scene, lays a floor if
 * it needs one, then asks for components by object name and runs the app. What a Witness has heard
 * is taken out between stages, so each check sees just the new calls.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/physics/body.h"
#include "platform/physics/capsule_mover.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh.h"
#include "platform/scene/clock.h"
#include "support/test_app.h"

namespace pipkin {

MATCHER_P2(IsNear, wanted, tolerance, fmt::format("is near ({}, {}, {})", wanted.x, wanted.y, wanted.z)) {
  *result_listener << fmt::format("({}, {}, {})", arg.x, arg.y, arg.z);
  // The tolerance is a distance in space, not one for each axis, and the limit itself still
  // passes.
  return Distance(arg, wanted) <= tolerance;
}

// Writes down what its object is told, such as "enter Coin".
struct Witness : Component {
  void OnPhysicsStep() override {
    if (each_step) each_step();
  }
  void OnTriggerEnter(Collider& other) override {
    // Noted before the hook runs, since the hook may destroy the other object and its name is read
    // here.
    Note("enter", other);
    if (on_enter) on_enter(other);
  }
  // Counted together with the contact stays below, so a test should look at one kind at a time.
  void OnTriggerStay(Collider&) override { ++stays; }
  void OnTriggerExit(Collider& other) override { Note("exit", other); }
  void OnContactBegin(const Contact& contact) override {
    Note("begin", contact.other);
    normal = contact.normal;
  }
  void OnContactStay(const Contact&) override { ++stays; }
  void OnContactEnd(const Contact& contact) override { Note("end", contact.other); }
  void OnMoverHit(const MoverHit& hit) override { Note("hit", hit.other); }

  void Note(const std::string& what, const Collider& other) {
    // The name is copied into the text, so the record outlives the object.
    heard.push_back(what + " " + other.Owner().name);
  }
  // Leaves the list empty for the next stage; stays and normal are kept.
  std::vector<std::string> Take() { return std::exchange(heard, {}); }

  std::function<void()> each_step;
  std::function<void(Collider&)> on_enter;
  std::vector<std::string> heard;
  int stays = 0;
  Vec3 normal;
};

// How a level floor, with its top at 0, is put together.
enum class Floor { OneHugeBox, Boxes, Hulls, Triangles };
inline constexpr Floor kFloors[] = {Floor::OneHugeBox, Floor::Boxes, Floor::Hulls, Floor::Triangles};

class PhysicsTest : public testing::Test {
 protected:
  void Load(const std::string& children) { app.LoadScene("children:\n" + children); }
  template <class T>
  T& The(std::string_view name) {
    // Adds the component if the object has none. A Witness therefore hears nothing from before the
    // first time it is asked for.
    return *app.Named(name).FindOrAdd<T>();
  }

  // It reaches at least from -4 to 40 along z, and 2 to either side.
  void LayFloor(Floor floor) {
    if (floor == Floor::OneHugeBox) return AddSlab(floor, {0.0f, -0.5f, 0.0f}, {2000.0f, 1.0f, 2000.0f});
    // Thirty slabs of 1.5 laid end to end, centred from -4 to 39.5. They cover -4.75 to 40.25 and
    // give a seam at every join.
    for (float z = -4.0f; z <= 40.0f; z += 1.5f) AddSlab(floor, {0.0f, -0.5f, z}, {4.0f, 1.0f, 1.5f});
  }

  TestApp app;

 private:
  static void AddSlab(Floor floor, const Vec3& centre, const Vec3& size) {
    SceneObject* slab = SceneObject::Create("Floor");
    slab->SetLocalPose(centre, kNoRotation, size);
    if (floor == Floor::OneHugeBox || floor == Floor::Boxes) {
      slab->Add<BoxCollider>();
    } else {
      MeshCollider* collider = slab->Add<MeshCollider>();
      // Hulls and triangles share the box mesh, and this flag alone tells them apart.
      collider->convex = floor == Floor::Hulls;
      collider->SetMesh(Mesh::Locate("box"));
    }
  }
};

// Runs once on each kind of floor.
class FloorTest : public PhysicsTest, public testing::WithParamInterface<Floor> {};

}  // namespace pipkin
