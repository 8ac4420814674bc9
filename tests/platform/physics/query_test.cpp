/*
 * Asks the physics world about rays, spheres and boxes and compares the answers with distances
 * worked out by hand. Scenes are loaded or built in code and queried at once, with no frame run in
 * between, so a query has to see the current state by itself. The tests cover the surfaces of all
 * collider shapes, the filters, changes to the scene and the triangle a ray has hit.
 */
#include "platform/physics/physics_test.h"

namespace pipkin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Queries = PhysicsTest;

TEST_F(Queries, EveryShapeEndsExactlyAtItsSurfaceAndIsMissedFromInside) {
  // Each has its top at height 3 over (5, 7).
  for (const char* shape : {
           "scale: 2, BoxCollider: {centre: [0, 0.5, 0]}",
           "scale: [1, 2, 1], SphereCollider: {radius: 1}",
           "rotation: [0, 0, 90], CapsuleCollider: {axis: X, height: 4}",
           "scale: 4, rotation: [0, 30, 0], MeshCollider: {mesh: box, convex: true}",
           "scale: [-4, 4, 4], MeshCollider: {mesh: box}",
       }) {
    SCOPED_TRACE(shape);
    // The shapes reach y = 3 in different ways: the sphere by its largest scale, 1 + 1 * 2, the
    // capsule by standing on end, 1 + 4 / 2. The negative scale mirrors the last mesh, whose
    // normals must still point outwards.
    Load(fmt::format("- {{name: It, position: [5, 1, 7], {}}}", shape));
    const Vec3 top(5.0f, 3.0f, 7.0f);
    // The direction is 3 long on purpose. Distances must not be measured in its length: the
    // surface is 4 away, so a limit of 3.99 misses.
    const Ray down{top + kUp * 4.0f, kDown * 3.0f};
    const auto hit = Physics::CastRay(down);
    ASSERT_TRUE(hit);
    EXPECT_THAT(hit->point, IsNear(top, 0.001f));
    EXPECT_THAT(hit->normal, IsNear(kUp, 0.001f));
    EXPECT_FALSE(Physics::CastRay(down, 3.99f));
    // A ray without a direction hits nothing.
    EXPECT_FALSE(Physics::CastRay({down.origin, kZero}));
    EXPECT_FALSE(Physics::CastRay({top + kDown * 0.1f, kDown}));

    const auto rolled = Physics::CastSphere(down, 0.5f, kInfinity);
    ASSERT_TRUE(rolled);
    // The distance is how far the sphere's centre travels, so it stops its radius short: 4 - 0.5.
    EXPECT_NEAR(rolled->distance, 3.5f, 0.002f);
    // With a reach of 0.5, a centre 0.49 above the top touches and one 0.51 above does not. The
    // box below has sides of 1 and so the same reach.
    EXPECT_EQ(Physics::InSphere(top + kUp * 0.49f, 0.5f).size(), 1u);
    EXPECT_THAT(Physics::InSphere(top + kUp * 0.51f, 0.5f), IsEmpty());
    EXPECT_EQ(Physics::InBox(Bounds::Around(top + kUp * 0.49f, kOne)).size(), 1u);
    EXPECT_THAT(Physics::InBox(Bounds::Around(top + kUp * 0.51f, kOne)), IsEmpty());
    EXPECT_THAT(hit->collider->ClosestPoint(down.origin), IsNear(top, 0.001f));
    EXPECT_NEAR(hit->collider->WorldBounds().max.y, top.y, 0.001f);
  }
}

TEST_F(Queries, AHullHasSlopingSidesAndAnInside) {
  Load("- {name: Ball, scale: 2, MeshCollider: {mesh: sphere, convex: true}}");
  const Vec3 corner = Normalised(kOne);
  // The ball has a radius of 1, so 2 of the 3 remain. A plain box around it would be hit at 1.27.
  EXPECT_NEAR(Physics::CastRay({corner * 3.0f, -corner})->distance, 2.0f, 0.05f);
  // A point inside is its own closest point, not moved to the surface.
  EXPECT_EQ(The<MeshCollider>("Ball").ClosestPoint(corner * 0.5f), corner * 0.5f);
}

TEST_F(Queries, FiltersChooseByLayerTriggerAndOwner) {
  Load(R"(
- {name: Far, position: [0, 0, 8], layer: 31, BoxCollider: }
- {name: Hidden, position: [0, 0, 2], layer: 2, BoxCollider: }
- {name: Cart, Body: {kinematic: true}, children: [{name: Zone, position: [0, 0, 4], BoxCollider: {trigger: true}}]}
)");
  const auto names = [](const QueryFilter& filter) {
    std::vector<std::string> found;
    for (const RayHit& hit : Physics::CastRayThrough({}, kInfinity, filter))
      found.push_back(hit.HitObject().name);
    return found;
  };
  // Nearest first. The default filter sees triggers but leaves out layer 2, though asking for all
  // layers brings Hidden back.
  EXPECT_THAT(names({}), ElementsAre("Zone", "Far"));
  EXPECT_THAT(names({LayerMask::All(), Triggers::Ignore}), ElementsAre("Hidden", "Far"));
  EXPECT_THAT(names({LayerMask::Only(31)}), ElementsAre("Far"));
  // The cart's zone is a child of it, on the cart's body.
  EXPECT_THAT(names({.except = &app.Named("Cart")}), ElementsAre("Far"));
  EXPECT_THAT(names({.except = &app.Named("Zone")}), ElementsAre("Far"));
  EXPECT_THAT(names({.except = &app.Named("Far")}), ElementsAre("Zone"));
}

TEST_F(Queries, SeeEachChangeWithoutAStep) {
  // A miss becomes -1, which no hit can give.
  const auto distance = [] { return Physics::CastRay({}).value_or(RayHit{.distance = -1.0f}).distance; };
  SceneObject* parent = SceneObject::Create("Parent");
  parent->SetPosition(kForward * 5.0f);
  BoxCollider* box = SceneObject::Create("Box", parent)->Add<BoxCollider>();
  EXPECT_FLOAT_EQ(distance(), 4.5f);
  parent->Move(kForward * 5.0f);
  EXPECT_FLOAT_EQ(distance(), 9.5f);
  box->SetSize(Vec3(2.0f));
  EXPECT_FLOAT_EQ(distance(), 9.0f);
  parent->SetLocalScale(Vec3(2.0f));
  // The half size is now 1 * 2 = 2, so the face is at 10 - 2.
  EXPECT_FLOAT_EQ(distance(), 8.0f);
  box->SetEnabled(false);
  EXPECT_FLOAT_EQ(distance(), -1.0f);
  // Moved while switched off: once back on, the box must be at 11, not where it was last seen.
  parent->Move(kForward);
  box->SetEnabled(true);
  EXPECT_FLOAT_EQ(distance(), 9.0f);
  // Leaves a move still unanswered by any query when the object is destroyed, and nothing of it
  // may be found afterwards.
  parent->Move(kForward);
  parent->DestroyNow();
  EXPECT_FLOAT_EQ(distance(), -1.0f);
}

TEST_F(Queries, ARayNamesTheTriangleOfTheRenderedMesh) {
  // The collider names no mesh and so takes the one that is rendered.
  Load("- {name: Ball, MeshRenderer: {mesh: sphere}, MeshCollider: }");
  const Mesh& mesh = *Mesh::Locate("sphere");
  for (const int triangle : {mesh.TriangleCount() / 3, mesh.TriangleCount() / 2}) {
    Vec3 middle;
    for (int corner = 0; corner < 3; ++corner)
      middle += mesh.Vertices()[mesh.Indices()[triangle * 3 + corner]].position;
    // The sum of the corners is three times the triangle's middle, so the ray starts well outside
    // and runs back through that middle. The number has to be the one in the mesh's own index
    // order.
    EXPECT_EQ(Physics::CastRay({middle, -middle}).value().triangle, triangle);
  }
}

}  // namespace
}  // namespace pipkin
