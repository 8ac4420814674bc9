/*
 * Checks the helpers for ground detection, path finding and material modes. The physics and path
 * tests share one scene: a floor with a ledge over its right half and a trigger plate above both,
 * placed so that a ray a little to either side of x = 0 gives a different answer. The material
 * test needs no scene.
 */
#include <gmock/gmock.h>

#include "platform/render/material.h"
#include "support/test_app.h"
#include "world/core/material_tool.h"
#include "world/core/nav_mesh_tool.h"
#include "world/core/physics_tool.h"

namespace pipkin::Thornmere {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using namespace PhysicsTool;

// The floor's top is at 0, the ledge's at 1.
constexpr const char* kLedge = R"(
children:
  - {layer: Floor, static: true, BoxCollider: {centre: [0, -0.5, 0], size: [20, 1, 20]}}
  - {name: Ledge, static: true, BoxCollider: {centre: [5, 0.5, 0], size: [10, 1, 20]}}
  - {BoxCollider: {centre: [0, 1.2, 0], size: [20, 0.1, 20], trigger: true}}
  - {name: Walker, position: [-0.2, 1, 0]}
  - {NavSurface: {}}
)";

TEST(PhysicsTool, GroundIsTheMeanOfWhatTheRaysFind) {
  TestApp app;
  app.LoadScene(kLedge);
  const SceneObject& walker = app.Named("Walker");
  // With radius 0.3 a side ray stands at x = 0.1, over the ledge. The mean of heights 1 and 0 is
  // 0.5, which is 0.5 below the walker's own height of 1.
  const auto detect = [&](const SceneObject& root, float radius) {
    return DetectGround(root, {-0.2f, 1.5f, 0}, 0.6f, radius, LayerMask::All());
  };
  // One side ray is on the ledge, and the long one reaches the floor.
  EXPECT_NEAR(detect(walker, 0.3f).distance, -0.5f, 0.001f);
  // At radius 0.1 the side ray is at x = -0.1, short of the ledge, and the floor alone is too far
  // down to count.
  EXPECT_FALSE(detect(walker, 0.1f));
  // The root's own collider is not ground for it.
  EXPECT_FALSE(detect(app.Named("Ledge"), 0.3f));
}

TEST(PhysicsTool, TheFirstSolidSurfaceDecides) {
  TestApp app;
  app.LoadScene(kLedge);
  EXPECT_TRUE(FindGroundPosition({-3, 0, 0}, 2, LayerMask::Only(9)));
  // The ledge hides the floor and is not on layer 9, so the answer is false, yet the position of
  // the surface that was hit is still reported.
  const GroundPosition covered = FindGroundPosition({3, 0, 0}, 2, LayerMask::Only(9));
  EXPECT_FALSE(covered);
  EXPECT_NEAR(covered.position.y, 1.0f, 0.001f);
  EXPECT_THAT(DetectGroundLayers({3, 2, 0}, 3), UnorderedElementsAre(0, 9));
  // The second argument is both direction and reach: from x = -1 a length of 1.1 enters the ledge
  // at x = 0, and 0.9 stops short.
  EXPECT_TRUE(RaycastCollision({-1, 0.5f, 0}, {1.1f, 0, 0}));
  EXPECT_FALSE(RaycastCollision({-1, 0.5f, 0}, {0.9f, 0, 0}));

  EXPECT_FALSE(IsAnyLayerInLayerMask({31}, LayerMask::All()));
  // Layer numbers wrap at 32, so 33 means layer 1, whose bit has the value 2.
  EXPECT_TRUE(IsLayerInLayerMask(33, {2}));
  // 5 is 4 + 1, bits 2 and 0, listed from the highest down.
  EXPECT_THAT(LayerMaskToLayers({5}), ElementsAre(2, 0));
}

TEST(NavMeshTool, OnlyAPathThatArrivesIsASuccess) {
  TestApp app;
  app.LoadScene(kLedge);
  // Returns the answer right after asking, which relies on the callback having run before
  // CalculatePath returns.
  const auto ask = [](const Vec3& to) {
    NavMeshToolPath answer;
    NavMeshTool::CalculatePath({-8, 0, 0}, to, NavMeshTool::kWalkable,
                               [&](const NavMeshToolPath& path) { answer = path; });
    return answer;
  };
  EXPECT_TRUE(ask({-3, 0, 5}).success);
  // The top of the ledge cannot be reached from the floor, so the path completes by leading only
  // part of the way.
  const NavMeshToolPath partial = ask({8, 1, 0});
  EXPECT_TRUE(partial.completed && !partial.success && !partial.path.empty());
}

TEST(MaterialTool, AModeReplacesTheLastOneOnStandardMaterialsOnly) {
  Material lit, water("common/water");
  for (Material* material : {&lit, &water}) {
    MaterialTool::ChangeRenderMode(material, BlendMode::Cutout);
    MaterialTool::ChangeRenderMode(material, BlendMode::Fade);
    // This value changes nothing; the settings checked below are still those of Fade.
    MaterialTool::ChangeRenderMode(material, BlendMode{4});
  }
  EXPECT_THAT(lit.keywords, ElementsAre("_ALPHABLEND_ON"));
  EXPECT_EQ(Vec4(lit.GetNumber("_SrcBlend"), lit.GetNumber("_DstBlend"), lit.GetNumber("_ZWrite"), lit.queue),
            Vec4(5, 10, 0, 3000));
  EXPECT_TRUE(water.keywords.empty());
}

}  // namespace
}  // namespace pipkin::Thornmere
