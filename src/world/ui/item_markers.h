#pragma once

#include "platform/scene/scene_object.h"
#include "world/core/enumerations.h"

namespace pipkin {
class UiImage;
class UiText;
}  // namespace pipkin

// Icons that show where an item is going. Each stands in the world, faces the camera and is drawn on a small
// canvas of its own, so that it can pass over the panels.
namespace pipkin::Thornmere {

class ItemData;
class ItemSlot;
class PlayerCharacter;
class Selectable;

// Flies from where an item was gained to the slot that took it, shrinking on the way.
class ItemTakeFX : public Component {
 public:
  static void DoTakeFX(const Vec3& pos, ItemData* item, InventoryType inventory, int slot);

  Ref<UiImage> icon;
  float fx_speed = 10.0f;
  SERIALISED(icon, fx_speed);

  void SetItem(const ItemData& item, InventoryType inventory, int slot);

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void FlyToward(const Vec3& target);

  Vec3 start_pos;
  Vec3 start_scale;
  InventoryType inventory_target = InventoryType::None;
  int slot_target = -1;
  float timer = 0.0f;
};

// Follows the pointer with an item, and names what the item would do to the object beneath.
class PointerMarker : public Component {
 public:
  Ref<SceneObject> icon_group;
  Ref<UiImage> icon;
  Ref<UiText> title;
  float refresh_rate = 0.1f;  // Seconds between looks at the slot and the object.
  SERIALISED(icon_group, icon, title, refresh_rate);

  void SlowUpdate();

  void OnCreate() override;
  void OnFrame() override;

 private:
  virtual Vec3 PointerPlace() const = 0;
  virtual ItemSlot* FindSlot() const = 0;
  virtual bool Reaches(const PlayerCharacter&, Selectable&) const { return true; }

  Ref<ItemSlot> current_slot;
  Ref<Selectable> current_select;
  float timer = 0.0f;
};

class ItemDragFX : public PointerMarker {
 public:
  static ItemDragFX* Get() { return _instance; }

  void OnCreate() override;

 private:
  Vec3 PointerPlace() const override;
  ItemSlot* FindSlot() const override;
  bool Reaches(const PlayerCharacter& player, Selectable& object) const override;

  static inline Ref<ItemDragFX> _instance;
};

// For a mouse: the selected item glides over the floor.
class ItemSelectedFX : public PointerMarker {
 public:
  static ItemSelectedFX* Get() { return _instance; }

  void OnCreate() override;

 private:
  Vec3 PointerPlace() const override;
  ItemSlot* FindSlot() const override;

  static inline Ref<ItemSelectedFX> _instance;
};

// For touch: shows over its object whenever some player could use the selected item on it.
class ItemMergeFX : public Component {
 public:
  Ref<SceneObject> icon_group;
  Ref<UiImage> icon;
  Ref<UiText> title;
  Ref<Selectable> target;
  SERIALISED(icon_group, icon, title, target);

  void OnFrame() override;

 private:
  bool DrawHint();
};

}  // namespace pipkin::Thornmere
