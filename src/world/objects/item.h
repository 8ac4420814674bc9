#pragma once

#include "platform/scene/event.h"
#include "world/objects/craftable.h"

namespace pipkin::Thornmere {

struct DroppedItemData;

// A stack that lies on the ground. Its collider is a trigger, or it would take itself for the ground.
class Item : public CraftableOf<Item, ItemData> {
 public:
  int quantity = 1;
  float auto_collect_range = 0.0f;  // Above 0.1, a player who comes this near takes it in passing.
  bool snap_to_ground = true;
  Ref<SoundClip> take_audio;
  Ref<SceneObject> take_fx;
  SERIALISED_AFTER(CraftableOf, quantity, auto_collect_range, snap_to_ground, take_audio, take_fx);

  Event<> onTake;
  Event<> onDestroy;

  // All of these give null, and write nothing, without a definition or a ground template.
  // From its record, if that is of this scene.
  static Item* Spawn(const std::string& uid, SceneObject* parent = nullptr);
  static Item* Create(ItemData* data, const Vec3& pos, int quantity);
  // Keeps a stack's id, unless that is empty or another stack on the ground has it.
  static Item* Create(ItemData* data, const Vec3& pos, int quantity, float durability,
                      const std::string& uid);

  void OnUse(PlayerCharacter& character);
  // The caller has already put it into an inventory.
  void TakeItem();
  // Leaves its container behind.
  void SpoilItem();
  void EatItem();
  void DestroyItem();

  // `dist` is how far below it the ground is, or 0 when there is none in reach.
  bool DetectGrounded(float& dist) const;
  DroppedItemData* SaveData() const;

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  bool IsSpent() const;
};

}  // namespace pipkin::Thornmere
