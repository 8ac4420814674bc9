#pragma once

#include "world/objects/craftable.h"
#include "world/objects/slow_pulse.h"

namespace pipkin::Thornmere {

struct SowedPlantData;

// Grows through stages and bears one fruit at a time. Each stage is a template of its own, which names the
// plant's `data` and its `growth_stage`: to grow is to be replaced by the next. Times are in game hours.
class Plant : public CraftableOf<Plant, PlantData> {
 public:
  static constexpr int kFullyGrown = -1;

  int growth_stage = 0;
  float grow_time = 8.0f;         // For each stage.
  float water_grow_boost = 1.0f;  // Added to the rate of growth while it is watered.
  float water_duration = 4.0f;
  bool regrow_on_death = false;
  Ref<ItemData> fruit;
  float fruit_grow_time = 0.0f;
  Ref<SceneObject> fruit_model;
  bool death_on_harvest = false;
  Ref<SceneObject> gather_fx;
  Ref<SoundClip> gather_audio;
  SERIALISED_AFTER(CraftableOf, growth_stage, grow_time, water_grow_boost, water_duration, regrow_on_death,
                   fruit, fruit_grow_time, fruit_model, death_on_harvest, gather_fx, gather_audio);

  // All of these give null without a definition or a template. A stage that it does not have is fully grown.
  // From its record, if that is of this scene.
  static Plant* Spawn(const std::string& uid, SceneObject* parent = nullptr);
  static Plant* CreateBuildMode(PlantData* data, const Vec3& pos, int stage);
  static Plant* Create(PlantData* data, const Vec3& pos, int stage);
  static Plant* Create(PlantData* data, const Vec3& pos, const Quat& rot, int stage);

  void GrowPlant();
  void GrowPlant(int stage);
  void GrowFruit() { SetFruit(true); }
  void RemoveFruit() { SetFruit(false); }
  void Water();
  // Nothing happens when the fruit does not fit into the player's inventory.
  void Harvest(PlayerCharacter& character);
  void KillNoLoot();

  bool HasWater() const { return boost_timer > 0.0f; }
  bool HasFruit() const { return has_fruit; }
  bool IsFullyGrown() const { return growth_stage >= nb_stages - 1; }
  SowedPlantData* SaveData() const;

  bool IsFindable() const { return IsBuilt(); }
  bool IsCounted() const { return IsBuilt(); }

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void SlowUpdate();
  void SetFruit(bool present);
  // Growth and fruit share one saved value.
  void SaveProgress(float hours);
  std::string AddRecord(int stage);
  void OnBuild();
  void OnDeath();

  int nb_stages = 1;
  float growth_progress = 0.0f;
  float fruit_progress = 0.0f;
  bool has_fruit = false;
  float boost_mult = 1.0f;
  float boost_timer = 0.0f;
  SlowPulse update_timer;
};

}  // namespace pipkin::Thornmere
