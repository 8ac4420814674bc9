/*
 * Gives a creature its place in the world and in the saved game. The factories instantiate its
 * prefab with or without a record; OnCreate then collects its parts and joins the events, and
 * OnStart restores a saved pose. OnFrame refreshes the probes, stores the pose, and only then
 * advances orders, strikes and avoidance, which read what the probes found.
 */
#include "world/creatures/character.h"

#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "world/objects/buildable.h"
#include "world/objects/destructible.h"
#include "world/objects/object_tools.h"
#include "world/objects/selectable.h"

namespace pipkin::Thornmere {
namespace {

constexpr float kProbeJitter = 0.02f;

}  // namespace

Character* Character::Spawn(const std::string& uid, SceneObject* parent) {
  const TrainedCharacterData* record = PlayerData::Get()->GetCharacter(uid);
  CharacterData* data = IsOfThisScene(record) ? CharacterData::Get(record->character_id) : nullptr;
  // The new creature takes over the record's uid, so it continues that record instead of adding a
  // second.
  return data ? Instantiate(*data, data->character_prefab, record->pos, record->rot, uid, parent) : nullptr;
}

Character* Character::CreateBuildMode(CharacterData* data, const Vec3& pos) {
  // No record yet: OnBuild adds one, with the pose it has by then.
  return data ? Instantiate(*data, data->character_prefab, pos) : nullptr;
}

Character* Character::Create(CharacterData* data, const Vec3& pos) { return Create(data, pos, FacingBack()); }

Character* Character::Create(CharacterData* data, const Vec3& pos, const Quat& rot) {
  Character* made = data ? Instantiate(*data, data->character_prefab, pos, rot) : nullptr;
  // The record comes after the instance because AddRecord reads the pose from the owner and the
  // scene from current_scene, which OnCreate sets.
  if (made) made->AddRecord();
  return made;
}

TrainedCharacterData* Character::SaveData() const { return PlayerData::Get()->GetCharacter(GetUID()); }

void Character::AddRecord() {
  if (!data) return;
  SetUID(
      PlayerData::Get()->AddCharacter(data->id, current_scene, Owner().Position(), Owner().Rotation())->uid);
}

void Character::Adopt() {
  if (SaveData() || !data) return;
  // Must precede AddRecord, which replaces the uid that this entry is filed under.
  PlayerData::Get()->RemoveObject(GetUID());
  AddRecord();
}

void Character::OnCreate() {
  CraftableOf::OnCreate();
  rigid = Sibling<Body>();
  colliders = RefsTo(Owner().FindAllInChildren<Collider>());
  current_scene = SceneNav::GetCurrentScene();
  avoid_side = Random().Float() < 0.5f ? 1.0f : -1.0f;
  use_navmesh = use_navmesh && move_enabled;
  facing = Owner().Forward();
  // All start where it stands; left at the origin, they would give it a false destination and a
  // false first step in DetectStuck.
  move_target = move_target_avoid = prev_pos = Owner().Position();
  MeasureBounds();

  if (destruct) {
    destruct->onDamaged.Join(this, &Character::OnDamaged);
    destruct->onDeath.Join(this, &Character::OnDeath);
  }
  // Being picked up is no death, but it must not come back either.
  if (selectable) selectable->onDestroy.Join(this, &Character::Forget);
  if (buildable) buildable->onBuild.Join(this, &Character::OnBuild);
}

void Character::OnStart() {
  if (VanishIfRemoved()) return;
  if (const SceneObjectData* pose = PlayerData::Get()->GetSceneObject(GetUID()); IsOfThisScene(pose)) {
    Owner().SetPose(pose->pos, pose->rot);
    // Without this, OnPhysicsStep would turn it back to the heading it had before the pose was
    // restored.
    facing = Owner().Forward();
  }
  DetectGrounded();
}

void Character::OnFrame() {
  if (IsWorldPaused() || !IsBuilt()) return;
  const float seconds = Clock::FrameTime();
  attack_timer += seconds;
  move_timer += seconds;
  navmesh_timer += seconds;
  if (ground_refesh_timer.Beats(ground_refresh_rate, kProbeJitter)) {
    DetectGrounded();
    DetectFronted();
  }
  PlayerData::Get()->SetCharacterPosition(GetUID(), current_scene, Owner().Position(), Owner().Rotation());

  // With a target, arrival is judged in UpdateFollowEscape instead, by follow or attack distance.
  if (is_moving && !target && HasReachedMoveTarget()) Stop();
  UpdateFollowEscape();
  UpdateAttacking();
  CalculateAvoidObstacle();
}

void Character::OnBuild() {
  facing = Owner().Forward();
  AddRecord();
}

void Character::OnDeath() {
  Stop();
  moving = kZero;
  if (rigid) rigid->kinematic = true;
  SetAllEnabled(colliders, false);
  // Listeners hear of the death once it has halted and while its record still exists, since Forget
  // comes last.
  onDeath.Raise();
  CountKill();
  Forget();
}

void Character::Forget() {
  PlayerData::Get()->RemoveCharacter(GetUID());
  MarkRemovedIfAuthored();
}

}  // namespace pipkin::Thornmere
