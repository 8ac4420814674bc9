/*
 * Registers the open world's classes under the names that content uses for them.
 * RegisterCoreClasses is the single entry point: it runs the two local helpers, one for
 * definitions and one for actions, then adds the scene components and two named operations itself.
 * Each string is the link between authored content and a C++ type, so renaming a class in code
 * must leave its string alone, and a new class needs a line here before content can name it.
 */
#include "world/core/classes.h"

#include "platform/audio/sound_clip.h"
#include "platform/render/texture.h"
#include "platform/scene/registration.h"
#include "world/core/attribute_data.h"
#include "world/core/game_data.h"
#include "world/core/item_actions.h"
#include "world/core/merge_actions.h"
#include "world/core/object_actions.h"
#include "world/core/object_data.h"
#include "world/core/the_game.h"
#include "world/core/the_render.h"
#include "world/core/unique_id.h"

namespace pipkin::Thornmere {
namespace {

// CraftData is not listed itself; its kinds are, namely characters, constructions, items and
// plants.
void RegisterDefinitions() {
  Register<AssetData>("AssetData");
  Register<AttributeData>("AttributeData");
  Register<BonusEffectData>("BonusEffectData");
  Register<CharacterData>("CharacterData");
  Register<ConstructionData>("ConstructionData");
  // The one definition whose name carries a prefix. Content has to spell it in full, so it can't
  // be shortened to match its neighbours.
  Register<GameData>("Thornmere.GameData");
  Register<GroupData>("GroupData");
  Register<ItemData>("ItemData");
  Register<LootData>("LootData");
  Register<PlantData>("PlantData");
  Register<SpawnData>("SpawnData");
  Register<WeatherData>("WeatherData");
}

// The names are in alphabetical order, which makes a missing or doubled action easy to spot.
void RegisterActions() {
  Register<ActionAddFuel>("ActionAddFuel");
  Register<ActionAttack>("ActionAttack");
  Register<ActionBuild>("ActionBuild");
  Register<ActionCook>("ActionCook");
  Register<ActionCut>("ActionCut");
  Register<ActionCutPlant>("ActionCutPlant");
  Register<ActionDestroy>("ActionDestroy");
  Register<ActionDig>("ActionDig");
  Register<ActionDigAuto>("ActionDigAuto");
  Register<ActionDrinkPond>("ActionDrinkPond");
  Register<ActionDrop>("ActionDrop");
  Register<ActionEat>("ActionEat");
  Register<ActionEquip>("ActionEquip");
  Register<ActionFill>("ActionFill");
  Register<ActionFillProvider>("ActionFillProvider");
  Register<ActionFish>("ActionFish");
  Register<ActionFurnace>("ActionFurnace");
  Register<ActionHarvest>("ActionHarvest");
  Register<ActionLearn>("ActionLearn");
  Register<ActionOpen>("ActionOpen");
  Register<ActionPetFollow>("ActionPetFollow");
  Register<ActionPetStay>("ActionPetStay");
  Register<ActionPetTame>("ActionPetTame");
  Register<ActionPlant>("ActionPlant");
  Register<ActionRead>("ActionRead");
  Register<ActionReadImage>("ActionReadImage");
  Register<ActionRide>("ActionRide");
  Register<ActionSetTrap>("ActionSetTrap");
  Register<ActionSleep>("ActionSleep");
  Register<ActionSplit>("ActionSplit");
  Register<ActionStorage>("ActionStorage");
  Register<ActionTake>("ActionTake");
  Register<ActionWaterPlant>("ActionWaterPlant");
}

}  // namespace

void RegisterCoreClasses() {
  RegisterDefinitions();
  RegisterActions();
  Register<HideShowObject>("HideShowObject");
  Register<TheData>("TheData");
  Register<TheGame>("TheGame");
  Register<TheRender>("TheRender");
  Register<UniqueID>("UniqueID");
  // Pairs a name with a member function, so that content can name these two methods of
  // HideShowObject as well as the class.
  RegisterOperation("Hide", &HideShowObject::Hide);
  RegisterOperation("Show", &HideShowObject::Show);
}

}  // namespace pipkin::Thornmere
