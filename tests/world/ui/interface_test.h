#pragma once

#include <gmock/gmock.h>

#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"
#include "world/core/item_data.h"
#include "world/player/player_character_inventory.h"
#include "world/player/player_controls.h"
#include "world/support/test_world.h"
#include "world/ui/container_panels.h"
#include "world/ui/player_ui.h"

namespace pipkin::Thornmere {

// The shipped interface over a small world, which has a "Chest", a "Pot" and a "Fire" within the player's
// reach.
class InterfaceTest : public testing::Test, public TestWorld {
 protected:
  // Long enough for a panel to be drawn anew, and for the next tap not to make a double one.
  static constexpr float kSettleSeconds = 0.35f;

  InterfaceTest();

  // `objects` and `changes` are as for Enter.
  void Begin(const std::string& objects = "", const std::string& changes = "");
  void Settle() { Wait(kSettleSeconds); }
  void UseGamepad();

  // By the name of its panel and its index.
  ItemSlot& Cell(std::string_view panel, int index) const {
    return *Get<ItemSlotPanel>(panel).GetSlotByIndex(index);
  }
  // These three leave the panels settled.
  void Put(std::string_view panel, int index, const std::string& id, int quantity = 1);
  void TapCell(std::string_view panel, int index);
  void Open(std::string_view container);
  void DragTo(ItemSlot& from, const SceneObject& to);
  bool IsOpen(std::string_view panel) const { return Get<UIPanel>(panel).IsVisible(); }

  // From the saved game, by slot: "0:berry*5 2:axe".
  static std::string Contents(const std::string& uid);
  static std::string Carried() { return Contents(PlayerData::GetPlayerUID(0)); }
  static std::string Worn() { return Contents(PlayerData::GetPlayerEquipUID(0)); }
};

}  // namespace pipkin::Thornmere
