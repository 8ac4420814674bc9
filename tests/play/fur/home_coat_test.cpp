/*
 * Checks the coat of the animal in the home scene: that its hairs stay rooted on the moving body,
 * that it hides and returns with the animal, and that devices of lesser ability get another look.
 * RootGapAndTipRise measures the fit by working out each root anew from the posed body and
 * comparing it with the simulated strand. The first test plays through the real scene, the second
 * loads a template under pretended devices.
 */
#include <gmock/gmock.h>

#include "fur/render/fur_switch.h"
#include "fur/support/furry_ball.h"
#include "platform/device/device.h"
#include "support/play_through.h"

namespace pipkin::TuftwickGroomingTool {
namespace {

// Points along one strand: the root of strand i is at 3i in the spine and its tip at 3i + 2.
constexpr int kRows = 3;

// The farthest that any root is from its place on the posed body, and the least that any tip rises above it.
std::pair<float, float> RootGapAndTipRise(const FurRenderer& fur) {
  // The mesh is baked in its present pose, so the roots are compared with where the skin is now
  // and not with the pose at rest.
  const MeshData body = fur.Sibling<SkinnedRenderer>()->BakePose();
  const std::vector<Vec3> spine = SpineOf(fur);
  const SharedArray<HairStrand>& strands = fur.furContainer->layerStrandsList[0].layerHairStrands;
  float gap = 0.0f, rise = kInfinity;
  for (int i = 0; i < strands.size(); ++i) {
    Vec3 root, normal;
    for (int corner = 0; corner < 3; ++corner) {
      // A strand keeps the three corners of its triangle and a weight for each. The weighted sum
      // gives the place of its root on the skin, and the same weights give the normal there.
      const Vertex& vertex = body.vertices[strands[i].triangles[corner]];
      root += fur.Owner().PointToWorld(vertex.position) * strands[i].barycentricCoordinates[corner];
      normal += fur.Owner().Rotation() * vertex.normal * strands[i].barycentricCoordinates[corner];
    }
    gap = std::max(gap, Distance(root, spine[i * kRows]));
    rise = std::min(rise, Dot(spine[i * kRows + kRows - 1] - root, normal));
  }
  return {gap, rise};
}

TEST(HomeCoat, FollowsTheAnimalAndVanishesWithIt) {
  PlayThrough play;
  play.Start("MainScene");
  play.Wait(3.0f);
  FurRenderer& fur = *Scenes::Find<FurRenderer>();
  fur.movesUndrawn = true;
  const auto expectOnTheSkin = [&](const std::string& picture) {
    play.Screenshot("fur/" + picture);
    const auto [gap, rise] = RootGapAndTipRise(fur);
    EXPECT_LT(gap, 1e-3f) << picture;
    // Hair combed flat or pressed down may dip a little under its root's level, so 15 millimetres
    // are allowed, while the roots must fit to one.
    EXPECT_GT(rise, -0.015f) << picture;
  };
  // The grown coat is in use, so the ready-made one has to be off.
  EXPECT_FALSE(play.Named("PreMadeFur").Active());
  // The point is given in the animal's own space, so the tap finds it whichever way the animal
  // stands.
  play.TapWorld(fur.Owner().PointToWorld({0.0f, 0.33f, 0.2f}));
  play.Wait(0.5f);
  expectOnTheSkin("home_touched");

  play.Wait(2.0f);
  play.Tap("More");
  play.WaitUntil("the animal to hide", [&] { return !fur.CurrentRenderer->Enabled(); });
  play.Wait(1.0f);
  play.Screenshot("fur/home_more");
  EXPECT_FALSE(fur.renderersController.hairMeshMeshRenderer->Enabled());
  play.Tap("MorePanel/Close");
  // Closing the panel does not bring everything back at once, so the fur and then the buttons are
  // awaited before Walk is tapped.
  play.WaitUntil("the fur", [&] { return fur.renderersController.hairMeshMeshRenderer->Enabled(); });
  play.WaitUntil("the buttons", [&] { return play.CanTap("Walk"); });

  play.Tap("Walk");
  play.Wait(2.0f);
  const Vec3 start = fur.Owner().Position();
  // The stick is pressed and not let go, so that the fit below is measured while the animal is
  // still walking.
  play.Press(play.PointOn("Stick", {0.8f, 0.9f}));
  play.Wait(0.6f);
  EXPECT_GT(Distance(fur.Owner().Position(), start), 0.2f);
  expectOnTheSkin("home_walking");
}

TEST(HomeCoat, WeakerDevicesGetThePreMadeCoatOrThePlainAnimal) {
  struct Case {
    const char* name;
    const char* settings;
    Device::Description device;
    bool grown, preMade, plain;
  };
  // The flags name the one look each case should give. "forced" has buffers enough, so the setting
  // alone decides there, and "few_buffers" falls back with no setting at all.
  const Case cases[] = {
      {"forced", "fur: {force_fallback: true}", {.storage_buffers_per_kernel = 8}, false, true, false},
      {"few_buffers", "{}", {.storage_buffers_per_kernel = 4}, false, true, false},
      {"vulkan", "{}", {.graphics = Device::Graphics::Vulkan}, true, false, false},
      {"old", "{}", {.shader_level = 35}, false, false, true}};
  for (const Case& with : cases) {
    PlayThrough play;
    RegisterGameClasses();
    // Settings and device have to be in place before the scene is loaded, as the coat in it is
    // chosen by them.
    Assets::Supply("settings/build.yaml", with.settings);
    Device::Pretend(with.device);
    play.LoadScene(R"(
children:
  - {tag: MainCamera, position: [0, 0.6, -2.6], Camera: {field_of_view: 42}}
  - {rotation: [40, 25, 0], Sun: {}}
  - {template: fur/mallow, rotation: [0, 180, 0]}
)");
    play.RunFrames(2);
    play.Screenshot(std::string("fur/device_") + with.name);
    EXPECT_EQ(Scenes::Find<FurRenderer>()->Enabled(), with.grown) << with.name;
    EXPECT_EQ(play.Named("PreMadeFur").ActiveInScene(), with.preMade) << with.name;
    EXPECT_EQ(play.Named("Plain").ActiveInScene(), with.plain) << with.name;
  }
}

}  // namespace
}  // namespace pipkin::TuftwickGroomingTool
