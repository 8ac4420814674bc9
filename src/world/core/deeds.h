#pragma once

#include "world/core/inventory_data.h"
#include "world/player/player_character_anim.h"

// What the concrete actions have in common.
namespace pipkin::Thornmere {

class ItemSlot;

// The item that a slot showed when an action began. The panel lags behind the saved game, and by the time the
// action ends the stack may have been moved, dropped or spoiled, so nothing is taken without looking again.
class Claim {
 public:
  explicit Claim(ItemSlot& slot);

  // Null unless the slot still holds that item.
  Stack Held() const;
  // False, with nothing removed, unless it does.
  bool Spend(int quantity = 1) const;
  // Null for a slot that shows no inventory.
  InventoryData* Inventory() const;

 private:
  std::string inventory_uid_;
  std::string item_id_;
  int index_;
};

// Turns the character toward a point and plays one of its animations, such as
// `&PlayerCharacterAnim::take_anim`.
void Gesture(PlayerCharacter& character, std::string PlayerCharacterAnim::*animation, const Vec3& toward,
             float duration = 0.0f);

inline constexpr float kDigSeconds = 1.5f;

}  // namespace pipkin::Thornmere
