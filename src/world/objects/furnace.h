#pragma once

#include "platform/scene/roster.h"
#include "world/objects/saved_component.h"

namespace pipkin {
class Animator;
class SoundClip;
}  // namespace pipkin

namespace pipkin::Thornmere {

class ActionProgress;
class ItemData;

// Works on one load at a time and drops the result at `spawn_point`. A load outlasts saves and scene changes.
class Furnace : public SavedComponent {
 public:
  Ref<SceneObject> spawn_point;
  int quantity_max = 1;
  Ref<SceneObject> active_fx;
  Ref<SoundClip> put_audio;
  Ref<SoundClip> finish_audio;
  Ref<SceneObject> progress_template;
  SERIALISED(spawn_point, quantity_max, active_fx, put_audio, finish_audio, progress_template);

  static std::vector<Furnace*> GetAll() { return furnace_list.All(); }
  static Furnace* GetNearestInRange(const Vec3& pos, float range) { return furnace_list.Nearest(pos, range); }

  // Offers the makings of `quantity` units of `create` and returns how many it took. Adding to a load starts
  // its `hours` again.
  int PutItem(ItemData* item, ItemData* create, float hours, int quantity);
  void FinishItem();

  bool HasItem() const { return current_item; }
  int CountItemSpace() const;

  std::string GetItemUID() const { return GetSubUID("item"); }
  std::string GetTimerUID() const { return GetSubUID("timer"); }
  std::string GetDurationUID() const { return GetSubUID("duration"); }
  std::string GetQuantityUID() const { return GetSubUID("quantity"); }

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void ShowProgressBar();
  void ShowWorking(bool working);
  void PlayIfNear(SoundClip* sound) const;

  static inline Roster<Furnace> furnace_list;

  Ref<Animator> animator;
  Ref<ActionProgress> progress;
  Ref<ItemData> prev_item;     // What went in.
  Ref<ItemData> current_item;  // What will come out.
  int current_quantity = 0;
  float timer = 0.0f;  // Game hours.
  float duration = 0.0f;
};

}  // namespace pipkin::Thornmere
