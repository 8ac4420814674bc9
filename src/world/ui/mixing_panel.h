#pragma once

#include "world/ui/container_panels.h"

namespace pipkin::Thornmere {

class GroupData;
class MixingPot;

// The contents of a pot, and the button that makes the first of its recipes that they cover.
//
// A mix counts and pays by the cells as they are drawn, and uses up whole stacks. Its result waits in
// `result_slot`, through closing the panel and opening another pot, until it is tapped.
class MixingPanel : public ContainerPanel {
 public:
  static MixingPanel* Get() { return _instance; }

  Ref<ItemSlot> result_slot;
  Ref<UiButton> mix_button;
  SERIALISED_AFTER(ItemSlotPanel, result_slot, mix_button);

  // Nothing for an empty `uid`.
  void ShowMixing(PlayerCharacter* player, MixingPot* pot, const std::string& uid);
  void RefreshPanel() override;

  bool CanMix() const;
  void OnClickMix();
  void MixItems();
  // A waiting result is in no saved record, so it goes to whoever mixed it before the game is saved or left.
  void HandOverResult();

  // Only items and fillers count: a pot asks for no station and no requirement.
  bool CanCraft(const CraftData* recipe) const;
  void PayCraftingCost(const CraftData& recipe);
  bool HasItem(const ItemData* item, int quantity) const;
  bool HasItemInGroup(const GroupData* group, int quantity) const;
  void RemoveItem(const ItemData* item, int quantity);
  void RemoveItemInGroup(const GroupData* group, int quantity);
  void RemoveAll();

  void OnCreate() override;
  void OnStart() override;

 private:
  using ItemTest = std::function<bool(const ItemData&)>;

  void DrawResult();
  int Count(const ItemTest& wanted) const;
  void RemoveStacks(const ItemTest& wanted, int quantity);
  void OnClickResult(UISlot&) { GiveResultTo(GetPlayer()); }
  void GiveResultTo(PlayerCharacter* receiver);

  static inline Ref<MixingPanel> _instance;

  Ref<MixingPot> mixing_pot;
  Ref<ItemData> crafed_item;
  Ref<PlayerCharacter> cook;
};

}  // namespace pipkin::Thornmere
