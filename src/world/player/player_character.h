#pragma once

#include "platform/scene/event.h"
#include "platform/scene/layers.h"
#include "platform/scene/roster.h"

namespace pipkin {
class Body;
class CapsuleCollider;
}  // namespace pipkin

namespace pipkin::Thornmere {

class ActionSleep;
class AnimalRide;
class Destructible;
class GroupData;
class InventoryData;
class ItemProvider;
class PlayerCharacterAnim;
class PlayerCharacterAttribute;
class PlayerCharacterClimb;
class PlayerCharacterCombat;
class PlayerCharacterCraft;
class PlayerCharacterData;
class PlayerCharacterInventory;
class PlayerCharacterJump;
class PlayerCharacterRide;
class PlayerCharacterSwim;
class PlayerControls;
class Selectable;

// The figure that a player steers or sends somewhere with a tap. It walks, uses what it was sent to, and is
// busy with at most one action at a time. All else is done by its companions on the same object.
//
// The object has its origin at the feet, a Body without gravity, a CapsuleCollider and the attribute, combat,
// craft and inventory companions. The other companions may be missing.
class PlayerCharacter : public Component {
 public:
  // Ahead of its companions, so that the press which ends a ride or a climb does not also start the next.
  static constexpr HookOrder kHookOrder{.create = -1, .frame = -1};
  static constexpr int kNoPlayer = -1;
  static constexpr float kAnyRange = 999.0f;

  static PlayerCharacter* Get(int player_id = 0);
  // The one with the lowest number. Once that is destroyed there is none until another is created.
  static PlayerCharacter* GetFirst() { return player_first; }
  static std::vector<PlayerCharacter*> GetAll() { return players_list.All(); }
  static PlayerCharacter* GetNearest(const Vec3& pos, float range = kAnyRange);

  int player_id = 0;
  float move_speed = 4.0f;
  float move_accel = 8.0f;      // The share of the way to the wanted velocity that it makes up in a second.
  float rotate_speed = 180.0f;  // Degrees a second.
  float fall_speed = 20.0f;
  float fall_gravity = 40.0f;
  float slope_angle_max = 45.0f;
  // Above this share of its speed it counts as moving. Twice this, as a distance, is near enough to a spot.
  float moving_threshold = 0.15f;
  float ground_detect_dist = 0.1f;
  LayerMask ground_layer = LayerMask::All();
  bool use_navmesh = false;  // Otherwise it heads straight for where it is sent.
  SERIALISED(player_id, move_speed, move_accel, rotate_speed, fall_speed, fall_gravity, slope_angle_max,
             moving_threshold, ground_detect_dist, ground_layer, use_navmesh);

  Event<const std::string& /*anim*/, float /*duration*/> onTriggerAnim;

  PlayerCharacterAttribute* Attributes() const { return character_attr; }
  PlayerCharacterCombat* Combat() const { return character_combat; }
  PlayerCharacterCraft* Crafting() const { return character_craft; }
  PlayerCharacterInventory* Inventory() const { return character_inventory; }
  // These may be null.
  PlayerCharacterJump* Jumping() const { return character_jump; }
  PlayerCharacterSwim* Swimming() const { return character_swim; }
  PlayerCharacterClimb* Climbing() const { return character_climb; }
  PlayerCharacterRide* Riding() const { return character_ride; }
  PlayerCharacterAnim* Animation() const { return character_anim; }

  // This player's part of the saved game.
  PlayerCharacterData* Data() const;
  PlayerCharacterData* SaveData() const { return Data(); }
  InventoryData* GetInventoryData() const;
  InventoryData* EquipData() const;
  // Without controls of its own number, ones on which nothing is ever pressed.
  const PlayerControls& Controls() const;

  // Its mount's, while it rides.
  Vec3 GetPosition() const;
  Vec3 GetMove() const { return move; }
  // As a share of its speed, no longer than 1.
  Vec3 GetMoveNormalized() const;
  float GetMoveSpeed() const;
  // Level; the body follows at `rotate_speed`.
  Vec3 GetFacing() const { return facing; }
  Vec3 GetColliderCenter() const;
  // From the centre to as far below the feet as it feels for ground.
  float GetColliderHeightRadius() const;
  float GetColliderRadius() const;

  bool IsMoving() const;
  bool IsGrounded() const { return is_grounded; }
  bool IsFronted() const { return is_fronted; }
  bool IsControlsEnabled() const;
  bool IsMovementEnabled() const;
  bool IsDead() const;
  // False while the game is paused and once it is dead.
  bool IsLive() const;
  bool IsRiding() const;
  bool IsSwimming() const;
  bool IsClimbing() const;
  bool IsJumping() const;
  // Within reach of the nearest object of the group.
  bool IsNearGroup(const GroupData* group) const;

  // A walk ends on arrival, when the player steers, and when it has got stuck.
  void MoveTo(const Vec3& pos);
  // For a goal that keeps moving: no path is sought and the walk's time runs on.
  void UpdateMoveTo(const Vec3& pos);
  // Walks up to the object and uses it. `pos` is where it was tapped.
  void InteractWith(Selectable* selectable, const Vec3& pos);
  void InteractWithNearest();
  // Walks up to the target and attacks it for as long as it can.
  void Attack(Destructible* target);
  void AttackNearest();
  void AttackRanged();
  // The first also halts at once.
  void StopMove();
  void StopAutoMove();
  // A paused walk remembers the object it was heading for.
  void PauseAutoMove() { auto_move = false; }
  void ResumeAutoMove();

  bool IsAutoMove() const { return auto_move; }
  // The object that the walk follows when it moves, or null.
  SceneObject* GetAutoTarget() const;
  Vec3 GetAutoMoveTarget() const { return auto_move_target; }
  Selectable* GetAutoSelectTarget() const { return auto_move_select; }
  Destructible* GetAutoAttackTarget() const { return auto_move_attack; }
  InventoryData* GetAutoDropInventory() const;

  void FaceTorward(const Vec3& pos);
  void SetFallVect(const Vec3& fall) { fall_vect = fall; }
  void EnableControls() { controls_enabled = true; }
  void DisableControls();
  void EnableMovement() { movement_enabled = true; }
  void DisableMovement();
  void EnableCollider();
  void DisableCollider();
  void Kill();

  // It stands still for `duration` seconds and then calls back. Both are ignored while it is busy. Only the
  // second can be broken off by the player, and shows how far it has got.
  void TriggerAction(float duration, std::function<void()> callback = {});
  void TriggerProgressAction(float duration, std::function<void()> callback = {});
  // Without calling back.
  void CancelAction();
  // For companions that keep it busy for as long as they see fit.
  void SetDoingAction(bool action);
  bool IsDoingAction() const { return is_action; }
  void TriggerAnim(const std::string& anim, const Vec3& face_at, float duration = 0.0f);
  // A bar over its head that fills in `duration` seconds and then removes itself. Null when that is too short
  // to be seen.
  SceneObject* ShowProgress(float duration);

  // The game's clock runs fast until it moves or acts.
  void Sleep(ActionSleep* target);
  void StopSleep();
  bool IsSleeping() const { return is_sleep; }
  ActionSleep* GetSleepTarget() const { return sleep_target; }

  // Takes one from the source and gains `quantity`, unless it walks off first.
  void FishItem(ItemProvider* source, int quantity);
  bool IsFishing() const { return is_fishing; }

  void OnClickFloor(const Vec3& pos);
  void OnClickObject(Selectable* selectable, const Vec3& pos);
  void OnMouseRelease(const Vec3& pos);

  // The parts that its rules take for granted. Jumping, swimming, climbing and riding are the template's
  // choice.
  std::string_view MissingNeed() const override;
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnPhysicsStep() override;

 private:
  void OnPause(bool paused);
  void ReadButtons();
  AnimalRide* Mount() const;

  void CalculateNavmesh();
  void FollowWalk();
  void CheckArrival();
  void CheckStuck();
  void YieldToSteering();

  void DetectGrounded();
  void DetectFronted();
  Vec3 WantedVelocity();
  Vec3 WalkingVelocity() const;
  Vec3 SteeredVelocity() const;
  Vec3 WantedFacing() const;

  void BreakOffAction();
  Routine RunAction(float duration, std::function<void()> callback);
  Routine RunFishing(Ref<ItemProvider> source, int quantity);

  static inline Roster<PlayerCharacter> players_list;
  static inline Ref<PlayerCharacter> player_first;

  Ref<Body> rigid;
  Ref<CapsuleCollider> collide;
  Ref<PlayerCharacterAttribute> character_attr;
  Ref<PlayerCharacterCombat> character_combat;
  Ref<PlayerCharacterCraft> character_craft;
  Ref<PlayerCharacterInventory> character_inventory;
  Ref<PlayerCharacterJump> character_jump;
  Ref<PlayerCharacterSwim> character_swim;
  Ref<PlayerCharacterClimb> character_climb;
  Ref<PlayerCharacterRide> character_ride;
  Ref<PlayerCharacterAnim> character_anim;

  Vec3 move;
  Vec3 facing;
  Vec3 move_average;  // How far it really gets in a physics step.
  Vec3 prev_pos;
  Vec3 fall_vect;  // Kept on the ground: the next fall starts as the last one ended.
  Vec3 ground_normal = kUp;
  bool controls_enabled = true;
  bool movement_enabled = true;
  bool is_grounded = false;
  bool is_fronted = false;

  bool auto_move = false;
  Vec3 auto_move_target;
  Vec3 auto_move_target_next;  // The corner of the path that it heads for now.
  Ref<Selectable> auto_move_select;
  Ref<Destructible> auto_move_attack;
  // The slot to empty on arrival, and the key of its inventory.
  int auto_move_drop = -1;
  std::string auto_move_drop_inventory;
  float auto_move_timer = 0.0f;
  std::vector<Vec3> nav_paths;
  size_t path_index = 0;
  bool calculating_path = false;
  bool path_found = false;

  bool is_action = false;
  bool can_cancel_action = false;
  RoutineHandle action_routine;
  Ref<SceneObject> action_progress;
  bool is_sleep = false;
  Ref<ActionSleep> sleep_target;
  bool is_fishing = false;
};

// What a PlayerCharacter's companions share: the character on their object.
class PlayerCompanion : public Component {
 public:
  PlayerCharacter* GetCharacter() const { return character; }

  void OnCreate() override { character = Sibling<PlayerCharacter>(); }
  std::string_view MissingNeed() const override {
    return Sibling<PlayerCharacter>() ? std::string_view() : "a PlayerCharacter beside it";
  }

 protected:
  Ref<PlayerCharacter> character;
};

}  // namespace pipkin::Thornmere
