#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/math/vector.h"
#include "platform/scene/object.h"

namespace pipkin {
class CapsuleCollider;
class ComputeProgram;
class GpuBuffer;
class SphereCollider;
}  // namespace pipkin

namespace pipkin::TuftwickGroomingTool {

// A capsule in world space: the ends of its core, and its radius. A sphere has a mark for its second end.
struct ColliderStruct {
  static constexpr int Size() { return 28; }

  Vec3 position;
  Vec3 position2;
  float radius = 0.0f;
};
static_assert(sizeof(ColliderStruct) == ColliderStruct::Size());

template <class Shape>
using ColliderList = std::optional<std::vector<Ref<Shape>>>;

// Tells a solver kernel where the spheres and capsules are.
class ColliderHelper {
 public:
  using Spheres = ColliderList<SphereCollider>;
  using Capsules = ColliderList<CapsuleCollider>;

  static constexpr Vec3 SPHERE_COLLIDER_ID{-1000.0f, 0.0f, 0.0f};

  ColliderHelper();
  ~ColliderHelper();

  // Both lists are given, and none of their colliders is gone.
  static bool collidersAssigned(const Spheres& spheres, const Capsules& capsules);
  static int getCollidersCount(const Spheres& spheres, const Capsules& capsules);
  // A sphere's centre is added to its object's position as it stands, neither turned nor scaled.
  static ColliderStruct toWorldSpaceSphere(const SphereCollider& sphere);
  static ColliderStruct toWorldSpaceCapsule(const CapsuleCollider& capsule);

  // Makes room for them all. There is no buffer while there are none.
  void setupCollidersBuffer(const Spheres& spheres, const Capsules& capsules);
  // Each frame. While a collider is missing, the kernel keeps what it was last told.
  void setupColliderProperties(const Spheres& spheres, const Capsules& capsules, ComputeProgram& compute,
                               int kernel);
  void dispose();

 private:
  // The spheres' records come first.
  void setupSphereColliders(const Spheres& spheres);
  void setupCapsuleColliders(const Capsules& capsules, size_t sphereCollidersLength);
  void setSphereAndCapsuleColliders(ComputeProgram& compute, int kernel) const;

  std::unique_ptr<GpuBuffer> colliderBuffer;
  std::vector<ColliderStruct> collidersStruct;
};

}  // namespace pipkin::TuftwickGroomingTool
