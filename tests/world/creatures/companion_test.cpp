/*
 * Checks what a tamed dog and a ridden horse do for their master. The dog tests begin with
 * EnterAndTame, which drops the loaded game, enters a scene with one stray and tames it, and then
 * mix orders with stretches of simulated time. States are awaited through RunUntil, since digging
 * or attacking takes many frames. The horse test enters its own scene and steers by taps and keys.
 */
#include "world/creatures/animal_ride.h"
#include "world/creatures/animal_wild.h"
#include "world/creatures/character.h"
#include "world/creatures/pet.h"
#include "world/objects/destructible.h"
#include "world/player/player_character_ride.h"
#include "world/support/stocked_world.h"

namespace pipkin::Thornmere {
namespace {

class PetTest : public StockedWorld {
 protected:
  PetTest() {
    Define("Characters", "{dog: {class: CharacterData, id: dog, character_prefab: test/dog}}");
    AddTemplates(R"(
dog:
  template: test/hen
  Character: {data: world/Characters/dog, attack_enabled: true, attack_damage: 100, move_speed: 4}
  Pet: {can_attack: true, can_dig: true, wander_range: 0}
spot: {template: test/thing, DigSpot: {}, Destructible: {loots: [world/Items/wood]}})");
  }

  void EnterAndTame(const std::string& others = "") {
    // Unloading first gives each call a fresh game, so the test that tames a dog twice inherits
    // nothing from its first round.
    PlayerData::Unload();
    Enter("- {template: test/dog, position: [2, 0, 0], UniqueID: {unique_id: stray}}\n" + others);
    Dog().TamePet(&Player());
  }
  Pet& Dog() {
    // The dog is looked up anew on each call, so no reference outlives a scene change, and the
    // count catches a pet lost or doubled on the way.
    EXPECT_EQ(Scenes::FindAll<Pet>().size(), 1u);
    return *Scenes::FindAll<Pet>().at(0);
  }
  bool Reaches(PetState state) {
    return RunUntil([&] { return Dog().GetState() == state; });
  }
  float DistanceToPlayer() { return Distance(Dog().Owner().Position(), Player().Owner().Position()); }
};

TEST_F(PetTest, FollowsItsMasterFromSceneToSceneUntilItIsSetFree) {
  AddScene("Elsewhere", "");
  EnterAndTame();
  // The dog stands at x = 2, so this opens a gap of 12, which must hold until the petting ends.
  Player().Owner().SetPosition({-10, 0, 0});
  RunSeconds(1.9f);
  EXPECT_NEAR(DistanceToPlayer(), 12.0f, 0.1f) << "it is being petted";
  RunSeconds(4.0f);
  EXPECT_LT(DistanceToPlayer(), 3.0f);

  Visit("Elsewhere");
  EXPECT_NEAR(DistanceToPlayer(), 1.0f, 0.1f);
  Visit();
  SaveAndReturn();
  EXPECT_TRUE(Dog().IsFollow());

  Dog().UntamePet();
  Visit("Elsewhere");
  EXPECT_EQ(Scenes::Find<Pet>(), nullptr);
  Visit();
  EXPECT_FALSE(Dog().HasMaster());
}

TEST_F(PetTest, DoesOnePieceOfWorkEachTimeItIsCalled) {
  EnterAndTame(R"(
- {name: Tree, template: test/solid, position: [2, 0, -2], Destructible: {attack_group: Enemy, required_item: world/Groups/fire}}
- {name: Spot, template: test/spot, position: [2, 0, 3]}
- {name: Foe, template: test/solid, position: [-1, 0, 3], Destructible: {attack_group: Enemy}})");
  ASSERT_TRUE(Reaches(PetState::Dig));
  ASSERT_TRUE(Reaches(PetState::Idle));
  EXPECT_EQ(OnGround("wood"), 1);
  // Foe survives this wait because the dog does one job per call; only the next Follow sends it to
  // attack.
  RunSeconds(5.0f);
  EXPECT_TRUE(Exists("Foe"));

  Dog().Follow();
  ASSERT_TRUE(Reaches(PetState::Attack));
  ASSERT_TRUE(Reaches(PetState::Idle));
  EXPECT_FALSE(Exists("Foe"));
  EXPECT_TRUE(Exists("Tree"));
}

TEST_F(PetTest, AHoleIsGivenUpForDeathOrANewOrder) {
  for (const bool killed : {true, false}) {
    EnterAndTame("- {name: Spot, template: test/spot, position: [2, 0, 0.5]}");
    ASSERT_TRUE(Reaches(PetState::Dig));
    RunSeconds(0.5f);
    // Cleared in mid-dig so that the Follow order cannot lead the dog back to the same spot.
    Dog().can_dig = false;
    killed ? Dog().GetCharacter()->Kill() : Dog().Follow();
    RunSeconds(1.0f);
    EXPECT_TRUE(Exists("Spot"));
    EXPECT_EQ(Dog().GetState(), killed ? PetState::Dead : PetState::Follow);
  }
}

TEST_F(PetTest, WaitsForAMasterWhoIsNotThereAndLeavesWhatFliesHigh) {
  EnterAndTame("- {name: Kite, template: test/solid, position: [2, 11, 0]}");
  // Stores a master id that is not this player's, so after the reload the dog has a master but
  // nobody to walk to.
  Saved().SetCustomInt(Dog().GetSubUID("master"), 3);
  Visit();
  RunSeconds(1.0f);
  EXPECT_TRUE(Dog().HasMaster());
  EXPECT_FALSE(Dog().IsMoving());

  // Kite hangs straight above the dog at y = 11, so height alone rules it out.
  Dog().AttackTarget(&Get<Destructible>("Kite"));
  RunFrames();
  EXPECT_EQ(Dog().GetState(), PetState::Idle);
}

using MountTest = StockedWorld;

TEST_F(MountTest, ObeysItsRiderAloneAndIsItsOwnAgainAfterALongPress) {
  Enter(R"(
- name: Horse
  template: test/hen
  position: [2, 0, 0]
  AnimalWild: {wander: None}
  AnimalRide: {ride_root: Saddle}
  children: [{name: Saddle, position: [0, 1, 0]}])",
        "Player: {PlayerCharacterRide: {}}");
  const auto& horse = Get<Character>("Horse");
  TapWorld({0, 0, 0.5f});
  EXPECT_FALSE(horse.IsTryMoving());

  Player().Riding()->RideAnimal(&Get<AnimalRide>("Horse"));
  TapWorld({3, 0, 4});
  RunSeconds(2.5f);
  // The rider's height of 1 comes from the saddle, which sits one unit above the horse.
  EXPECT_THAT(Player().Owner().Position(), IsNear(Vec3(3, 1, 4), 0.4f));
  KeyDown(Key::W);
  RunSeconds(1.0f);
  EXPECT_THAT(horse.GetMove(), IsNear(Vec3(0, 0, 5), 0.5f));
  KeyUp(Key::W);
  RunSeconds(1.5f);

  // A press of 0.6 seconds dismounts, and the horse must then have its own movement settings and
  // wild behaviour back.
  Hold(PointAt(PositionOf("Horse") + kLeft), 0.6f);
  EXPECT_FALSE(Player().IsRiding());
  EXPECT_TRUE(horse.avoid_obstacles && !horse.use_navmesh && Get<AnimalWild>("Horse").Enabled());
}

}  // namespace
}  // namespace pipkin::Thornmere
