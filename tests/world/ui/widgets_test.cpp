/*
 * Puts gauges, icons, labels and effects into small scenes and checks what they show. Most cases
 * call Begin, with extra scene entries written as text where needed, and then change game state or
 * press a key. Frames or seconds must pass before the widgets reflect a change, so waits stand
 * between the change and the check. Results are read back by object name, and an object that may
 * disappear is held in a Ref, which tests false once it is gone.
 */
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "world/objects/destructible.h"
#include "world/objects/selectable.h"
#include "world/player/player_character_attribute.h"
#include "world/player/player_character_combat.h"
#include "world/player/the_camera.h"
#include "world/ui/grass_patch.h"
#include "world/ui/hud_widgets.h"
#include "world/ui/interface_test.h"
#include "world/ui/item_markers.h"
#include "world/ui/progress_bar.h"
#include "world/ui/world_gauges.h"

namespace pipkin::Thornmere {
namespace {

using Widgets = InterfaceTest;

TEST_F(Widgets, ABarRollsUntilItsNumberIsRight) {
  Begin("- {name: Bar, UiImage: {}, Thornmere.ProgressBar: {bar_fill: .}}");
  ProgressBar& bar = Get<ProgressBar>("Bar");
  bar.SetValueRoll(10);
  Wait(1.0f);
  // The roll slows as it nears its number: the first second covers 0.05 of the bar, the next two
  // together only 0.0455.
  EXPECT_NEAR(bar.bar_fill->fill, 0.05f, 0.002f);
  Wait(2.0f);
  EXPECT_NEAR(bar.bar_fill->fill, 0.0955f, 0.001f);
  // A maximum of zero must give an empty bar, not the result of a division by zero.
  bar.SetMax(0);
  RunFrames();
  EXPECT_EQ(bar.bar_fill->fill, 0.0f);
}

TEST_F(Widgets, TheClockFillsUntilNoonAndEmptiesTheOtherWay) {
  using enum UiImage::Fill;
  // The fill is the share of twelve hours on the way to or from noon. For 13.25 hours, (24 -
  // 13.25) / 12 = 0.896 and the direction turns anticlockwise; for 0.05 hours, 0.05 / 12 = 0.004
  // and the text reads three minutes.
  const std::tuple<float, std::string, float, UiImage::Fill> cases[] = {
      {0.05f, "0:03", 0.004f, Clockwise},
      {12.0f, "12:00", 1.0f, Clockwise},
      {18.0f, "18:00", 0.5f, Anticlockwise},
      {13.25f, "13:15", 0.896f, Anticlockwise}};
  Begin();
  TheGame::Get()->PauseScripts();
  for (const auto& [hours, text, fill, way] : cases) {
    Saved().day_time = hours;
    RunFrames();
    EXPECT_EQ(TextOf("Time"), text);
    EXPECT_NEAR(Get<UiImage>("Dial").fill, fill, 0.001f);
    EXPECT_EQ(Get<UiImage>("Dial").fill_mode, way);
  }
}

TEST_F(Widgets, LastingHarmFlashesEveryThreeSecondsAndAHitAtOnce) {
  Begin();
  int flashes = 0;
  Get<UIPanel>("Damage").onShow.Join(nullptr, [&] { ++flashes; });
  // The comma makes the condition false on each check, so this runs for the full 7.5 seconds and
  // asks for the effect throughout. Three flashes, three seconds apart, fit only if the first
  // comes within the first 1.5 seconds.
  RunUntil([] { return PlayerUI::Get()->DoDamageFXInterval(), false; }, 7.5f);
  EXPECT_EQ(flashes, 3);
  EXPECT_FALSE(IsOpen("Damage"));
  Player().Combat()->TakeDamage(10);
  // No frame runs after the hit, so the panel has to open inside TakeDamage itself.
  EXPECT_TRUE(IsOpen("Damage"));
}

TEST_F(Widgets, TheCentreIsMarkedOnlyWhileTheCameraIsLocked) {
  Begin();
  for (const FreelookMode mode : {FreelookMode::Always, FreelookMode::Never}) {
    TheCamera::Get()->freelook_mode = mode;
    RunFrames(2);
    EXPECT_EQ(Get<UiImage>("Cursor").Enabled(), mode == FreelookMode::Always);
  }
}

TEST_F(Widgets, GaugesShowOnlyWhileTheyHaveSomethingToTell) {
  Begin(R"(
- {name: Rock, template: test/thing, position: [0, 0, 2], Destructible: {hp: 1000, hp_bar: !template world/fx/hp_bar}}
- {name: Timed, template: world/fx/action_progress, ActionProgress: {duration: 2}}
- {name: Instant, template: world/fx/action_progress}
- {name: Manual, template: world/fx/action_progress, ActionProgress: {manual: true, manual_value: 0.3}})");
  const Ref<SceneObject> timed = &Named("Timed");
  EXPECT_FALSE(Scenes::FindNamed("Instant"));
  Destructible& rock = Get<Destructible>("Rock");
  // The first drop, to 999, leaves the bar hidden; the second, to 998, brings it up.
  for (const bool shown : {false, true}) {
    --rock.hp;
    Settle();
    EXPECT_EQ(Shows("Rock/Face"), shown) << rock.hp;
  }
  // About 0.53 * 2 = 1.06 seconds have gone by here, so one more second carries the gauge past its
  // duration of two.
  EXPECT_NEAR(timed->Find<ActionProgress>()->fill->fill, 0.53f, 0.03f);
  Wait(1.0f);
  EXPECT_FALSE(timed);
  EXPECT_EQ(Get<ActionProgress>("Manual").fill->fill, 0.3f);
}

TEST_F(Widgets, AnIconFliesToItsSlotUnlessThereIsNothingThere) {
  Begin();
  // Takes the last effect found as the one just launched, and returns its owner so that its end
  // can be observed.
  const auto launch = [&](InventoryType type, int slot, const Vec3& from = kZero) {
    ItemTakeFX::DoTakeFX(from, ItemData::Get("wood"), type, slot);
    return Ref<SceneObject>(&Scenes::FindAll<ItemTakeFX>().back()->Owner());
  };
  Put("Inventory", 3, "wood");
  const Vec3 slot = Cell("Inventory", 3).Owner().Position();
  const auto flying = launch(InventoryType::Inventory, 3);
  const auto lost = launch(InventoryType::Storage, 0);
  // A negative slot, a slot this test put nothing in, and a flight that starts at its own goal:
  // these must be gone within 18 frames.
  const Ref<SceneObject> doomed[] = {launch(InventoryType::Inventory, -1),
                                     launch(InventoryType::Inventory, 4),
                                     launch(InventoryType::Inventory, 3, slot)};
  RunFrames(18);
  EXPECT_THAT(doomed, testing::Each(testing::IsFalse()));
  // The icon has covered 4 units by now, and its scale has shrunk by the same share of the way
  // that it has travelled.
  EXPECT_NEAR(Distance(flying->Position(), slot), Length(slot) - 4.0f, 0.05f);
  EXPECT_NEAR(flying->LocalScale().x, 1.0f - 4.0f / Length(slot), 0.05f);
  Wait(0.7f);
  EXPECT_FALSE(flying);
  EXPECT_EQ(lost->Position(), kZero);
  Wait(1.0f);
  EXPECT_FALSE(lost);
}

TEST_F(Widgets, ASelectedItemShowsWhereItCanBeUsed) {
  Begin("- {name: Marker, template: world/fx/item_select}");
  Put("Inventory", 0, "wood");
  Put("Inventory", 1, "berry");
  // Digit keys count from one and slots from zero, so Digit2 picks the berry and Digit1 the wood.
  TapKey(Key::Digit2);
  Settle();
  EXPECT_TRUE(Shows("Marker/Icon"));
  EXPECT_FALSE(Sees("Char"));
  TapKey(Key::Digit1);
  Settle();
  EXPECT_TRUE(Sees("Char"));
  UseGamepad();
  RunFrames();
  EXPECT_FALSE(Shows("Marker/Icon"));
  Named("Fire").Destroy();
  RunFrames(2);
  EXPECT_FALSE(Scenes::Find<ItemMergeFX>());
}

TEST_F(Widgets, OnlyWhatIsNearAndOnTheCamerasSideTurnsSeeThrough) {
  Begin("- {name: Wall, MeshRenderer: {mesh: box, materials: [common/matte]}, TransparentBehindFX: {}}");
  // The pairs at -4.9 and -5.1 pin the reach to about 5 units, and the pair at 3 shows that the
  // far side stays opaque however near it is.
  for (const auto& [z, alpha] : {std::pair(-3.0f, 0.5f), {3.0f, 1.0f}, {-4.9f, 0.5f}, {-5.1f, 1.0f}}) {
    Named("Wall").SetPosition({0, 0, z});
    Wait(0.3f);
    const Material& material = *Get<MeshRenderer>("Wall").SharedMaterial();
    EXPECT_EQ(material.GetColor("_Color").a, alpha) << z;
    EXPECT_EQ(material.blend == Blend{}, alpha == 1.0f);
  }
}

TEST_F(Widgets, AnEffectTravelsWithTheViewUntilItsTimeIsUp) {
  Begin("- {name: Mist, CameraFX: {}, SpawnFX: {lifetime: 3}}");
  Player().MoveTo({0, 0, 3});
  Wait(2.5f);
  EXPECT_LT(Distance(Named("Mist").Position(), Player().GetPosition()), 0.1f);
  // Without this check the one above would also pass if neither the player nor the effect had
  // moved.
  EXPECT_GT(Named("Mist").Position().z, 2.0f);
  Wait(0.3f);
  EXPECT_FALSE(Scenes::FindNamed("Mist"));
}

TEST_F(Widgets, GrassPatchesAreFlatAndFaceUp) {
  // Vertices are grid points: a width of 2 at spacing 0.5 gives 5 by 3 points and 4 * 2 * 2 = 16
  // triangles. A width of 1.25 holds two whole steps, so the patch starts at -0.625 and ends at
  // 0.375.
  const std::tuple<std::string, int, int, Vec2> cases[] = {
      {"GrassMesh: {width: 2, height: 1, spacing: 0.5}", 15, 16, {-1, 1}},
      {"GrassMesh: {width: 1.25, spacing: 0.5}", 9, 8, {-0.625f, 0.375f}},
      {"GrassCircle: {}", 12, 10, {-1, 1}},
      {"GrassCircle: {radius: 3, precision: 4}", 16, 20, {-3, 3}},
      {"GrassCircle: {precision: 0}", 0, 0, {}},
      {"GrassMesh: {spacing: 0}", 0, 0, {}}};
  for (const auto& [patch, vertices, triangles, span] : cases) {
    LoadScene("children: [{name: Patch, MeshRenderer: {}, " + patch + "}]");
    const Mesh& mesh = *Get<MeshRenderer>("Patch").mesh;
    EXPECT_EQ(mesh.VertexCount(), vertices) << patch;
    // The loop below indexes by the expected count, so a mismatch has to stop the test here.
    ASSERT_EQ(mesh.TriangleCount(), triangles) << patch;
    if (triangles == 0) continue;
    EXPECT_TRUE(AlmostEqual(Vec2(mesh.LocalBounds().min.x, mesh.LocalBounds().max.x), span)) << patch;
    for (int first = 0; first < triangles * 3; first += 3) {
      const auto corner = [&](int i) { return mesh.Vertices()[mesh.Indices()[first + i]].position; };
      // An upward cross product means that the corners are wound to face up.
      EXPECT_GT(Cross(corner(1) - corner(0), corner(2) - corner(0)).y, 0.0f) << patch;
    }
  }
}

TEST_F(Widgets, TheFrameLabelStartsAtZeroAndSettles) {
  Begin();
  Named("Managers").Add<FrameRate>()->OnOverlay();
  EXPECT_TRUE(Sees("0.0 ms (0 fps)"));
  Wait(1.0f);
  EXPECT_TRUE(Sees("22.2 ms (45 fps)"));
}

}  // namespace
}  // namespace pipkin::Thornmere
