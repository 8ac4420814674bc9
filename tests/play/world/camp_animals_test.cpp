/*
 * Plays scenes with the camp's animals, the trap and the ladder, and checks behaviour by states,
 * distances and times. Each test begins with Resume, which takes a starting place and in some
 * tests the things carried, and then acts through WorldPlay's taps, keys and walks. Animals move
 * on their own, so the tests wait for a state before they act or measure. Objects that may vanish
 * during a test, such as the trap, are held by Ref, which can be asked whether its object still
 * exists.
 */
#include <gtest/gtest.h>

#include "platform/animation/animator.h"
#include "world/creatures/animal_wild.h"
#include "world/creatures/bird.h"
#include "world/creatures/character.h"
#include "world/creatures/pet.h"
#include "world/objects/destructible.h"
#include "world/objects/equip_item.h"
#include "world/objects/projectile.h"
#include "world/objects/trap.h"
#include "world/support/world_play.h"

namespace pipkin::Thornmere {
namespace {

class CampAnimals : public testing::Test, public WorldPlay {
 protected:
  float DistanceTo(const Component& other) const { return Distance(Where(), other.Owner().Position()); }
  // Counts what stands in the scene. A hen in its crate is carried and does not count.
  static int Living(const char* id) { return CraftData::CountSceneObjects(CharacterData::Get(id)); }

  // From behind the wall, bow in hand.
  AnimalWild& RouseTheWolf() {
    Resume({-15, 0, 12}, {{"bow", 1}, {"arrow", 5}});
    UseItem("bow", "Equip");
    auto& wolf = Get<AnimalWild>("Wolf");
    WalkTo({-15, 0, 15.8f});
    WaitUntil(
        "it charges", [&] { return wolf.IsRunning(); }, 30.0f);
    return wolf;
  }
  // Loot or an animal in front of it takes the tap, and then a player tries again.
  void TapForMenu(const SceneObject& thing, std::string_view action) {
    // Taps up to eight times, with 2 s for the player to get there, and stops once the action is
    // on show. It does not choose the action, which is left to the caller.
    for (int tries = 0; tries < 8 && std::ranges::count(Texts(), action) == 0; ++tries) {
      TapThing(thing);
      Wait(2.0f);
    }
  }
};

TEST_F(CampAnimals, TheRabbitStaresAndBolts) {
  Resume({-10, 0, -9});
  const auto& rabbit = Get<AnimalWild>("Rabbit");
  // The walk ends 7 units away, where the rabbit still takes no notice. Holding A then closes the
  // gap step by step, so the distance at which it notices can be checked.
  WalkTo(rabbit.Owner().Position(), 7.0f);
  KeyDown(Key::A);
  WaitUntil("it notices", [&] { return rabbit.GetState() == AnimalState::Alerted; });
  KeyUp(Key::A);
  EXPECT_LT(DistanceTo(rabbit), 5.0f);
  EXPECT_NEAR(SecondsUntil("it runs", [&] { return rabbit.GetState() == AnimalState::Escape; }), 0.5f, 0.06f);
  Screenshot("world/creatures/rabbit");
  // Gives the rabbit time to reach its full speed before that is measured.
  Wait(0.6f);
  EXPECT_NEAR(Length(rabbit.GetCharacter()->GetMove()), 5.0f, 0.4f);
  EXPECT_GT(SecondsUntil("it calms down", [&] { return rabbit.GetState() == AnimalState::Wander; }), 2.0f);
}

TEST_F(CampAnimals, TheBirdFliesOffAndReturns) {
  Resume({6, 0, -7});
  const auto& bird = Get<Bird>("Bird");
  // The height is dropped, so the landing place is compared with a spot on the ground.
  const Vec3 home = WithY(bird.Owner().Position(), 0.0f);
  // Makes a condition out of a state. The state is copied, because the parameter is gone by the
  // time that the condition is asked.
  const auto is = [&](BirdState state) { return [&bird, state] { return bird.GetState() == state; }; };
  WaitUntil("it sits", is(BirdState::Sit));
  WalkTo(bird.Owner().Position(), 4.5f);
  Screenshot("world/creatures/bird_sitting");
  // Walking to a spot beside the bird brings the player close enough to startle it.
  TapWorld(bird.Owner().Position() + kLeft * 1.5f);
  WaitUntil("it takes off", is(BirdState::Fly), 3.0f);
  Wait(0.4f);
  Screenshot("world/creatures/bird_flying");
  // With the 0.4 s waited above, the bird flies for 20 s before it starts down.
  EXPECT_NEAR(SecondsUntil("it starts down", is(BirdState::FlyDown)), 19.6f, 0.1f);
  EXPECT_GT(bird.Owner().Position().y, 19.0f);
  TapWorld(Where() + kLeft * 7.0f);
  WaitUntil("it lands", is(BirdState::Sit));
  EXPECT_LT(Distance(bird.Owner().Position(), home), 3.0f * bird.wander_radius);
}

TEST_F(CampAnimals, TheWolfComesRoundTheWallBitesAndIsShot) {
  const Ref<AnimalWild> wolf = &RouseTheWolf();
  Wait(0.5f);
  Screenshot("world/creatures/wolf_charging");

  Tap("PauseButton");
  Wait(0.1f);
  const Vec3 paused_at = wolf->Owner().Position();
  Wait(1.0f);
  EXPECT_EQ(wolf->Owner().Position(), paused_at);
  Tap("PausePanel/Resume");

  const auto bitten = [&] {
    const float health = Attribute(AttributeType::Health);
    // Only a drop of more than 1 counts as a bite, so a slight loss of health does not end the
    // wait.
    const float seconds =
        SecondsUntil("it bites", [&] { return Attribute(AttributeType::Health) < health - 1.0f; });
    EXPECT_NEAR(Attribute(AttributeType::Health), health - 10.0f, 0.5f);
    return seconds;
  };
  // The time of the first bite depends on the way the wolf comes and is not used. The second call
  // starts right after that bite, so its result is the pause between two bites.
  bitten();
  Screenshot("world/creatures/wolf_biting");
  EXPECT_NEAR(bitten(), 4.0f, 0.1f);

  TapThing(wolf->Owner());
  WaitUntil("an arrow hits", [&] { return Get<Destructible>("Wolf").hp < 30; });
  // The wait ended at the first hit, so this is the harm of a single arrow.
  EXPECT_EQ(Get<Destructible>("Wolf").hp, 15);
  EXPECT_EQ(Scenes::Find<EquipItem>()->GetCharacter(), &Player());
  Screenshot("world/creatures/wolf_shot");
  WaitUntil("it dies", [&] { return wolf->IsDead(); });
  Wait(1.2f);
  EXPECT_TRUE(wolf->Owner().FindInChildren<Animator>()->State().Is("Dead"));
  Screenshot("world/creatures/wolf_dead");
  // A killed animal must stay gone when the saved game is loaded.
  SaveAndRestart();
  EXPECT_FALSE(Exists("Wolf"));
}

TEST_F(CampAnimals, AnArrowFliesAtTenUnitsASecond) {
  const AnimalWild& wolf = RouseTheWolf();
  TapWorld(wolf.Owner().Position() + kUp * 0.6f);
  WaitUntil("an arrow flies", [] { return Scenes::Find<Projectile>() != nullptr; });
  const SceneObject& arrow = Scenes::Find<Projectile>()->Owner();
  const Vec3 from = arrow.Position();
  // Times the step up to the next change of place, so distance over time gives the speed without
  // knowing how long a frame is.
  const float seconds = SecondsUntil("it moves on", [&] { return arrow.Position() != from; });
  EXPECT_NEAR(Distance(from, arrow.Position()) / seconds, 10.0f, 0.1f);
  Screenshot("world/creatures/arrow");
}

TEST_F(CampAnimals, BaitLeadsRabbitsIntoATrapUntilItIsWornOut) {
  Resume({-20.5f, 0, -5}, {{"carrot", 1}, {"trap_kit", 1}});
  const Vec3 bait{-21.5f, 0, -7.5f};
  Craft("bait");
  BuildAt(bait);
  Tap("CraftButton");
  UseItem("trap_kit", "Place");
  // The trap disappears when it is worn out, and the Ref then goes empty.
  const Ref<Trap> trap = BuildAt(bait + kRight).Find<Trap>();
  // The second and third come from the warren.
  for (int sprung = 1; sprung <= 3; ++sprung) {
    // A rabbit that bolted past the player does not dare come back that way, so one hide is not enough.
    const Vec3 hides[] = {{-11, 0, -12}, {-21, 0, 3}};
    // A trap that is gone counts as sprung too, which matters on the third round. The order keeps
    // IsActive from being asked of a missing trap.
    const auto caught = [&] { return !trap || !trap->IsActive(); };
    // Changes between the two hides, for at most ten watches of up to 60 s each.
    for (int watch = 0; watch < 10 && !caught(); ++watch) {
      WalkTo(hides[watch % 2]);
      RunUntil(caught, 60.0f);
    }
    ASSERT_EQ(Player().Data()->GetKillCount("rabbit"), sprung);
    // The third catch wears the trap out, so there is nothing left to set again.
    if (sprung == 3) break;
    WalkTo(trap->Owner().Position() + kRight * 1.5f);
    TapForMenu(trap->Owner(), "Set");
    Screenshot("world/creatures/trap");
    Choose("Set");
    WaitUntil("it is set", [&] { return trap->IsActive(); });
  }
  WaitUntil(
      "it falls apart", [&] { return !trap; }, 0.1f);
  // The catches have emptied the camp of rabbits, so a count of 1 means a new arrival.
  WaitUntil(
      "the warren sends another", [] { return Living("rabbit") == 1; }, 30.0f);
}

TEST_F(CampAnimals, TheLadderLeadsDownFromTheLedgeAndUpAgainOnItsFreeSide) {
  Resume({1.5f, 3, 22});
  // Serves both ends of the ladder. From the ledge as from the ground, the climber must end up on
  // the side with the smaller z.
  const auto get_on = [&] {
    TapWorld(Named("Ladder").Position() + kUp * 2.8f);
    WaitUntil("the climb starts", [&] { return Player().IsClimbing(); });
    EXPECT_LT(Where().z, Named("Ladder").Position().z);
  };
  get_on();
  EXPECT_GT(Where().y, 2.5f);
  KeyDown(Key::S);
  WaitUntil("the foot", [&] { return !Player().IsClimbing(); });
  KeyUp(Key::S);
  EXPECT_LT(Where().y, 0.3f);

  WalkTo({1.5f, 0, 17});
  get_on();
  KeyDown(Key::W);
  WaitUntil("half way", [&] { return Where().y > 1.5f; });
  Screenshot("world/objects/ladder");
  // The key stays down until the climb ends by itself at the top.
  WaitUntil("the top", [&] { return !Player().IsClimbing(); });
  KeyUp(Key::W);
  Wait(1.0f);
  EXPECT_NEAR(Where().y, 3.0f, 0.05f);
}

TEST_F(CampAnimals, TheHorseIsRiddenByTapsAndByTheJoystick) {
  Resume({-10, 0, -8});
  const auto& horse = Get<Character>("Horse");
  const auto shows = [&](const char* gait) {
    return horse.Owner().FindInChildren<Animator>()->State().Is(gait);
  };
  WaitUntil(
      "it frolics", [&] { return shows("Run"); }, 60.0f);
  // A tap is aimed at the place where the horse is now, so it has to stand still first.
  WaitUntil("it stands", [&] { return !horse.IsMoving(); });
  TapThing(horse.Owner());
  Choose("Ride");
  WaitUntil("the player is in the saddle", [&] { return Player().IsRiding(); });
  Wait(1.0f);
  const Vec3 goal = Where() + Vec3(4, 0, -1);
  TapWorld(goal);
  // The goal is about 4.1 units away, which the horse has to cover within 3 s.
  WaitUntil(
      "it gets there", [&] { return Distance(Where(), goal) < 0.4f; }, 3.0f);

  // The finger goes down and slides a tenth of the screen to the right, which works the joystick.
  // It stays down until Lift, so speed and gait are read in full motion.
  Press(ScreenPoint({0.3f, 0.4f}));
  MoveTo(ScreenPoint({0.4f, 0.4f}), 0.2f);
  Wait(0.8f);
  EXPECT_NEAR(Length(horse.GetMove()), 5.0f, 0.4f);
  EXPECT_TRUE(shows("Run"));
  Screenshot("world/creatures/riding");
  Lift();
  Wait(1.5f);
  // A long press on the ground beside the horse makes the player dismount.
  Hold(PointAt(Where() + kBack), 0.6f);
  EXPECT_FALSE(Player().IsRiding());
  Wait(1.0f);
  EXPECT_NEAR(Where().y, 0.0f, 0.05f);
}

TEST_F(CampAnimals, TheDogFollowsDigsAndStaysUntilItIsCalled) {
  Resume({-5, 0, -2.5f});
  const auto& dog = Get<Pet>("Dog");
  TapThing(dog.Owner());
  Choose("Make friends");
  WaitUntil("it is tame", [&] { return dog.HasMaster(); });
  Wait(0.6f);
  Screenshot("world/creatures/taming");
  WalkTo({4, 0, -8});
  WaitUntil(
      "it catches up", [&] { return DistanceTo(dog) < 3.0f; }, 5.0f);

  WalkTo(Named("DigSpot").Position() + kRight * 1.5f);
  // The dog is given no order. Leading it to the spot is enough.
  WaitUntil("it digs", [&] { return dog.GetState() == PetState::Dig && !dog.IsMoving(); });
  Wait(0.5f);
  Screenshot("world/creatures/digging");
  WaitUntil(
      "the spot is dug up", [&] { return !Exists("DigSpot"); }, 3.0f);
  WalkTo({4, 0, -8});
  Wait(2.0f);
  // The player has walked off, and the dog must have stayed where it dug instead of following.
  EXPECT_GT(DistanceTo(dog), 4.0f);
  TapForMenu(dog.Owner(), "Come");
  Choose("Come");
  WaitUntil("it follows", [&] { return dog.IsFollow(); });
}

TEST_F(CampAnimals, AHenIsCarriedOffAndSetDownElsewhere) {
  Resume({-22, 0, 1.5f});
  const auto pick_up = [&](const Character& hen) {
    WaitUntil("it stands", [&] { return !hen.IsMoving(); });
    TapThing(hen.Owner());
    Choose("Pick up");
    WaitUntil("it is in the crate", [&] { return Carried("hen_crate") == 1; });
  };
  pick_up(Get<Character>("Hen"));
  WalkTo({-19, 0, -0.5f});
  UseItem("hen_crate", "Place");
  // Taken from what BuildAt returns, so that the second pick_up goes for this hen and not for
  // another.
  const Character& placed = *BuildAt({-17, 0, -0.5f}).Find<Character>();
  Wait(0.5f);
  Screenshot("world/creatures/hen");
  // The hen just set down and one more make 2. Once it is back in the crate only the other is
  // left, also after the restart.
  EXPECT_EQ(Living("hen"), 2);
  pick_up(placed);
  SaveAndRestart();
  EXPECT_EQ(Living("hen"), 1);
}

}  // namespace
}  // namespace pipkin::Thornmere
