/*
 * Loads small scenes written as YAML, runs frames and reads pixels back at world positions to
 * check what reaches the screen. The fixture's scenes have a main camera that clears to blue, so
 * blue at a point generally means that nothing was drawn there. Changes made to a scene after it
 * is loaded show up in a later sample once another frame has been run. Some tests count triangles
 * or live GPU objects instead, and the last one works with drawing switched off and listens to
 * visibility hooks.
 */
#include <gmock/gmock.h>

#include "platform/gpu/gpu_buffer.h"
#include "platform/gpu/gpu_census.h"
#include "platform/render/camera.h"
#include "platform/render/lights.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/rendering.h"
#include "platform/render/texture.h"
#include "support/test_app.h"

namespace pipkin {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

// Compares red, green and blue and leaves alpha out. The margin of 2.5/255 lets a channel be two
// 8-bit steps off but not three: 0.5 stored as 128/255 is 0.502 and passes.
MATCHER_P(Shows, color, "") {
  const Vec4 off = glm::abs((arg - color).Vector());
  *result_listener << "is " << arg.r << ", " << arg.g << ", " << arg.b;
  return std::max({off.x, off.y, off.z}) < 2.5f / 255.0f;
}

class Drawing : public testing::Test {
 protected:
  // With a camera 5 m before the origin that clears to blue.
  void Show(const std::string& objects) {
    // The objects are appended to the camera's own list of children, so each has to be a list item
    // that starts in the first column. An empty string leaves the camera alone in the scene.
    app.LoadScene(
        "children:\n"
        "- {name: Eye, tag: MainCamera, position: [0, 0, -5], Camera: {clear: Color, background: [0, 0, "
        "1]}}\n" +
        objects);
    app.RunFrames();
  }

  // The pixel is worked out with the main camera, also when another camera drew what is there.
  // Each call captures a whole frame.
  static Color At(const Vec3& world) {
    const Int2 pixel = Camera::Main()->WorldToScreen(world);
    return Rendering::CaptureFrame().At(pixel.x, pixel.y).ToColor();
  }

  // A tall view whose centre is pixel (60, 100), which the checks on screen positions rely on.
  TestApp app{{.size = Int2(120, 200)}};
};

TEST_F(Drawing, ThingsAppearInTheirOwnColourWhereTheCameraSaysTheyAre) {
  Show(R"(
- {position: [1, 2, 0], MeshRenderer: {mesh: quad, materials: [common/emissive], tint: "#c08010"}}
- {position: [-1, 2, 0], rotation: [0, 180, 0], MeshRenderer: {mesh: quad, materials: [common/emissive]}}
- {position: [1, 0, 0], scale: [-1, 1, 1], MeshRenderer: {mesh: quad, materials: [common/emissive]}}
- {position: [-1, 0, 0], layer: 9, MeshRenderer: {mesh: quad, materials: [common/emissive]}})");
  Camera& camera = *Camera::Main();
  camera.layers = ~LayerMask::Only(9);
  for (const bool orthographic : {false, true}) {
    camera.orthographic = orthographic;
    app.RunFrames();
    EXPECT_THAT(At({1, 2, 0}), Shows(Color::Hex(0xc08010)));
    EXPECT_THAT(At({-1, 2, 0}), Shows(kBlue)) << "seen from behind";
    EXPECT_THAT(At({1, 0, 0}), Shows(kWhite)) << "mirrored";
    EXPECT_THAT(At({-1, 0, 0}), Shows(kBlue)) << "on a hidden layer";
    // Three quads of two triangles each. The one seen from behind is still counted although it
    // leaves no pixels, while the one on the hidden layer is not.
    EXPECT_EQ(Rendering::TriangleCount(), 6);

    const Vec3 screen = camera.WorldToScreen({1, 2, 0});
    // The point lies right of and above the centre, so screen y grows upwards. The z is the depth
    // in front of the camera, from -5 to 0.
    EXPECT_TRUE(screen.x > 60 && screen.y > 100 && screen.z == 5);
    EXPECT_LT(Distance(camera.ScreenToWorld(screen), {1, 2, 0}), 1e-4f);
    const Ray ray = camera.ScreenRay(screen);
    // Meets the ray with the plane z = 0, in which the point lies, so the ray has to pass through
    // the same place that ScreenToWorld gave.
    EXPECT_LT(Distance(ray.At(*ray.DistanceToPlane(kZero, kBack)), {1, 2, 0}), 1e-4f);
  }
}

// The half-transparent red quad stands in front of the green sprite, so the origin must come out
// as half of each. Drawn in the other order, the red would have mixed with the blue background
// instead.
TEST_F(Drawing, BlendsBackToFrontAndFadesOnlyTheRendererThatAsked) {
  Show(R"(
- {name: Near, MeshRenderer: {mesh: quad, materials: [common/emissive]}}
- {position: [0, 0, 1], SpriteRenderer: {picture: ui/white, color: [0, 1, 0]}}
- {position: [0, 2, 0], MeshRenderer: {mesh: quad, materials: [common/emissive]}})");
  Renderer& near = *app.Named("Near").Find<Renderer>();
  // The third quad uses the same shared material. It must stay white, so these settings may reach
  // no renderer but this one.
  near.OwnMaterial().SetColor("_Color", kRed.WithAlpha(0.5f));
  near.OwnMaterial().SetNumber("_SrcBlend", 5);
  near.OwnMaterial().SetNumber("_DstBlend", 10);
  app.RunFrames();
  EXPECT_THAT(At(kZero), Shows(Color{0.5f, 0.5f, 0}));
  EXPECT_THAT(At({0, 2, 0}), Shows(kWhite));
}

// The sun shines along (0.87, 0, 0.5), so from the sphere at (-5.2, 0, -3) its shadow travels 6 m
// and lands on the origin, though the sphere itself is out of view. The point at y 2 passes clear
// of it and serves as the sunlit reference.
TEST_F(Drawing, ShadowsFallFromOutsideTheViewAndLampsLightTheirRange) {
  Show(R"(
- {rotation: [0, 60, 0], Sun: {}}
- {scale: 20, MeshRenderer: {mesh: quad, tint: "#808080"}}
- {position: [-5.2, 0, -3], MeshRenderer: {mesh: sphere}}
- {name: Lamp, active: false, position: [0, -2, -0.5], PointLight: {range: 1.5}})");
  const Color sunny = At({0, 2, 0});
  EXPECT_LT(At(kZero).g, sunny.g - 0.05f);

  Sun::Current()->shadow_strength = 0.0f;
  app.Named("Lamp").SetActive(true);
  app.RunFrames();
  // Without shadow strength the origin matches the reference again. It also shows that the lamp
  // keeps to its range of 1.5, as the origin is about 2.06 from it.
  EXPECT_THAT(At(kZero), Shows(sunny));
  EXPECT_GT(At({0, -2, 0}).r, sunny.r + 0.1f);
}

// The sun falls at 45 degrees towards +x, so the cloud at (-20, 18, 2) shades the point 20 further
// along and 20 lower, which is (0, -2, 2) on the ground.
TEST_F(Drawing, AShadowIsFollowedDownToTheGroundAndALampLightsFineMeshesToo) {
  Show(R"(
- {rotation: [45, 90, 0], Sun: {}}
- {position: [0, -2, 0], scale: 4, MeshRenderer: {mesh: plane, tint: "#808080"}}
- {name: Cloud, position: [-20, 18, 2], scale: 2, MeshRenderer: {mesh: sphere}}
- {position: [0, 1, 0], MeshRenderer: {mesh: sphere, tint: "#808080"}}
- {name: Lamp, active: false, position: [0, 1, -1], PointLight: {range: 2}})");
  const Vec3 ground{0, -2, 2}, ball{0, 1, -0.5f};
  const Color shaded = At(ground), lampless = At(ball);
  app.Named("Cloud").SetActive(false);
  app.Named("Lamp").SetActive(true);
  app.RunFrames();
  // The lamp is more than 4 m from this point and has a range of 2, so the gain in light comes
  // from the cloud's absence alone.
  EXPECT_GT(At(ground).g, shaded.g + 0.05f);
  EXPECT_GT(At(ball).r, lampless.r + 0.1f);
}

TEST_F(Drawing, FogHidesTheDistanceAndEveryCommonMaterialDraws) {
  Show(R"(
- {Atmosphere: {fog_start: 1, fog_end: 4, fog_color: [0, 1, 0]}, Sun: {}, PointLight: {}}
- {name: Ball, MeshRenderer: {mesh: sphere}})");
  // The ball is farther from the camera than fog_end, so nothing but the fog's colour is left of
  // it.
  EXPECT_THAT(At(kZero), Shows(kGreen));
  Camera::Main()->clear = Camera::Clear::Sky;
  for (const char* name : {"glossy", "blend", "sprite", "outline", "water"}) {
    app.Named("Ball").Find<Renderer>()->SetMaterial(Assets::Load<Material>(std::string("common/") + name));
    app.RunFrames();
  }
  EXPECT_THAT(At({0, -2, 0}), Shows(kGreen)) << "the sky below the horizon";
}

// The quad is 100 m ahead of the camera and 60 m to its left, which the straight view does not
// reach. The offset of 60 brings it to the middle, so culling has to allow for the bend or the
// quad would stay undrawn.
TEST_F(Drawing, ABentWorldShowsWhatLiesOutsideTheStraightView) {
  Show("- {position: [-60, 0, 95], scale: 10, MeshRenderer: {mesh: quad, materials: [common/emissive]}}");
  EXPECT_EQ(Rendering::TriangleCount(), 0);
  Rendering::Globals().vectors["_Offset"] = {60, 0, 0, 0};
  app.RunFrames();
  EXPECT_THAT(At(kZero), Shows(kWhite));
}

TEST_F(Drawing, CamerasLayerByOrderDrawIntoTexturesAndCapture) {
  Show(R"(
- {name: Second, position: [50, 0, -5], Camera: {clear: Depth, order: 1, background: [0, 1, 0]}}
- {position: [50, 2, 0], scale: 2, MeshRenderer: {mesh: quad, materials: [common/emissive], tint: [1, 0, 0]}}
- {name: Wall, MeshRenderer: {mesh: quad, materials: [common/emissive]}, scale: 2})");
  // The second camera clears depth but not colour and draws after the first. Its red quad lands
  // where the first camera sees (0, 2, 0), and the white wall stays visible at the centre.
  EXPECT_THAT(At({0, 2, 0}), Shows(kRed));
  EXPECT_THAT(At(kZero), Shows(kWhite));

  Camera& second = *app.Named("Second").Find<Camera>();
  Texture picture(Image::Filled({32, 32}, kBlack));
  second.target = &picture;
  // It has to draw before the main camera now, because the wall samples its picture in the same
  // frame.
  second.order = -1;
  second.clear = Camera::Clear::Color;
  app.Named("Wall").Find<Renderer>()->OwnMaterial().SetTexture("_MainTex", &picture);
  app.RunFrames();
  EXPECT_THAT(At({0, 2, 0}), Shows(kBlue));
  // The wall spans y from -1 to 1 and shows the picture upright: 0.7 is 85% of the way up, where
  // the red quad is, and -0.7 shows the green background.
  EXPECT_THAT(At({0, 0.7f, 0}), Shows(kRed));
  EXPECT_THAT(At({0, -0.7f, 0}), Shows(kGreen));

  // A capture must work while ordinary drawing is off. Row 0 is the bottom of the image, so row 34
  // of 40 shows the red quad and row 6 the background.
  Rendering::SetDrawing(false);
  const Image shot = Image::Decode(second.Capture({60, 40}).EncodePng());
  ASSERT_EQ(shot.size, Int2(60, 40));
  EXPECT_THAT(shot.At(30, 34).ToColor(), Shows(kRed));
  EXPECT_THAT(shot.At(30, 6).ToColor(), Shows(kGreen));
}

// Made in play, a picture or a program would stall the frame that first shows it.
TEST_F(Drawing, ASceneReadiesItsPicturesAndProgramsBeforeItsFirstFrame) {
  // One object is inactive and the other is far above the view, so neither has been drawn when the
  // counts are taken.
  Show(R"(
- {name: Later, active: false, MeshRenderer: {mesh: quad, materials: [runner/run_up]}}
- {name: Aside, position: [0, 50, 0], MeshRenderer: {mesh: quad, materials: [common/matte]}})");
  const GpuCensus before = GpuCensus::Live();
  app.Named("Later").SetActive(true);
  app.Named("Aside").SetPosition(kZero);
  app.RunFrames();
  // Guards the two counts below, which would stay equal for no good reason if the objects were not
  // drawn at all.
  EXPECT_THAT(At(kZero), testing::Not(Shows(kBlue))) << "they should show";
  EXPECT_EQ(GpuCensus::Live().textures, before.textures);
  EXPECT_EQ(GpuCensus::Live().programs, before.programs);

  Texture made(Image::Filled({4, 4}, kRed));
  app.Named("Later").Find<Renderer>()->OwnMaterial().SetTexture("_MainTex", &made);
  app.RunFrames();
  EXPECT_THAT(At(kZero), Shows(kRed)) << "one made in play is uploaded when it is first drawn";
}

TEST_F(Drawing, AnIndirectDrawReadsItsBuffersAfterTheEventAndLastsOneFrame) {
  Show("");
  // A vertex takes 28 bytes: three floats of position, then four of colour from byte 12. The
  // vertices themselves are written later, in the event.
  Mesh mesh({.stride = 28, .inputs = {{0, 3, 0}, {3, 4, 12}}}, 3, {0, 1, 2});
  auto arguments = std::make_unique<GpuBuffer>(5, 4);
  // The buffers are filled just before the camera draws, so the draw must read them after that.
  // The handler is joined under the argument buffer and must not run once that is reset, since it
  // writes through the pointer.
  Rendering::BeforeCamera().Join(arguments.get(), [&](Camera&) {
    mesh.VertexBuffer().Write<float>({-1, -1, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0, 0, 1, 1, -1, 0, 1, 0, 0, 1});
    arguments->Write<uint32_t>({3, 1, 0, 0, 0});
  });
  const MeshDraw draw{
      .mesh = &mesh, .material = Assets::Load<Material>("common/emissive"), .arguments = arguments.get()};
  Rendering::DrawThisFrame(draw, Bounds::Around(kZero, kOne));
  app.RunFrames();
  EXPECT_THAT(At(kZero), Shows(kRed));
  app.RunFrames();
  // Nothing was queued for this second frame, so the triangle is gone.
  EXPECT_THAT(At(kZero), Shows(kBlue));

  Rendering::DrawThisFrame(draw, Bounds::Around(kZero, kOne));
  // The queued draw still names this buffer. It has to be dropped, and the background shows.
  arguments.reset();
  app.RunFrames();
  EXPECT_THAT(At(kZero), Shows(kBlue));
}

struct Watcher : Component {
  void OnViewEnter() override { heard += "+"; }
  void OnViewExit() override { heard += "-"; }
  std::string heard;
};

TEST_F(Drawing, VisibilityHooksFireOnChangesOnlyAlsoWithoutDrawing) {
  Rendering::SetDrawing(false);
  Show("- {name: Cart, position: [0, 0, -20], children: [{name: Load, MeshRenderer: {mesh: box}}]}");
  SceneObject& cart = app.Named("Cart");
  Renderer& renderer = *app.Named("Load").Find<Renderer>();
  Watcher& watcher = *renderer.Owner().Add<Watcher>();
  // Each step is an action and what the watcher should hear from it. The cart begins behind the
  // camera. Later the bounds are set by hand around the origin while the cart is 50 m to the side,
  // and the bounds decide.
  const std::pair<std::function<void()>, const char*> steps[] = {
      {[] {}, ""},
      {[&] { cart.SetPosition(kZero); }, "+"},
      {[&] { cart.Move(kUp); }, ""},
      {[&] { cart.Move(kRight * 50.0f); }, "-"},
      {[&] { renderer.SetWorldBounds(Bounds::Around(kZero, kOne)); }, "+"},
      {[&] { renderer.SetEnabled(false); }, "-"},
      {[&] { renderer.SetEnabled(true); }, "+"}};
  for (const auto& [step, heard] : steps) {
    step();
    // With two frames, a hook that fired in each frame instead of on the change would be heard as
    // "++".
    app.RunFrames(2);
    EXPECT_EQ(std::exchange(watcher.heard, ""), heard);
  }
  EXPECT_TRUE(renderer.InView());
}

}  // namespace
}  // namespace pipkin
