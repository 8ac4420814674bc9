#pragma once

#include "platform/scene/roster.h"
#include "world/objects/saved_component.h"

namespace pipkin::Thornmere {

class PlayerCharacter;
class SData;

// A container, whose contents are an inventory that is kept under the object's id.
class Storage : public SavedComponent {
 public:
  int storage_size = 10;
  std::vector<Ref<SData>> starting_items;  // Items and loot, put in when it starts without an inventory.
  SERIALISED(storage_size, starting_items);

  static std::vector<Storage*> GetAll() { return storage_list.All(); }
  static Storage* GetNearest(const Vec3& pos, float range) { return storage_list.Nearest(pos, range); }

  void OpenStorage(PlayerCharacter& player);

  void OnCreate() override { storage_list.Join(this); }
  void OnStart() override;

 private:
  static inline Roster<Storage> storage_list;
};

}  // namespace pipkin::Thornmere
