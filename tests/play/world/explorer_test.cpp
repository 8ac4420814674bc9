// A day at the camp as the explorer: getting about, gathering, making things, and coming to harm.

#include "platform/animation/animator.h"
#include "platform/assets/assets.h"
#include "platform/audio/sound_source.h"
#include "platform/input/input.h"
#include "platform/math/random.h"
#include "platform/scene/clock.h"
#include "world/core/item_actions.h"
#include "world/objects/buildable.h"
#include "world/objects/destructible.h"
#include "world/objects/equip_item.h"
#include "world/objects/item.h"
#include "world/objects/projectile.h"
#include "world/player/player_character_craft.h"
#include "world/player/the_audio.h"
#include "world/player/the_camera.h"
#include "world/support/player_at_hand.h"
#include "world/support/world_play.h"
#include "world/ui/container_panels.h"
#include "world/ui/item_slot.h"

namespace pipkin::Thornmere {
namespace {

constexpr float kRefresh = 0.4f;  // Long enough for any panel to have caught up.

// Starts a new game in its constructor, so every test sets out from the same first morning with
// the starting items.
class Explorer : public testing::Test, public WorldPlay {
 protected:
  Explorer() { NewGame(); }

  // Skips the walk between one thing and the next.
  void SkipTo(const Vec3& place) {
    // The walk must be stopped first, or the player would head for the old goal from the new
    // place. The camera is moved too, since taps are aimed through it, and the wait lets both
    // settle.
    Player().StopMove();
    Player().Owner().SetPosition(place);
    TheCamera::Get()->MoveToTarget(place);
    Wait(0.7f);
  }

  void Shoot(const std::string& name) { Screenshot("explorer/" + name); }
  Vec3 PlaceOf(std::string_view name) const { return Named(name).Position(); }
  void WaitToArrive() {
    WaitUntil("the walk's end", [&] { return !Player().IsAutoMove(); });
  }
  bool Plays(std::string_view state) const {
    const Animator& animator = *Player().Owner().FindInChildren<Animator>();
    // During a fade the state being entered counts, so a wait for a state ends as its animation
    // begins to blend in, and the waits after it are timed from there.
    return (animator.Fading() ? animator.NextState() : animator.State()).Is(state);
  }
  void WaitToPlay(std::string_view state) {
    WaitUntil(state, [&] { return Plays(state); });
  }
  // Holds the keys for 0.6 seconds to reach full speed, then divides the straight distance covered
  // in 9 frames by their time: 0.6 units at 60 frames a second would give 0.6 / 0.15 = 4. With no
  // keys it measures whatever already moves the player, such as the joystick or a key held down
  // before.
  float SpeedWith(std::initializer_list<Key> keys) {
    for (const Key key : keys) KeyDown(key);
    Wait(0.6f);
    const Vec3 from = Here();
    RunFrames(9);
    const float speed = Distance(from, Here()) / (9 * Clock::FrameTime());
    for (const Key key : keys) KeyUp(key);
    return speed;
  }

  // Gives the camera's distance afterwards, as a share of the usual one.
  float ZoomBy(float notches) {
    Do(WheelEvent{notches});
    Wait(1.0f);
    return Distance(PlaceOf("Camera"), Here()) / Length(TheCamera::Get()->follow_offset);
  }
  // The source, when that is the sound which the channel is playing.
  static const SoundSource* Sounding(const std::string& channel, const std::string& sound) {
    // Gives nullptr when the channel is missing, silent or playing another clip, so callers may
    // test the result or go on to read the playing position from it.
    const SoundSource* source = TheAudio::Get()->GetChannel(channel);
    return source && source->Playing() && source->clip == Assets::Load<SoundClip>(sound) ? source : nullptr;
  }

  void PutOn(const std::string& id) {
    Give(id);
    UseItem(id, "Equip");
  }
};

TEST_F(Explorer, SetsOutAndLooksAround) {
  EXPECT_EQ(Health(), 100.0f);
  EXPECT_NEAR(Attribute(AttributeType::Heat), 25.0f, 0.5f);
  EXPECT_EQ(Main().size, 15);
  EXPECT_EQ(Carried("note") + Carried("map"), 2);
  EXPECT_EQ(TheAudio::Get()->GetMusicChannel("music")->volume, 0.4f);
  Shoot("first_morning");

  SkipTo({2.0f, 0.0f, -9.0f});
  EXPECT_NEAR(SpeedWith({Key::W}), 4.0f, 0.1f);
  EXPECT_TRUE(Plays("Walk"));
  // Two keys at once must not add up: unscaled, the diagonal would come to 4 * 1.41, about 5.7.
  EXPECT_NEAR(SpeedWith({Key::S, Key::D}), 4.0f, 0.1f);
  SkipTo(PlaceOf("Totem") + Vec3(-2.0f, 0.0f, 1.5f));
  EXPECT_NEAR(SpeedWith({Key::D}), 6.0f, 0.1f);

  SkipTo({0.0f, 0.0f, -7.0f});
  const Vec2 thumb = ScreenPoint({0.3f, 0.4f});
  Press(thumb);
  MoveTo(thumb + Vec2(0.08f * static_cast<float>(Screen::Size().y), 0.0f), 0.1f);
  EXPECT_NEAR(SpeedWith({}), 4.0f, 0.1f);
  Shoot("joystick");
  Lift();

  HoldKey(Key::E, 1.0f);
  EXPECT_NEAR(ZoomBy(1.0f), 0.5f, 0.01f);
  EXPECT_THAT(TheCamera::Get()->GetFacingFront(), IsNear(kRight, 0.05f));
  EXPECT_NEAR(ZoomBy(-3.0f), 2.0f, 0.01f);
  Shoot("zoomed_out");
  ZoomBy(3.0f);
  Do(MouseButtonEvent{MouseButton::Right, true});
  for (int nudge = 0; nudge < 8; ++nudge) Do(LockedMotionEvent{{-45.0f, 9.0f}});
  Wait(0.5f);
  EXPECT_FALSE(Input::CursorShown());
  Shoot("free_look");
}

TEST_F(Explorer, WalksUpTheRampButNotTheScreeAndFindsTheWayRoundAWall) {
  SkipTo({22.0f, 0.0f, 13.0f});
  HoldKey(Key::W, 2.5f);
  EXPECT_NEAR(Here().y, 3.0f, 0.1f);

  SkipTo({11.0f, 0.0f, 16.5f});
  HoldKey(Key::W, 2.0f);
  EXPECT_LT(Here().y, 1.0f);
  // Set down on the scree itself, the player does not count as standing, so the jump key must do
  // nothing. Two frames pass first, for the ground to be checked at the new place.
  Player().Owner().SetPosition({11.0f, 2.5f, 19.4f});
  RunFrames(2);
  TapKey(Key::LeftControl);
  EXPECT_FALSE(Player().IsGrounded() || Player().IsJumping());

  // Start and goal lie on opposite sides of the wall, 1.5 before it and 2.5 behind, so a straight
  // walk would be blocked and arriving proves that a way round was found.
  const Vec3 behind = PlaceOf("Wall") + kForward * 2.5f;
  SkipTo(PlaceOf("Wall") + kBack * 1.5f);
  TapWorld(behind);
  WaitToArrive();
  EXPECT_THAT(Here(), IsNear(behind, 0.35f));
}

TEST_F(Explorer, GathersWoodMakesAnAxeAndFellsATree) {
  TapThing(Named("Wood"));
  WaitToPlay("Take");
  Wait(0.3f);
  EXPECT_EQ(Carried("wood"), 0);
  Wait(0.25f);
  EXPECT_EQ(Carried("wood"), 5);
  Shoot("taking");

  Wait(1.0f);
  const Vec3 spot(0.5f, 0.0f, -3.0f);
  TapItem("wood");
  TapWorld(spot);
  WaitUntil("the drop", [&] { return OnGround("wood") == 5; });
  EXPECT_THAT(Here(), IsNear(spot, 0.4f));
  Wait(0.5f);
  TapKey(Key::Space);
  WaitUntil("the wood", [&] { return Carried("wood") == 5; });

  Craft("axe");
  // Walking off breaks the crafting. The 2.8 seconds spent here exceed the 2.7 in which the
  // undisturbed attempt below finishes, so the untouched wood shows a real break and not a slow
  // job.
  HoldKey(Key::S, 0.3f);
  Wait(2.5f);
  EXPECT_EQ(Carried("wood"), 5);
  Craft("axe");
  Wait(1.2f);
  EXPECT_TRUE(Plays("Craft"));
  Shoot("crafting");
  Wait(1.5f);
  EXPECT_EQ(Carried("wood"), 2);
  Tap("CraftButton");
  UseItem("axe", "Equip");

  SkipTo(PlaceOf("Tree") + kLeft * 3.5f);
  const Ref<Destructible> tree = Named("Tree").Find<Destructible>();
  const int whole = tree->hp;
  TapThing(Named("Tree"));
  WaitToPlay("Attack");
  // The blow lands between 0.55 and 0.75 seconds into the swing, not at its start, and the next
  // follows a little over 2 seconds after. Each takes 10 from the tree and one of the axe's 20
  // uses, so two blows leave 18 of 20, shown as 90%.
  Wait(0.55f);
  EXPECT_EQ(tree->hp, whole);
  EXPECT_THAT(Inventory().GetEquippedWeaponMesh()->Owner().Position(), IsNear(PlaceOf("GripR"), 0.001f));
  Shoot("chopping");
  Wait(0.2f);
  EXPECT_EQ(tree->hp, whole - 10);
  EXPECT_EQ(UsesLeft(EquipSlot::Hand), 19.0f);
  Wait(2.0f);
  EXPECT_EQ(tree->hp, whole - 10);
  Wait(0.2f);
  EXPECT_EQ(tree->hp, whole - 20);
  EXPECT_TRUE(Sees("90%"));
  WaitUntil("the fall", [&] { return !tree || tree->IsDead(); });
}

TEST_F(Explorer, MakesArrowsOnlyAtTheWorkbenchAndBuildsAFireToWarmAt) {
  Give("wood", 4);
  EXPECT_FALSE(Player().Crafting()->CanCraft(ItemNamed("arrow")));
  SkipTo(PlaceOf("Workbench") + kBack * 1.6f);
  // The arrows take one of the four pieces of wood, leaving exactly the three that the campfire
  // needs.
  Craft("arrow");
  EXPECT_EQ(Carried("arrow"), 3);

  SkipTo({1.0f, 0.0f, -9.5f});
  Craft("campfire");
  Wait(kRefresh);
  const Ref<Buildable> ghost = Player().Crafting()->GetCurrentBuildable();
  ASSERT_TRUE(ghost);
  const Vec3 spot(3.5f, 0.0f, -7.5f);
  // The press stays down from the good spot to the tree and back. The ghost is placed where the
  // finger lifts, so passing over the blocked place costs nothing.
  Press(PointAt(spot));
  MoveTo(PointAt(PlaceOf("Tree")), 0.6f);
  Wait(0.6f);
  EXPECT_FALSE(ghost->CheckIfCanBuild());
  Shoot("ghost_blocked");
  MoveTo(PointAt(spot), 0.3f);
  Lift();

  WaitToPlay("Craft");
  EXPECT_THAT(Here(), IsNear(spot, 2.0f));
  // The wood is paid at the end of the work: still 3 after 1.8 seconds, 0 by 2.3.
  Wait(1.8f);
  EXPECT_EQ(Carried("wood"), 3);
  Wait(0.5f);
  EXPECT_EQ(Carried("wood"), 0);
  EXPECT_TRUE(Plays("Build"));
  Shoot("built");

  const float before = Attribute(AttributeType::Heat);
  Wait(6.0f);
  EXPECT_NEAR(Attribute(AttributeType::Heat) - before, 1.0f, 0.05f);
}

TEST_F(Explorer, FreezesByTheCrystal) {
  SkipTo(PlaceOf("FrostCrystal") + kBack * 2.5f);
  // The waits fit a loss of one sixth a second: from 25, the 120 seconds to the first harm take 20
  // and leave 5. The cold edge appears about 90 seconds in, at roughly 10, well before any harm.
  Wait(87.0f);
  EXPECT_FALSE(Shows("Cold"));
  Wait(4.0f);
  EXPECT_TRUE(Shows("Cold"));
  Shoot("cold");
  Wait(26.0f);
  EXPECT_FALSE(Shows("Damage"));
  EXPECT_EQ(Health(), 100.0f);
  WaitUntil(
      "the first flash", [&] { return Shows("Damage"); }, 4.0f);
  Wait(15.0f);
  EXPECT_NEAR(Health(), 98.0f, 0.1f);
}

TEST_F(Explorer, KeepsWhatIsInABagWhereverTheBagGoes) {
  PutOn("bag");
  FillWithStones();
  TapThing(Named("Wood"));
  WaitUntil("the wood", [&] { return Inventory().BagData()->CountItem("wood") == 5; });
  Give("big_bag");
  Wait(1.5f);
  UseItem("big_bag", "Equip");
  EXPECT_EQ(Inventory().GetBestEquippedBag()->item_id, "bag");
  Shoot("bag");

  // Dropping a stone frees the slot into which the bag is later taken back. Moving away before the
  // bag is dropped keeps it, and not the stone, nearest for the pick-up key.
  UseItem("stone", "Drop");
  SkipTo({0.0f, 0.0f, -8.0f});
  UseItem("bag", "Drop");
  EXPECT_EQ(Carried("wood"), 0);
  TapKey(Key::Space);
  Wait(1.5f);
  UseItem("bag", "Equip");
  EXPECT_EQ(Carried("wood"), 5);
  EXPECT_EQ(Carried("big_bag"), 1);
}

TEST_F(Explorer, EatsDrinksAndSleeps) {
  Player().Attributes()->SetAttribute(AttributeType::Hunger, 50.0f);
  Player().Attributes()->SetAttribute(AttributeType::Health, 50.0f);
  Give("berry");
  Give("juice");
  UseItem("berry", "Eat");
  EXPECT_NEAR(Attribute(AttributeType::Hunger), 60.0f, 0.3f);
  UseItem("juice", "Drink");
  EXPECT_EQ(Carried("bottle"), 1);
  EXPECT_GT(Player().GetMoveSpeed(), 5.0f);

  SkipTo(PlaceOf("Bed") + Vec3(0.5f, 0.0f, -3.5f));
  TapThing(Named("Bed"));
  Choose("Sleep");
  const float hour = PlayerData::Get()->day_time;
  const float health = Health();
  // Asleep, 18.75 seconds make an hour on the clock and give back 20 health.
  Wait(18.75f);
  EXPECT_NEAR(PlayerData::Get()->day_time - hour, 1.0f, 0.01f);
  EXPECT_NEAR(Health() - health, 20.0f, 0.1f);
  Shoot("sleeping");
  HoldKey(Key::S, 0.2f);
  EXPECT_FALSE(Player().IsSleeping());
}

TEST_F(Explorer, JumpsClimbsAndRides) {
  TapKey(Key::LeftControl);
  Wait(0.5f);
  EXPECT_NEAR(Here().y, 2.9f, 0.3f);
  EXPECT_TRUE(Plays("Leap"));
  Shoot("jumping");
  Wait(1.2f);
  EXPECT_NEAR(Here().y, 0.0f, 0.02f);
  EXPECT_TRUE(Plays("Idle"));

  SkipTo(PlaceOf("Ladder") + kBack * 3.0f);
  TapThing(Named("Ladder"));
  WaitToPlay("Hang");
  // Climbing goes at 2 units a second: 0.75 seconds give 1.5. The 3 units down from the top thus
  // fit into the 2 seconds allowed for them later.
  HoldKey(Key::W, 0.75f);
  EXPECT_NEAR(Here().y, 1.5f, 0.1f);
  Shoot("climbing");
  // By touch alone, a tap on the ledge does the rest.
  TapWorld(PlaceOf("Ladder") + Vec3(-1.5f, 3.0f, 2.0f));
  WaitUntil("the top", [&] { return !Player().IsClimbing(); });
  Wait(0.5f);
  EXPECT_NEAR(Here().y, 3.0f, 0.05f);
  EXPECT_FALSE(Plays("Leap"));

  Wait(0.5f);
  TapWorld(PlaceOf("Ladder") + kUp * 2.9f);
  WaitUntil(
      "the top rung", [&] { return Player().IsClimbing(); }, 1.0f);
  Wait(0.5f);
  Shoot("top_rung");
  TapWorld(PlaceOf("Ladder") + Vec3(2.0f, 0.0f, -0.5f));
  WaitUntil(
      "the foot", [&] { return !Player().IsClimbing(); }, 2.0f);
  EXPECT_LT(Here().y, 0.15f);

  SkipTo(PlaceOf("Horse") + kBack * 3.0f);
  TapThing(Named("Horse"));
  Choose("Ride");
  Wait(0.5f);
  EXPECT_TRUE(Plays("Ride"));
  EXPECT_NEAR(SpeedWith({Key::D}), 5.0f, 0.3f);
  Shoot("riding");
  TapKey(Key::Space);
  Wait(0.6f);
  EXPECT_NEAR(Here().y, 0.0f, 0.05f);
  EXPECT_FALSE(Plays("Leap"));
  WaitToPlay("Idle");
}

TEST_F(Explorer, FishesFromTheBankAndGoesForASwim) {
  PutOn("rod");
  // The first round walks off and must catch nothing, though it lasts 1.5 + 0.2 + 2.5 = 4.2
  // seconds against 4 for the second, which waits and catches one. The flag is compared with the
  // count as 0 or 1, so the round without a catch has to come first.
  for (const bool waits : {false, true}) {
    SkipTo(PlaceOf("FishingSpot") + Vec3(-2.4f, 0.0f, -0.8f));
    TapThing(Named("FishingSpot"));
    Choose("Fish");
    Wait(1.5f);
    EXPECT_TRUE(Plays("Fish"));
    if (waits) Shoot("fishing");
    if (!waits) HoldKey(Key::S, 0.2f);
    Wait(2.5f);
    EXPECT_EQ(Carried("fish"), waits);
  }

  Wait(1.0f);
  KeyDown(Key::D);
  WaitToPlay("Swim");
  EXPECT_TRUE(Player().IsDoingAction());
  EXPECT_TRUE(Sounding("character", "world/splash"));
  Wait(0.4f);
  EXPECT_NEAR(SpeedWith({}), 2.0f, 0.1f);
  EXPECT_NEAR(PlaceOf("Figure").y - Here().y, -0.9f, 0.01f);
  Shoot("swimming");
  WaitUntil("the far bank", [&] { return !Player().IsSwimming(); });
}

TEST_F(Explorer, FreezesInAPauseAndComesBackAsSaved) {
  PutOn("hat");
  PutOn("vest");
  PutOn("sword");
  UseItem("map", "Drop");
  // The pause comes in mid-step, with the key still held, so a player or an arm that went on
  // moving would show. The hand is compared exactly because nothing may animate meanwhile.
  KeyDown(Key::S);
  Wait(0.5f);
  TapKey(Key::Escape);
  Wait(kRefresh);
  const Vec3 place = Here();
  const Vec3 hand = PlaceOf("GripR");
  const float hunger = Attribute(AttributeType::Hunger);
  Wait(kRefresh);
  EXPECT_EQ(PlaceOf("GripR"), hand);
  KeyUp(Key::S);
  TapText("Save");

  Relaunch();
  Start(kCamp);
  Wait(1.0f);
  EXPECT_THAT(Here(), IsNear(place, 0.05f));
  EXPECT_NEAR(Attribute(AttributeType::Hunger), hunger, 0.1f);
  EXPECT_EQ(Carried("map"), 0);
  EXPECT_EQ(Scenes::FindAll<EquipItem>().size(), 3u);
  ZoomBy(1.0f);
  Shoot("dressed");
}

TEST_F(Explorer, FacesTheWolfAndFalls) {
  PutOn("helmet");
  PutOn("bow");
  Give("arrow", 2);
  TapKey(Key::LeftShift);
  Wait(0.55f);
  EXPECT_TRUE(Plays("Shoot"));
  Shoot("drawing_the_bow");
  Wait(0.25f);
  EXPECT_EQ(Carried("arrow"), 1);
  EXPECT_NE(Scenes::Find<Projectile>(), nullptr);
  Wait(0.5f);

  SkipTo(PlaceOf("Wolf") + kRight * 3.5f);
  WaitToPlay("Hurt");
  // With the helmet on, a bite takes 7 and wears one of the helmet's uses. Health is later set to
  // exactly 7, so that the next bite is the last.
  EXPECT_EQ(Health(), 93.0f);
  EXPECT_EQ(UsesLeft(EquipSlot::Head), 19.0f);
  EXPECT_TRUE(Sounding("player", "world/hurt"));
  const Vec3 lens = PlaceOf("Camera");
  Wait(0.15f);
  EXPECT_GT(std::abs(PlaceOf("Camera").y - lens.y), 0.02f);
  Shoot("bitten");

  Player().Attributes()->SetAttribute(AttributeType::Health, 7.0f);
  WaitToPlay("Dead");
  const Vec3 fell_at = Here();
  // Keys pressed after death must neither move the player nor start the dying sound over: after
  // 0.4 seconds a sound left alone is past 0.3.
  HoldKey(Key::W, 0.4f);
  const SoundSource* lament = Sounding("player", "world/death");
  ASSERT_TRUE(lament);
  EXPECT_GT(lament->Position(), 0.3f) << "it has started again";
  HoldKey(Key::W, 1.2f);
  EXPECT_THAT(Here(), IsNear(fell_at, 0.05f));
  EXPECT_TRUE(Plays("Dead"));
  EXPECT_FALSE(Sees("Game over"));
  Shoot("fallen");
  WaitToSee("Game over", 1.0f);
}

// Every unit of every item is, at each moment, in an inventory or on the ground.
TEST_F(Explorer, NoShufflingOfItemsMakesOrLosesOne) {
  for (Item* lying : Item::GetAll()) lying->DestroyItem();
  InventoryData* chest = InventoryData::Get(InventoryType::Storage, "camp_chest");
  for (const char* id : {"bag", "big_bag", "axe", "bow", "hat", "helmet", "vest"}) Give(id);
  for (const char* id : {"wood", "stone", "berry"}) Give(id, 7);
  RunFrames();

  // Bags count only when they can be reached, so one that is shut inside itself is lost with all it holds.
  std::map<std::string, int> census;
  // Adds one stack and then whatever its bag holds, however deep bags lie in bags. It is a
  // std::function so that it can call itself.
  const std::function<void(const std::string&, int, const std::string&)> note = [&](auto& id, int units,
                                                                                    auto& uid) {
    census[id] += units;
    if (ItemNamed(id)->bag_size == 0) return;
    for (const auto& [slot, stack] : InventoryData::Get(InventoryType::Bag, uid)->items) {
      note(stack->item_id, stack->quantity, stack->uid);
    }
  };
  const auto count = [&] {
    for (const InventoryData* inventory : {&Main(), Player().EquipData(), chest}) {
      for (const auto& [slot, stack] : inventory->items) note(stack->item_id, stack->quantity, stack->uid);
    }
    for (const auto& [uid, record] : PlayerData::Get()->dropped_items)
      note(record.item_id, record.quantity, uid);
    // Hands the totals over and leaves the map empty, so the next count starts from zero.
    return std::exchange(census, {});
  };
  const auto at_first = count();

  RandomGenerator dice(7);
  const EquipSlot places[] = {EquipSlot::Hand, EquipSlot::Head, EquipSlot::Body, EquipSlot::Backpack};
  for (int step = 0; step < 3000; ++step) {
    std::vector<InventoryData*> open{&Main(), chest, Inventory().BagData()};
    std::erase(open, nullptr);
    InventoryData* from = dice.Pick(open);
    InventoryData* to = dice.Pick(open);
    const int slot = dice.Int(0, 8), other = dice.Int(0, 8);
    const EquipSlot place = dice.Pick(places);
    // The list is rebuilt in each step round that step's picks, which the moves hold by reference.
    // Taking up is listed twice, to be drawn as often as the two ways of dropping; otherwise
    // things would gather on the ground.
    const std::function<void()> moves[] = {
        [&] { Inventory().SwapItems(from, slot, to, other); },
        [&] { Inventory().CombineItems(from, slot, to, other); },
        [&] { Inventory().EquipItem(from, slot); },
        [&] { Inventory().UnequipItem(place); },
        [&] { Inventory().UnequipItemTo(to, place, other); },
        [&] { Inventory().DropItem(from, slot); },
        [&] { Inventory().DropItem(Player().EquipData(), static_cast<int>(place)); },
        [&] { Inventory().AutoTakeItem(Item::GetNearest(Here(), kInfinity)); },
        [&] { Inventory().AutoTakeItem(Item::GetNearest(Here(), kInfinity)); },
        [&] {
          // The moves change the inventories without telling the panel, and frames run only on
          // every 50th step, so the panel must be refreshed or the split would act on an outdated
          // cell.
          InventoryPanel::Get()->RefreshPanel();
          ItemSlot& cell = *InventoryPanel::Get()->GetSlotByIndex(slot);
          if (ActionSplit split; split.CanDoAction(Player(), cell)) split.DoAction(Player(), cell);
        },
    };
    dice.Pick(moves)();
    ASSERT_EQ(count(), at_first) << "step " << step;
    if (step % 50 == 0) RunFrames();
  }
}

}  // namespace
}  // namespace pipkin::Thornmere
