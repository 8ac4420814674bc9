#pragma once

#include "platform/scene/roster.h"
#include "world/objects/saved_component.h"

namespace pipkin::Thornmere {

class GroupData;
class HeatSource;
class Selectable;

// Burns fuel. While it does, its HeatSource is on and its Selectable has `fire_group`, which cooking asks
// for.
class Firepit : public SavedComponent {
 public:
  Ref<GroupData> fire_group;
  Ref<SceneObject> fire_fx;
  Ref<SceneObject> fuel_model;
  float start_fuel = 10.0f;
  float fuel_per_hour = 1.0f;
  float wood_add_fuel = 2.0f;  // For each item that is put on it.
  SERIALISED(fire_group, fire_fx, fuel_model, start_fuel, fuel_per_hour, wood_add_fuel);

  static std::vector<Firepit*> GetAll() { return firepit_list.All(); }
  static Firepit* GetNearest(const Vec3& pos, float range) { return firepit_list.Nearest(pos, range); }

  void AddFuel(float value);
  bool IsOn() const { return is_on; }
  float GetFuel() const { return fuel; }
  std::string GetFireUID() const { return GetSubUID("fire"); }

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void OnBuild() { fuel = start_fuel; }
  void ShowBurning();

  static inline Roster<Firepit> firepit_list;

  Ref<Selectable> select;
  Ref<HeatSource> heat_source;
  bool is_on = false;
  float fuel = 0.0f;
};

}  // namespace pipkin::Thornmere
