/*
 * Runs a plant's life from sowing through growth and fruit to harvest or death, with its state
 * kept in the saved game under its id. OnFrame adds game hours to two counters, and SlowUpdate
 * saves them and decides when a stage or a fruit is due. Growing replaces the object: GrowPlant
 * updates or adds a record, and Spawn builds the next stage from it. OnBuild gives a newly built
 * plant its record and id, and OnDeath takes the record away.
 */
#include "world/objects/plant.h"

#include "platform/audio/sound_clip.h"
#include "world/objects/buildable.h"
#include "world/objects/destructible.h"
#include "world/objects/item.h"
#include "world/objects/object_tools.h"
#include "world/objects/selectable.h"
#include "world/player/player_character.h"
#include "world/player/player_character_inventory.h"
#include "world/player/the_audio.h"

namespace pipkin::Thornmere {
namespace {

constexpr char kProgressTag[] = "progress";
constexpr char kFruitTag[] = "fruit";

constexpr float kSlowSeconds = 0.5f;
constexpr float kSlowJitter = 0.1f;
constexpr float kShortestGrowTime = 0.001f;
constexpr float kDryHours = 0.01f;

}  // namespace

Plant* Plant::Spawn(const std::string& uid, SceneObject* parent) {
  const SowedPlantData* record = PlayerData::Get()->GetSowedPlant(uid);
  PlantData* data = IsOfThisScene(record) ? PlantData::Get(record->plant_id) : nullptr;
  if (!data) return nullptr;
  Plant* made =
      Instantiate(*data, data->GetStagePrefab(record->growth_stage), record->pos, record->rot, uid, parent);
  // The record decides the stage, whatever the template has in its own field.
  if (made) made->growth_stage = record->growth_stage;
  return made;
}

Plant* Plant::CreateBuildMode(PlantData* data, const Vec3& pos, int stage) {
  Plant* made = data ? Instantiate(*data, data->GetStagePrefab(stage), pos) : nullptr;
  // A stage out of range, such as kFullyGrown, leaves the number that the template carries.
  if (made && stage >= 0 && stage < std::ssize(data->growth_stage_prefabs)) made->growth_stage = stage;
  return made;
}

Plant* Plant::Create(PlantData* data, const Vec3& pos, int stage) {
  const SceneObject* original = data ? data->GetStagePrefab(stage) : nullptr;
  return original ? Create(data, pos, original->Rotation(), stage) : nullptr;
}

Plant* Plant::Create(PlantData* data, const Vec3& pos, const Quat& rot, int stage) {
  Plant* made = CreateBuildMode(data, pos, stage);
  if (!made) return nullptr;
  made->Owner().SetRotation(rot);
  made->FinishBuild();
  return made;
}

SowedPlantData* Plant::SaveData() const { return PlayerData::Get()->GetSowedPlant(GetUID()); }

void Plant::OnCreate() {
  CraftableOf::OnCreate();
  if (selectable) selectable->onDestroy.Join(this, &Plant::OnDeath);
  if (buildable) buildable->onBuild.Join(this, &Plant::OnBuild);
  // At least 1, so a plant without stage templates is fully grown at stage 0 and never tries to
  // grow.
  if (data) nb_stages = std::max(static_cast<int>(data->growth_stage_prefabs.size()), 1);
}

void Plant::OnStart() {
  if (VanishIfRemoved()) return;
  const PlayerData& game = *PlayerData::Get();
  if (const std::string key = GetSubUID(kFruitTag); game.HasCustomInt(key))
    has_fruit = game.GetCustomInt(key) > 0;
  growth_progress = fruit_progress = game.GetCustomFloat(GetSubUID(kProgressTag));
  SetShown(fruit_model, has_fruit);
}

void Plant::OnFrame() {
  if (IsWorldPaused() || !IsBuilt()) return;
  const float hours = TheGame::Get()->HoursThisFrame();
  // With the default boost of 1 the rate is 2 while watered, so 3 hours count as 6 toward a
  // grow_time of 8.
  growth_progress += hours * boost_mult;
  fruit_progress += hours * boost_mult;
  if (HasWater()) {
    boost_timer -= hours;
    if (boost_timer <= kDryHours) boost_mult = 1.0f;
  }
  if (update_timer.Beats(kSlowSeconds, kSlowJitter)) SlowUpdate();
}

void Plant::SlowUpdate() {
  if (!IsFullyGrown() && grow_time > kShortestGrowTime) {
    SaveProgress(growth_progress);
    // Returns because this object has been replaced: going on could save fruit_progress over the
    // zero that GrowPlant has just stored for the next stage.
    if (growth_progress > grow_time) return GrowPlant();
  }
  if (!has_fruit && fruit) {
    SaveProgress(fruit_progress);
    if (fruit_progress > fruit_grow_time) return GrowFruit();
  }
  if (!HasWater() && TheGame::Get()->IsWeather(WeatherEffect::Rain)) Water();
}

void Plant::SaveProgress(float hours) { PlayerData::Get()->SetCustomFloat(GetSubUID(kProgressTag), hours); }

void Plant::GrowPlant() {
  if (!IsFullyGrown()) GrowPlant(growth_stage + 1);
}

void Plant::GrowPlant(int stage) {
  if (!data || stage < 0 || stage >= nb_stages || !data->GetStagePrefab(stage)) return;
  // One that has died or been replaced is still here until the frame ends, and must not have another heir.
  if (IsDead() || Owner().Doomed()) return;
  std::string uid = GetUID();
  // A plant with a record keeps its id and only its stage changes. One placed in the scene by its
  // author has no record yet, so it is marked as removed, lest it come back on loading, and goes
  // on under the new record's id.
  if (SaveData()) {
    PlayerData::Get()->GrowPlant(uid, stage);
  } else {
    MarkRemovedIfAuthored();
    uid = AddRecord(stage);
  }
  growth_progress = 0.0f;
  SaveProgress(0.0f);
  // Both objects may share an id until the frame ends, and a search by id takes the first match,
  // so the old one leaves before its heir arrives.
  roster.Leave(this);
  Spawn(uid);
  // Goes past Selectable::Destroy, whose onDestroy would run OnDeath and delete the record that
  // the next stage lives by.
  Owner().Destroy();
}

void Plant::SetFruit(bool present) {
  has_fruit = present;
  fruit_progress = 0.0f;
  SaveProgress(0.0f);
  PlayerData::Get()->SetCustomInt(GetSubUID(kFruitTag), present);
  SetShown(fruit_model, present);
}

void Plant::Water() {
  boost_mult = 1.0f + water_grow_boost;
  boost_timer = water_duration;
}

void Plant::Harvest(PlayerCharacter& character) {
  PlayerCharacterInventory* inventory = character.Inventory();
  if (!fruit || !has_fruit || !inventory->CanTakeItem(fruit, 1)) return;
  inventory->GainItem(fruit, 1, (fruit_model ? *fruit_model : Owner()).Position());
  // Has to come before Kill, since OnDeath drops a fruit if has_fruit is still set.
  RemoveFruit();
  if (death_on_harvest && destruct) destruct->Kill();
  TheAudio::SFX("plant", gather_audio, TheAudio::kEffectVolume);
  ShowEffect(gather_fx, Owner().Position());
}

void Plant::KillNoLoot() { destruct ? destruct->KillNoLoot() : Kill(); }

std::string Plant::AddRecord(int stage) {
  return PlayerData::Get()
      ->AddPlant(data->id, SceneNav::GetCurrentScene(), Owner().Position(), Owner().Rotation(), stage)
      ->uid;
}

void Plant::OnBuild() {
  if (data) SetUID(AddRecord(growth_stage));
}

void Plant::OnDeath() {
  CountKill();
  PlayerData::Get()->RemovePlant(GetUID());
  MarkRemovedIfAuthored();
  if (has_fruit) Item::Create(fruit, Owner().Position(), 1);
  // The new plant starts at stage 0 with a record of its own, as the old one is already gone.
  if (regrow_on_death) Create(data, Owner().Position(), Owner().Rotation(), 0);
}

}  // namespace pipkin::Thornmere
