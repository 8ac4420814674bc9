/*
 * Walks, jumps, climbs, rides and swims a character through small scenes and checks where it ends
 * up. A test hands Enter() its objects and its changes to the standard scene as YAML, steers by
 * keys or by calls such as MoveTo(), lets time run, then compares Here() and the character's
 * state. Calling Enter() again starts over with another scene, while keys that are down have to be
 * let go by the test itself. Expected distances rest on a walking speed of 4 units a second and on
 * the sizes in the YAML. Climbing extends Movement with a ladder that is already mounted.
 */
#include "platform/animation/animator.h"
#include "platform/base/data_node.h"
#include "platform/physics/body.h"
#include "platform/scene/clock.h"
#include "world/creatures/animal_ride.h"
#include "world/objects/destructible.h"
#include "world/objects/ladder.h"
#include "world/objects/selectable.h"
#include "world/player/player_character_climb.h"
#include "world/player/player_character_combat.h"
#include "world/player/player_character_jump.h"
#include "world/player/player_character_ride.h"
#include "world/player/player_controls.h"
#include "world/player/player_test.h"

namespace pipkin::Thornmere {
namespace {

class Movement : public PlayerTest {
 protected:
  float Speed() const { return Length(Player().GetMove()); }
};

constexpr const char* kWall =
    "- {name: Wall, static: true, position: [0, 1, 3], BoxCollider: {size: [6, 2, 0.5]}}\n";

// Its rules take these for granted, so a player without one of them is refused before it could trip.
TEST_F(Movement, APlayerWithoutAPartItCannotDoWithoutIsAFaultOfItsScene) {
  // Pairs a change to the player with the complaint it must cause. In the last pair the character
  // itself is missing, so the complaint comes from a component that relies on it. The errors are
  // taken out after each case, so a message cannot count for the next one.
  const std::pair<const char*, const char*> parts[] = {
      {"Body: !remove", "needs a Body"},
      {"CapsuleCollider: !remove", "needs a CapsuleCollider"},
      {"PlayerCharacterAttribute: !remove", "needs a PlayerCharacterAttribute"},
      {"PlayerCharacterCombat: !remove", "needs a PlayerCharacterCombat"},
      {"PlayerCharacterCraft: !remove", "needs a PlayerCharacterCraft"},
      {"PlayerCharacterInventory: !remove", "needs a PlayerCharacterInventory"},
      {"PlayerCharacter: !remove", "PlayerCharacterCombat of \"Player\" needs a PlayerCharacter"},
  };
  for (const auto& [change, reason] : parts) {
    EXPECT_THROW(Enter("", fmt::format("Player: {{{}}}", change)), ContentError) << change;
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::AllOf(testing::HasSubstr("standard_objects.yaml:"),
                                                               testing::HasSubstr(reason))))
        << change;
  }
  Enter();
  EXPECT_TRUE(PlayerCharacter::GetFirst());
}

TEST_F(Movement, KeysSteerAsTheCameraSeesItAndAPauseHalts) {
  // The camera looks along +x, so W means world right and D means world back. With both held the
  // directions are normalised before the speed is applied, which keeps a diagonal walk at 4
  // instead of about 5.7.
  Enter("", "Camera: {rotation: [45, 90, 0], TheCamera: {follow_offset: [-10, 10, 0]}}");
  KeyDown(Key::W);
  Wait(1.0f);
  EXPECT_THAT(Player().GetMove(), IsNear(kRight * 4.0f, 0.01f));
  EXPECT_THAT(Player().Owner().Forward(), IsNear(kRight, 0.01f));
  EXPECT_THAT(Vec3(Player().Data()->position), IsNear(Here(), 0.001f));
  KeyDown(Key::D);
  Wait(1.0f);
  EXPECT_THAT(Player().GetMove(), IsNear(Normalised(kRight + kBack) * 4.0f, 0.01f));

  TheGame::Get()->Pause();
  // W and D are still down, so only the pause can be what holds the character in place.
  const Vec3 paused_at = Here();
  Wait(0.5f);
  EXPECT_EQ(Here(), paused_at);
}

TEST_F(Movement, FollowsAGentleSlopeAndFindsNoFootingOnASteepOne) {
  for (const auto& [degrees, holds] : {std::pair{30, true}, {60, false}}) {
    Enter(fmt::format("- {{position: [0, 0, 2], rotation: [-{}, 0, 0], BoxCollider: {{size: [4, 0.1, 30]}}}}",
                      degrees));
    HoldKey(Key::W, 2.0f);
    EXPECT_EQ(Here().y > 2.0f, holds) << degrees;
    // The slope turns about z = 2, so at z = 5 its middle lies 3 * tan(angle) high: about 1.7 for
    // 30 degrees and 5.2 for 60. The extra 0.4 sets the character down just above the surface
    // rather than inside it.
    Player().Owner().SetPosition({0.0f, 3.0f * std::tan(Radians(degrees)) + 0.4f, 5.0f});
    RunFrames(3);
    EXPECT_EQ(Player().IsGrounded(), holds) << degrees;
  }
}

TEST_F(Movement, CrossesTheSeamsBetweenFloorsAtFullSpeed) {
  Enter(R"(
- layer: Floor
  BoxCollider: {centre: [0, -0.5, 0], size: [4, 1, 2]}
  copies: [[0, 0, 0], [0, 0, 2], [0, 0, 4], [0, 0, 6], [0, 0, 8], [0, 0, 10], [0, 0, 12]]
)",
        "Floor: !remove\nPlayer: {SmoothMotion: {}}");
  KeyDown(Key::W);
  // The run-up brings the character to full speed before the steps are measured. The tiles are 2
  // long and meet at z = 1, 3, 5 and so on; a catch at one of these seams would show as a single
  // short frame, which an average over the run would hide.
  Wait(0.8f);
  for (int frame = 0; frame < 90; ++frame) {
    const Vec3 before = Here();
    RunFrames();
    ASSERT_THAT(Here() - before, IsNear(kForward * 4.0f * Clock::FrameTime(), 0.003f)) << frame;
  }
}

TEST_F(Movement, APathLeadsRoundAWallAndWithoutOneTheWalkGivesUp) {
  const Vec3 behind(0.0f, 0.0f, 6.0f);
  Enter(kWall);
  Player().MoveTo(behind);
  // Without a path the character heads straight for the wall, whose near face is at z = 2.75,
  // finds itself blocked and drops the order instead of pushing on.
  Wait(1.5f);
  EXPECT_FALSE(Player().IsAutoMove());
  EXPECT_TRUE(Player().IsFronted());
  EXPECT_LT(Here().z, 3.0f);

  // Now there is a surface to plan on and the character is told to use it. The wall reaches 3
  // units to either side, so the way leads round one of its ends.
  Enter(std::string(kWall) + "- {NavSurface: {}}",
        "Player: {PlayerCharacter: {use_navmesh: true}}\nFloor: {BoxCollider: {size: [20, 1, 20]}}");
  Player().MoveTo(behind);
  ASSERT_TRUE(RunUntil([&] { return !Player().IsAutoMove(); }));
  EXPECT_THAT(Here(), IsNear(behind, 0.3f));
}

TEST_F(Movement, FollowsAnObjectAndUsesItOnceUnlessThePlayerSteers) {
  Enter("- {name: Post, position: [0, 0, 6], Selectable: {}}");
  Selectable& post = Get<Selectable>("Post");
  std::vector<float> used_from;
  post.onUse.Join(nullptr,
                  [&](PlayerCharacter&) { used_from.push_back(Distance(Here(), post.GetPosition())); });

  Player().InteractWith(&post, kZero);
  // A touch of steering cancels the errand for good; the two seconds that follow would be enough
  // to reach the post.
  HoldKey(Key::S, 0.1f);
  Wait(2.0f);
  EXPECT_THAT(used_from, testing::IsEmpty());

  Player().InteractWith(&post, kZero);
  Wait(0.3f);
  // The post moves while the character is on its way, so the use can only happen if the target is
  // followed rather than the place where it stood. The long wait also shows that arriving uses it
  // once and not over and over.
  post.Owner().SetPosition({8.0f, 0.0f, 0.0f});
  Wait(4.0f);
  EXPECT_THAT(used_from, testing::ElementsAre(testing::FloatNear(1.95f, 0.05f)));

  TapKey(Key::Space);
  RunFrames(2);
  EXPECT_EQ(used_from.size(), 2u);
}

TEST_F(Movement, PlayersGoByNumberAndOneWithoutControlsStandsStill) {
  Enter("", "Player: {PlayerCharacter: {player_id: 1}}");
  PlayerCharacter* one = &Player();
  HoldKey(Key::W, 0.3f);
  EXPECT_THAT(Here(), IsNear(kZero, 0.01f));
  // With no speed to divide by, the normalised move has to come out as zero.
  one->move_speed = 0.0f;
  EXPECT_EQ(one->GetMoveNormalized(), kZero);

  // A copy takes its number from the original at the moment of copying, so the number is changed
  // for that moment and then put back.
  const auto join = [&](int number, float x) {
    one->player_id = number;
    SceneObject* copy = one->Owner().Copy(kRight * x, kNoRotation);
    one->player_id = 1;
    return copy->Find<PlayerCharacter>();
  };
  // Two players now share number 1, and the lookup keeps to the earlier one. The nearest to x = 2
  // is the copy at x = 3, 1 away, against 2 for the original at x = 0.
  PlayerCharacter* second_one = join(1, 3.0f);
  EXPECT_EQ(PlayerCharacter::GetFirst(), one);
  EXPECT_EQ(PlayerCharacter::Get(1), one);
  EXPECT_EQ(PlayerCharacter::GetNearest(kRight * 2.0f), second_one);

  join(-1, 6.0f);
  RunFrames();
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Player ID should be 0 or more")));
}

TEST_F(Movement, JumpsOnlyFromTheGroundAndWhenFree) {
  Enter("", "Player: {PlayerCharacterJump: {}}");
  int jumps = 0;
  Player().Jumping()->onJump.Join(nullptr, [&] { ++jumps; });
  Wait(0.1f);

  float highest = 0.0f;
  // The key is tapped over and over while the character is in the air, and only the first tap may
  // count. The height is sampled after each tap to catch the peak.
  for (int press = 0; press < 18; ++press) {
    TapKey(Key::LeftControl);
    highest = std::max(highest, Here().y);
  }
  EXPECT_EQ(jumps, 1);
  EXPECT_NEAR(highest, 2.9f, 0.3f);
  Wait(1.0f);
  EXPECT_NEAR(Here().y, 0.0f, 0.02f);

  // The character is back on the ground by now, so the refusal of this jump comes from the running
  // action alone.
  Player().TriggerAction(1.0f);
  Player().Jumping()->Jump();
  EXPECT_EQ(jumps, 1);
}

class Climbing : public Movement {
 protected:
  // The ladder leans on a platform, and the character stands `from` that far along z.
  void MountLadder(float tilt, float from = 0.0f) {
    // The platform fills z from 2.2 to 6.2 up to a height of 3, just behind the ladder at z = 2,
    // and so closes off the ladder's far side.
    Enter(fmt::format(R"(
- {{layer: Floor, position: [0, 1.5, 4.2], BoxCollider: {{size: [4, 3, 4]}}}}
- name: Ladder
  position: [0, 0, 2]
  rotation: [{}, 0, 0]
  Ladder: {{top_jump_offset: [0, 0.5, 1]}}
  BoxCollider: {{centre: [0, 1.5, 0], size: [0.8, 3, 0.1], trigger: true}}
)",
                      tilt),
          "Player: {PlayerCharacterClimb: {}}");
    Wait(0.6f);
    Player().Owner().SetPosition({1.0f, 0.0f, from});
    Get<Ladder>("Ladder").ClimbLadder(Player());
    ASSERT_TRUE(Player().IsClimbing());
  }
};

TEST_F(Climbing, TakesTheFreeSideAndGoesOverTheTop) {
  // The character starts at z = 7, beyond the platform, but that side of the ladder is blocked. It
  // is put on the near side, at z = 1.5 and centred on the ladder, although it stood at x = 1.
  MountLadder(0.0f, 7.0f);
  EXPECT_THAT(Here(), IsNear(Vec3(0.0f, 0.0f, 1.5f), 0.01f));
  TapKey(Key::LeftControl);
  HoldKey(Key::W, 1.0f);
  EXPECT_NEAR(Here().y, 2.0f, 0.1f);

  // A click above the climber sends it up. At the top the jump offset of 1 along z takes it from
  // 1.5 to 2.5, where it comes to rest on the platform at height 3.
  Player().Climbing()->OnClickFloor({0.0f, 3.0f, 4.0f});
  Wait(1.5f);
  EXPECT_FALSE(Player().IsClimbing());
  EXPECT_THAT(Here(), IsNear(Vec3(0.0f, 3.0f, 2.5f), 0.05f));
}

TEST_F(Climbing, EndsAtTheFootOnAButtonOrWithTheLadder) {
  // Three ways off: climbing back down past the foot, pressing the button, and losing the ladder
  // itself. The last needs a frame for the climber to notice.
  const std::function<void()> ends[] = {[&] { HoldKey(Key::S, 0.7f); }, [&] { TapKey(Key::Space); },
                                        [&] { Named("Ladder").DestroyNow(), RunFrames(); }};
  for (const auto& end : ends) {
    MountLadder(0.0f);
    HoldKey(Key::W, 0.6f);
    end();
    EXPECT_FALSE(Player().IsClimbing());
    EXPECT_TRUE(Player().IsMovementEnabled());
  }
}

TEST_F(Climbing, ATiltedLadderDoesNotCarryTheClimberUp) {
  MountLadder(10.0f);
  const float height = Here().y;
  Wait(1.0f);
  EXPECT_NEAR(Here().y, height, 0.01f);
}

// The body stays for 5 seconds after death, so a rider who is off one frame after the kill was put
// down by the death and not by the horse vanishing.
constexpr const char* kHorse = R"(
- name: Horse
  position: [1.5, 0, 0]
  Body: {gravity: false, freeze_rotation: true}
  CapsuleCollider: {centre: [0, 0.6, 0], radius: 0.5, height: 1.2, friction: 0}
  Selectable: {}
  Destructible: {destroy_delay: 5}
  Character: {}
  AnimalRide: {ride_root: Seat, use_navmesh: false}
  children: [{name: Seat, position: [0, 1.3, 0]}]
)";

TEST_F(Movement, RidesWithTheMountUntilItGetsOffOrTheMountDies) {
  Enter(kHorse, "Player: {PlayerCharacterRide: {}}");
  Player().Riding()->RideNearest();
  KeyDown(Key::W);
  Wait(1.5f);
  EXPECT_TRUE(Player().IsMoving());
  EXPECT_GT(Here().z, 5.0f);
  EXPECT_THAT(Here(), IsNear(Named("Seat").Position(), 0.01f));
  // The saved position is the mount's place on the ground, not the seat 1.3 above it where the
  // rider appears.
  EXPECT_THAT(Vec3(Player().Data()->position), IsNear(Named("Horse").Position(), 0.01f));
  KeyUp(Key::W);

  TapKey(Key::Space);
  EXPECT_FALSE(Player().IsRiding());
  EXPECT_TRUE(Player().IsMovementEnabled());

  Player().Riding()->RideAnimal(&Get<AnimalRide>("Horse"));
  ASSERT_TRUE(Player().IsRiding());
  Get<Destructible>("Horse").Kill();
  RunFrames();
  EXPECT_FALSE(Player().IsRiding());
}

TEST_F(Movement, ARiderWhoDiesLiesOnTheGroundBesideTheMount) {
  Enter(kHorse, "Player: {PlayerCharacterRide: {}}");
  Player().Riding()->RideNearest();
  Wait(0.2f);
  Player().Combat()->Kill();
  // The key is held to show that neither the dead rider nor the horse is steered any more. The
  // body lies about 1 unit from the horse, at ground level instead of at the height of the seat.
  HoldKey(Key::W, 1.0f);
  EXPECT_NEAR(Here().y, 0.0f, 0.05f);
  EXPECT_NEAR(Distance(Here(), Named("Horse").Position()), 1.0f, 0.2f);
}

TEST_F(Movement, SwimsThroughTheWallRoundThePondAndComesOutAgain) {
  constexpr const char* kPond = R"(
- {layer: Water, BoxCollider: {centre: [0, -0.5, 7], size: [10, 1, 10]}}
- {layer: WaterWall, BoxCollider: {centre: [0, 1, 2.2], size: [10, 2, 0.2]}}
)";
  // Floor and water meet at z = 2, with the wall just beyond, from 2.1 to 2.3. Water is added to
  // the ground layers so that its surface at height 0 carries the swimmer; the figure alone is
  // lowered by 1.
  Enter(kPond,
        R"(
Floor: {BoxCollider: {centre: [0, -0.5, -3], size: [10, 1, 10]}}
Player:
  PlayerCharacter: {ground_layer: [Floor, Water]}
  PlayerCharacterSwim: {swim_speed: 2, swim_mesh_offset: Figure}
  children: [{name: Figure}]
)");
  KeyDown(Key::W);
  ASSERT_TRUE(RunUntil([&] { return Player().IsSwimming(); }));
  EXPECT_TRUE(Player().IsDoingAction());
  Wait(1.5f);
  EXPECT_NEAR(Speed(), 2.0f, 0.01f);
  EXPECT_NEAR(Named("Figure").LocalPosition().y, -1.0f, 0.01f);

  KeyUp(Key::W);
  HoldKey(Key::S, 3.0f);
  EXPECT_FALSE(Player().IsSwimming());
  EXPECT_NEAR(Named("Figure").LocalPosition().y, 0.0f, 0.01f);

  // The way through the wall goes with the swimmer: the next scene's player, who cannot swim, is stopped.
  KeyUp(Key::S);
  Enter(kPond);
  // Two seconds at walking speed would carry the character to about z = 8 if the wall let it
  // through.
  HoldKey(Key::W, 2.0f);
  EXPECT_LT(Here().z, 2.0f);
}

TEST_F(Movement, TheAnimatorHearsOfItUnlessTheGameIsPaused) {
  Enter("", R"(
Player:
  PlayerCharacterAnim: {}
  Animator:
    graph: {switches: {Move: false}, numbers: {MoveX: 0, MoveZ: 0}, triggers: [Dig], states: {Idle: {seconds: 1}}}
)");
  const Animator& animator = Get<Animator>("Player");
  KeyDown(Key::D);
  Wait(1.0f);
  EXPECT_TRUE(animator.Switch("Move"));
  // The move is given relative to where the character faces. It has turned to the right and runs
  // that way, so the whole of it counts as forward.
  EXPECT_NEAR(animator.Number("MoveZ"), 1.0f, 0.01f);

  // Turned to the far side while it still runs to the right.
  TheGame::Get()->PauseScripts();
  // The gesture turns the character forward at once while its motion still points right, so the
  // same run now reads as sideways. Pausing the scripts clears the Move switch but leaves the
  // animator running; only the full pause below stops it.
  Player().TriggerAnim("Dig", Here() + kForward);
  RunFrames();
  EXPECT_NEAR(animator.Number("MoveX"), 1.0f, 0.01f);
  EXPECT_TRUE(animator.Pending("Dig"));
  EXPECT_FALSE(animator.Switch("Move"));
  EXPECT_TRUE(animator.Enabled());

  TheGame::Get()->Pause();
  RunFrames();
  EXPECT_FALSE(animator.Enabled());
}

TEST_F(Movement, NoGestureRaisesTheDead) {
  Enter("", R"(
Player: {PlayerCharacterAnim: {}, Animator: {graph: {triggers: [Dig, Death], states: {Idle: {seconds: 1}}}}}
)");
  Player().Kill();
  // The gesture comes after the death and is dropped, so the death animation is not replaced by
  // digging.
  Player().TriggerAnim("Dig", kForward);
  EXPECT_TRUE(Get<Animator>("Player").Pending("Death"));
  EXPECT_FALSE(Get<Animator>("Player").Pending("Dig"));
}

}  // namespace
}  // namespace pipkin::Thornmere
