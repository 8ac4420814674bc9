#pragma once

#include "world/objects/saved_component.h"

namespace pipkin {
class SoundClip;
}

namespace pipkin::Thornmere {

class ItemData;
class PlayerCharacter;

// A place to gather, fish or fill a container, which grows its items back. Their number is saved.
class ItemProvider : public SavedComponent {
 public:
  float item_spawn_time = 2.0f;  // Game hours for each.
  int item_max = 3;
  std::vector<Ref<ItemData>> items;           // Each take draws one of them.
  bool auto_take = true;                      // Using the object takes one.
  std::vector<Ref<SceneObject>> item_models;  // One is shown for each item it holds.
  Ref<SoundClip> take_sound;
  SERIALISED(item_spawn_time, item_max, items, auto_take, item_models, take_sound);

  void OnUse(PlayerCharacter& player);
  void RemoveItem();
  // Does not lower the count.
  void GainItem(PlayerCharacter& player, int quantity = 1);
  void PlayTakeSound();

  bool HasItem() const { return nb_item > 0; }
  int GetNbItem() const { return nb_item; }
  std::string GetAmountUID() const { return GetSubUID("amount"); }

  void OnStart() override;
  void OnFrame() override;

 private:
  void SetCount(int count);

  int nb_item = 1;
  float item_progress = 0.0f;
};

}  // namespace pipkin::Thornmere
