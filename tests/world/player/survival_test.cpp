/*
 * Checks what wears a character down and what keeps it going: attributes that change by the hour,
 * warmth, sleep, fishing, and fights with weapons, armour and bonuses. Live() and Face() drop the
 * player's data before they enter a scene, so health and gear from an earlier case do not leak
 * into the next. Tests then pass game hours or seconds and compare figures that follow from the
 * YAML. In the fights the waits end just before or just after a blow is due, so a shift in timing
 * shows up as a wrong number of hit points.
 */
#include "world/core/object_actions.h"
#include "world/objects/destructible.h"
#include "world/objects/heat_source.h"
#include "world/objects/item_provider.h"
#include "world/objects/projectile.h"
#include "world/objects/selectable.h"
#include "world/player/player_character_combat.h"
#include "world/player/player_test.h"
#include "world/ui/world_gauges.h"

namespace pipkin::Thornmere {
namespace {

using AttributeType::Heat, AttributeType::Hunger;

class Vitals : public PlayerTest {
 protected:
  // The attributes are the entries of a YAML list without its brackets. The heat component is
  // added only when settings are given for it; "{}" asks for it with its defaults.
  void Live(const std::string& attributes, const std::string& objects = "", const std::string& heat = "") {
    PlayerData::Unload();
    Enter(objects, fmt::format("Player: {{PlayerCharacterAttribute: {{attributes: [{}]}}{}}}", attributes,
                               heat.empty() ? "" : ", PlayerCharacterHeat: " + heat));
  }
};

TEST_F(Vitals, WhatIsUsedUpSlowsAndHurtsUntilDeath) {
  Live(R"({type: Health, value_per_hour: 0},
          {type: Hunger, value_per_hour: -50, deplete_hp_loss: -20, deplete_move_mult: 0.5},
          {type: Thirst, start_value: 0, deplete_hp_loss: 0, deplete_move_mult: 0.5, deplete_attack_mult: 0})");
  PassHours(1.0f);
  EXPECT_NEAR(Value(Hunger), 50.0f, 0.1f);
  // Thirst is empty from the start, but its health loss is 0, so it does not count as draining
  // health. Its attack multiplier of 0 is raised to a floor of 0.01.
  EXPECT_FALSE(Player().Attributes()->IsDepletingHP());
  EXPECT_EQ(Player().Attributes()->GetAttackMult(), 0.01f);

  SaveAndReturn();
  EXPECT_NEAR(Value(Hunger), 50.0f, 0.1f);
  // Hunger stands at 50 and runs out after one of these two hours; the other costs 20 health,
  // leaving about 80. Hunger and thirst each halve the speed, so 4 becomes 1. Five more hours
  // would cost 100, more than is left.
  PassHours(2.0f);
  EXPECT_TRUE(Player().Attributes()->IsDepletingHP());
  EXPECT_EQ(Player().GetMoveSpeed(), 1.0f);
  EXPECT_NEAR(Health(), 78.0f, 3.0f);
  PassHours(5.0f);
  EXPECT_TRUE(Player().IsDead());
}

TEST_F(Vitals, AStoredValueOutOfRangeStartsAfresh) {
  Live(R"({type: Health, value_per_hour: 0, start_value: 80}, {type: Hunger, value_per_hour: 0},
          {type: Thirst, value_per_hour: 0})");
  // Health and hunger lie outside their range and go back to their starting values, here 80 and
  // 100. Thirst is low but valid and must be kept. That makes two log lines, one for each value
  // replaced.
  Player().Data()->attributes[AttributeType::Health] = -1e30f;
  Player().Data()->attributes[Hunger] = 150;
  Player().Data()->attributes[AttributeType::Thirst] = 0.5f;
  SaveAndReturn();
  RunFrames(3);
  EXPECT_FALSE(Player().IsDead());
  EXPECT_EQ(Health(), 80.0f);
  EXPECT_EQ(Value(Hunger), 100.0f);
  EXPECT_EQ(Value(AttributeType::Thirst), 0.5f);
  EXPECT_THAT(LogLines(), testing::Contains(testing::HasSubstr("out of range and starts afresh")).Times(2));
}

TEST_F(Vitals, FastHealingDoesNotUndoADeadlyBlow) {
  Live("{type: Health, value_per_hour: 500}");
  // The blow takes the whole 100. Healing at 500 an hour would lift health above zero within a
  // frame, so the death must not be missed because of it.
  Player().Combat()->TakeDamage(100);
  RunFrames();
  EXPECT_TRUE(Player().IsDead());
}

TEST_F(Vitals, BonusesAddUpFromClothesAurasAndFood) {
  Define("Items",
         "boots: {extends: world/Items/helmet, id: boots, equip_bonus: [{type: SpeedBoost, value: 1}]}");
  Enter(R"(
- {position: [4, 0, 0], BonusAura: {effect: {type: SpeedBoost, value: 0.25}}}
- {position: [6, 0, 0], BonusAura: {effect: {type: SpeedBoost, value: 8}}}
- {BonusAura: {effect: {type: HealthUp, value: 20}}}
)");
  Wear("boots");
  Give("tea");
  Player().Attributes()->SetAttribute(AttributeType::Health, 10.0f);
  Inventory().EatItem(0);
  // The boosts are summed before they multiply: 1 + 1 from the boots + 0.25 from the aura in reach
  // + 0.5 from the tea = 2.75. The aura of 8 at a distance of 6 is out of reach. The tea's hour
  // has passed by the second check, which leaves 2.25.
  EXPECT_EQ(Player().GetMoveSpeed(), 4.0f * 2.75f);
  PassHours(2.0f);
  EXPECT_EQ(Player().GetMoveSpeed(), 4.0f * 2.25f);
  // Health goes from 10 to 17 with the tea, and two hours of the aura at 20 an hour add 40.
  EXPECT_NEAR(Health(), 57.0f, 0.1f);
}

TEST_F(Vitals, HeatDriftsTowardItsSurroundingsAndColdHurts) {
  const struct {
    const char *heat, *source;
    float after_an_hour;
    bool hurt;
  } cases[] = {
      {"{}", "{heat: 200}", 50.0f, false},
      {"{cold_resist: 1}", "{heat: 200}", 50.0f, false},
      {"{}", "{heat: 200, enabled: false}", 25.0f, false},
      {"{}", "{heat: 200, heat_range: 2.9}", 25.0f, false},
      {"{}", "{heat: -50, heat_weight: 3}", 0.0f, true},
      {"{cold_resist: 1}", "{heat: -50, heat_weight: 3}", 12.5f, false},
      {"{cold_resist: -1}", "{heat: -50}", 25.0f, false},
      {"{global_heat_weight: 0}", "{heat_weight: 0}", 25.0f, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("{} {}", c.heat, c.source));
    Live(
        "{type: Health, value_per_hour: 0}, {type: Heat, start_value: 25, value_per_hour: 0, "
        "deplete_hp_loss: 0}",
        fmt::format("- {{position: [3, 0, 0], HeatSource: {}}}", c.source), c.heat);
    PassHours(1.0f);
    EXPECT_NEAR(Value(Heat), c.after_an_hour, 0.1f);
    EXPECT_EQ(Health() < 100.0f, c.hurt);
    EXPECT_EQ(PlayerCharacterHeat::Get()->IsCold(), c.hurt);
  }
}

using Actions = PlayerTest;

TEST_F(Actions, OnlyOneRunsAndOnlyThoseWithABarCanBeBrokenOff) {
  Enter("", "Managers: {TheData: {assets: {action_progress: test/bar}}}");
  std::string done;
  Player().TriggerAction(0.5f, [&] { done += "first"; });
  // The first action is still running, so this one is turned down and its callback must never be
  // called. Walking does not break off an action without a bar; the key is held for 0.4 seconds
  // and the character stays where it is.
  Player().TriggerProgressAction(0.2f, [&] { done += "ignored"; });
  HoldKey(Key::W, 0.4f);
  EXPECT_THAT(Here(), IsNear(kZero, 0.01f));
  Wait(0.2f);

  Player().TriggerProgressAction(0.5f, [&] { done += "broken off"; });
  EXPECT_NE(Player().Owner().FindInChildren<ActionProgress>(), nullptr);
  // An action with a bar ends at the first step. The bar goes with it, and the callback stays
  // silent even after the time it would have needed.
  HoldKey(Key::W, 0.1f);
  EXPECT_EQ(Player().Owner().FindInChildren<ActionProgress>(), nullptr);
  Wait(1.0f);
  EXPECT_EQ(done, "first");
}

TEST_F(Actions, SleepHurriesTheClockAndHealsUntilSomethingWakesTheSleeper) {
  Enter();
  ActionSleep bed;
  // At 20 health an hour, the 2 points gained below stand for a tenth of a game hour slept in
  // 1.875 seconds.
  bed.sleep_hp_hour = 20.0f;
  Give("tea");
  const std::function<void()> wakers[] = {
      [&] { HoldKey(Key::W, 0.2f); }, [&] { Player().Combat()->TakeDamage(1); },
      [&] { Inventory().EatItem(0); }, [&] { Player().TriggerAction(0.1f); },
      // Last, since the dead stay dead.
      [&] { Player().Kill(); }};
  for (const auto& wake : wakers) {
    // Set back to 50 for each waker, since the rounds before have healed, hurt or fed the sleeper.
    // The bed is declared outside the loop and so outlives each sleep that points to it.
    Player().Attributes()->SetAttribute(AttributeType::Health, 50.0f);
    Player().Sleep(&bed);
    Wait(1.875f);
    EXPECT_NEAR(Health(), 52.0f, 0.1f);
    wake();
    Wait(0.6f);
    EXPECT_FALSE(Player().IsSleeping());
    EXPECT_EQ(TheGame::Get()->speed_multiplier, 1.0f);
  }
}

TEST_F(Actions, AFishIsCaughtOnlyByWaitingAtASpotThatStillHasOne) {
  const struct {
    const char* what;
    std::function<void(ItemProvider&)> meanwhile;
    int caught;
  } cases[] = {
      {"waiting", [](ItemProvider&) {}, 1},
      {"walking off", [&](ItemProvider&) { HoldKey(Key::W, 0.2f); }, 0},
      {"casting again", [&](ItemProvider& spot) { Player().FishItem(&spot, 1); }, 1},
      {"fished out", [](ItemProvider& spot) { spot.RemoveItem(); }, 0},
      {"gone", [](ItemProvider& spot) { spot.Owner().Destroy(); }, 0},
  };
  for (const auto& c : cases) {
    PlayerData::Unload();
    Enter("- {name: Spot, Selectable: {}, ItemProvider: {items: [world/Items/wood], item_max: 1}}");
    Player().FishItem(&Get<ItemProvider>("Spot"), 1);
    Wait(1.0f);
    c.meanwhile(Get<ItemProvider>("Spot"));
    // At 3.6 seconds after the cast nothing may be caught yet; the fish is due before 5.1. Casting
    // twice still yields a single fish, and a spot that has been emptied or destroyed in the
    // meantime yields none.
    Wait(2.6f);
    EXPECT_EQ(Carries("wood"), 0) << c.what;
    Wait(1.5f);
    EXPECT_EQ(Carries("wood"), c.caught) << c.what;
    EXPECT_FALSE(Player().IsFishing()) << c.what;
  }

  Enter("- {name: Spot, Selectable: {}, ItemProvider: {}}");
  // A character busy with another action cannot begin to fish.
  Player().TriggerAction(1.0f);
  Player().FishItem(&Get<ItemProvider>("Spot"), 1);
  EXPECT_FALSE(Player().IsFishing());
}

class Fighting : public PlayerTest {
 protected:
  Fighting() {
    // The bow gives up the axe's group, so it would not pass for an axe where one is required, but
    // it keeps the axe's durability. The dud counts as an arrow yet has no projectile to fire. The
    // claws strike twice per attack, 0.2 seconds apart.
    Define("Items", R"(
bow: {extends: world/Items/axe, id: bow, groups: [], weapon_type: WeaponRanged, range: 8, damage: 7,
      projectile_group: world/groups/arrows}
arrow: {extends: world/Items/wood, id: arrow, groups: [world/groups/arrows], projectile_prefab: test/shot}
dud: {extends: world/Items/wood, id: dud, groups: [world/groups/arrows]}
claws: {extends: world/Items/axe, id: claws, strike_per_attack: 2, strike_interval: 0.2, attack_anim_speed: 2,
        equipped_prefab: test/claws}
)");
    AddTemplates("claws: {EquipItem: {override_timing: true, attack_windup: 0.4}}");
  }

  // The target's near face is at z = 4.5, out of reach of a melee weapon from the start. The
  // reference belongs to the scene just entered and must not be used after the next call.
  Destructible& Face(const std::string& fields, const std::string& others = "") {
    PlayerData::Unload();
    Enter(fmt::format(R"(
- name: Target
  position: [0, 0, 5]
  Selectable: {{}}
  BoxCollider: {{centre: [0, 1, 0], size: [1, 2, 1]}}
  Destructible: {{shake_on_hit: false, hit_range: 0.5, {}}}
{})",
                      fields, others),
          "Player: {children: [{position: [0, 1, 0], EquipAttach: {slot: Hand}}]}");
    return Get<Destructible>("Target");
  }
  PlayerCharacterCombat& Combat() const { return *Player().Combat(); }
};

TEST_F(Fighting, WhoMayBeAttackedAndWhomATapAttacks) {
  const struct {
    const char* fields;
    bool axe, usable, may, on_tap;
  } cases[] = {
      {"attack_group: Neutral", false, false, true, true},
      {"attack_group: Neutral", false, true, true, false},
      {"attack_group: Enemy", false, true, true, true},
      {"attack_group: Ally", true, false, false, false},
      {"attack_group: CantAttack", true, false, false, false},
      {"required_item: world/groups/axes", false, false, false, false},
      {"required_item: world/groups/axes, attack_group: Ally", true, true, true, true},
  };
  for (const auto& c : cases) {
    Destructible& target = Face(c.fields);
    if (c.axe) Wear("axe");
    if (c.usable) target.GetSelectable()->onUse.Join(nullptr, [](PlayerCharacter&) {});
    EXPECT_EQ(Combat().CanAttack(&target), c.may) << c.fields;
    EXPECT_EQ(Combat().CanAutoAttack(&target), c.on_tap) << c.fields;
  }
}

TEST_F(Fighting, WalksUpAndSwingsUntilTheTargetFalls) {
  // A Ref turns false once its object is destroyed, which is how the fall of the target is seen at
  // the end.
  const Ref<Destructible> target = &Face("hp: 30");
  Wear("axe");
  // The key alone does not send the character walking to a target out of reach; the click below
  // does.
  TapKey(Key::LeftShift);
  EXPECT_FALSE(Player().IsAutoMove());

  Player().OnClickObject(target->GetSelectable(), kZero);
  ASSERT_TRUE(RunUntil([&] { return Combat().IsAttacking(); }));
  Wait(0.65f);
  EXPECT_EQ(target->hp, 30);
  Wait(0.1f);
  EXPECT_EQ(target->hp, 20);
  Wait(2.05f);
  EXPECT_EQ(target->hp, 20);
  Wait(0.15f);
  EXPECT_EQ(target->hp, 10);
  Wait(5.0f);
  EXPECT_FALSE(target);
  // 30 hit points at 10 a blow take three blows, and 20 - 3 = 17, so the key press at the start
  // cost no use.
  EXPECT_EQ(UsesLeft(EquipSlot::Hand), 17.0f);
  EXPECT_TRUE(Player().IsMovementEnabled());
}

TEST_F(Fighting, AWeaponBringsItsOwnTimingAndStrikesButWearsOnce) {
  Destructible& target = Face("", "- {BonusAura: {effect: {type: AttackBoost, value: 0.25}, range: 9}}");
  Player().Owner().SetPosition(kForward * 3.5f);
  Wear("claws");
  RunFrames();
  Combat().DoAttack(&target);
  // The claws' own windup of 0.4 is halved by the double animation speed, so the first strike
  // lands at about 0.2 seconds. A boost of 0.25 makes 10 damage 12.5, counted as 12: 88 after one
  // strike and 76 after two. Both strikes together wear the claws by one use.
  Wait(0.25f);
  EXPECT_EQ(target.hp, 88);
  Wait(1.0f);
  EXPECT_EQ(target.hp, 76);
  EXPECT_EQ(UsesLeft(EquipSlot::Hand), 19.0f);

  // Cancelled before the windup is over, so no strike lands.
  Combat().DoAttack(&target);
  Combat().CancelAttack();
  EXPECT_FALSE(Player().IsDoingAction());
  Wait(1.0f);
  EXPECT_EQ(target.hp, 76);

  Combat().DoAttack(&target);
  // The target vanishes in the middle of the attack, which must still come to an end and free the
  // character.
  target.Owner().Destroy();
  Wait(1.0f);
  EXPECT_FALSE(Combat().IsAttacking());
}

TEST_F(Fighting, ABowSpendsAnArrowFromTheMainInventoryOnEachShot) {
  Destructible& target = Face("attack_melee_only: false");
  Wear("bow");
  Wear("pouch");
  Inventory().GainItem(Inventory().BagData(), ItemNamed("arrow"), 1);
  // The only arrow is in the pouch, where the bow does not look for it, so the range is that of
  // bare hands.
  EXPECT_EQ(Combat().GetAttackRange(&target), Combat().attack_range);

  Give("arrow", 2);
  Combat().DoAttack(&target);
  Wait(1.5f);
  TapKey(Key::LeftShift);
  Wait(1.5f);
  // Two shots at 7 take 14 and use up both arrows of the main inventory. The one still counted
  // below is the arrow in the pouch.
  EXPECT_EQ(target.hp, 86);
  EXPECT_EQ(Carries("arrow"), 1);

  Give("dud");
  TapKey(Key::LeftShift);
  Wait(1.5f);
  // With only the dud left in the main inventory nothing is fired, and the dud is not spent
  // either.
  EXPECT_EQ(Carries("dud"), 1);
  EXPECT_EQ(Scenes::Find<Projectile>(), nullptr);
}

TEST_F(Fighting, InFreeLookAShotGoesWhereTheCameraLooks) {
  Enter("", "Camera: {rotation: [10, 90, 0], TheCamera: {freelook_mode: Always, follow_offset: [-5, 3, 0]}}");
  Wear("bow");
  Give("arrow");
  RunFrames();
  TapKey(Key::LeftShift);
  // The shot is caught as soon as it exists, while its direction can still be read. It keeps the
  // camera's downward tilt, whereas the character only turns level to the right.
  ASSERT_TRUE(RunUntil([] { return Scenes::Find<Projectile>() != nullptr; }));
  EXPECT_THAT(Player().GetFacing(), IsNear(kRight, 0.01f));
  EXPECT_THAT(Scenes::Find<Projectile>()->dir, IsNear(Named("Camera").Forward(), 0.01f));
}

TEST_F(Fighting, ArmourAndBonusesSoftenAHit) {
  const struct {
    int armor;
    const char* bonus;
    int damage;
    float lost;
  } cases[] = {
      {0, "None", 10, 7},
      {7, "None", 3, 1},
      {7, "ArmorBoost, value: 0.25", 20, 8},
      {-3, "Invulnerable, value: 0.4", 10, 6},
      {0, "Invulnerable, value: 0.6", 50, 0},
  };
  for (const auto& c : cases) {
    Face("", fmt::format("- {{BonusAura: {{effect: {{type: {}}}}}}}", c.bonus));
    Wear("helmet");
    Wear("axe");
    Combat().base_armor = c.armor;
    Combat().TakeDamage(c.damage);
    EXPECT_EQ(100.0f - Health(), c.lost) << c.bonus;
    EXPECT_EQ(UsesLeft(EquipSlot::Head), c.lost > 0 ? 19.0f : 20.0f);
    EXPECT_EQ(UsesLeft(EquipSlot::Hand), 20.0f);
  }
}

TEST_F(Fighting, TheDeadDieOnceAndFeelAndDoNothing) {
  Enter();
  int deaths = 0;
  Combat().onDeath.Join(nullptr, [&] { ++deaths; });
  KeyDown(Key::W);
  Wait(0.3f);
  Player().Kill();
  Player().Kill();
  Combat().TakeDamage(10);
  const Vec3 fell_at = Here();
  Wait(0.5f);
  EXPECT_EQ(deaths, 1);
  // Kill() does not empty the health value, so it still reads 100 and shows that the hit after
  // death took nothing off it. W is held throughout, yet the body stays where it fell.
  EXPECT_EQ(Health(), 100.0f);
  EXPECT_THAT(Here(), IsNear(fell_at, 0.001f));
}

}  // namespace
}  // namespace pipkin::Thornmere
