#pragma once

#include <map>

#include "world/player/player_character.h"

namespace pipkin::Thornmere {

class Buildable;
class Character;
class CharacterData;
class Construction;
class ConstructionData;
class Craftable;
class CraftData;
class CraftStation;
class ItemData;
class Plant;
class PlantData;

// Makes things from recipes. An item takes its recipe's time, standing still. What is built or sown is first
// a ghost, for which the player chooses a spot; the character walks there and then takes the time.
//
// The cost is paid only when the thing is made, so cancelling loses nothing. Refusals are silent.
class PlayerCharacterCraft : public PlayerCompanion {
 public:
  using BuildCallback = std::function<void(Buildable*)>;
  using GroupCounts = std::map<const GroupData*, int>;

  std::vector<Ref<GroupData>> craft_groups;  // The categories on offer away from any station.
  SERIALISED(craft_groups);

  Event<CraftData*> onCraft;  // Something was made without a ghost.
  Event<Buildable*> onBuild;  // A ghost became real.

  // `skip_near` waives the station or tool.
  bool CanCraft(const CraftData* item, bool skip_near = false) const;
  // Items that are carried; anything else that stands in the scene.
  int CountRequirements(CraftData* requirement) const;
  // A recipe's named items do not count as its fillers too, so they are tallied by group.
  static void AddCraftCostItemsGroups(GroupCounts& item_groups, const ItemData& item, int quantity);
  static int CountCraftCostGroup(const GroupCounts& item_groups, const GroupData* group);
  // Takes what there is: ask CanCraft first.
  void PayCraftingCost(const CraftData* item);

  // What the craft button does.
  void StartCraftingOrBuilding(CraftData* data);
  void StartCrafting(CraftData* data);
  void CompleteCrafting();
  // The timer and the ghost.
  void CancelCrafting();

  // These bring up a ghost. `callback` runs once it has become real, and never after a cancel.
  void CraftConstructionBuildMode(ConstructionData* item, bool pay_craft_cost = true,
                                  BuildCallback callback = {});
  void CraftPlantBuildMode(PlantData* plant, int stage, bool pay_craft_cost = true,
                           BuildCallback callback = {});
  void CraftCharacterBuildMode(CharacterData* item, bool pay_craft_cost = true, BuildCallback callback = {});
  // Settles on a spot, if the ghost can stand there, and sends the character to it.
  void TryBuildAt(const Vec3& pos);
  // Without `pos`, where the ghost is.
  void StartCraftBuilding();
  void StartCraftBuilding(const Vec3& pos);
  void CompleteBuilding();
  void CompleteBuilding(const Vec3& pos);
  // The ghost. A timer that is running for something to be paid for goes on, and makes it without one.
  void CancelBuilding();

  // At once, at the character. Null when the cost was to be paid and could not be.
  void CraftCraftable(CraftData* data);
  void CraftItem(ItemData* item, bool pay_craft_cost = true);
  Construction* CraftConstruction(ConstructionData* construct, bool pay_craft_cost = true);
  Plant* CraftPlant(PlantData* plant, int stage, bool pay_craft_cost = true);
  Character* CraftCharacter(CharacterData* creature, bool pay_craft_cost = true);

  void LearnCraft(const std::string& craft_id);
  int CountTotalCrafted(const CraftData* craftable) const;
  void ResetCraftCount(const CraftData* craftable);
  void ResetCraftCount();

  bool IsCrafting() const { return current_crafting; }
  bool IsBuildMode() const;
  // Not at once, or the press that brought up the ghost would also place it.
  bool CanBuild() const;
  bool ClickedBuild() const { return clicked_build; }
  float GetCraftProgress() const;
  Buildable* GetCurrentBuildable() const { return current_buildable; }
  CraftData* GetCurrentCrafting() const { return current_crafting; }
  // The one in range, or null. Its categories take the place of the character's own.
  CraftStation* GetCraftStation() const;
  std::vector<GroupData*> GetCraftGroups() const;

  void OnStart() override;
  void OnFrame() override;

 private:
  bool CanStart(const CraftData* data, bool pay_craft_cost) const;
  bool Charge(const CraftData* data, bool pay_craft_cost);
  void Count(CraftData* data);
  Vec3 Ahead(float distance) const;
  void StopTimer();

  void EnterBuildMode(Craftable* ghost, bool pay_craft_cost, BuildCallback callback);
  bool CanAffordBuild(const CraftData* data) const;
  bool SettleGhostAt(const Vec3& pos);
  void ForgetGhost();

  Ref<Buildable> current_buildable;
  Ref<CraftData> current_build_data;
  Ref<CraftData> current_crafting;
  Ref<SceneObject> craft_progress;
  float build_timer = 0.0f;
  float craft_timer = 0.0f;
  bool clicked_build = false;
  bool build_pay_cost = true;
  BuildCallback build_callback;
};

}  // namespace pipkin::Thornmere
