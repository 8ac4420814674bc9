/*
 * Builds the small world that the interface tests share, together with the gestures and readings
 * they are written in. The constructor registers groups, items and object templates as text, so it
 * has to run before Begin enters a scene that refers to them. Helpers find panels and objects by
 * name, act on them and then let time pass, so that the next step meets panels that have caught
 * up. Results are read from the saved inventory data as a short text, not from what the panels
 * draw.
 */
#include "world/ui/interface_test.h"

#include "world/core/unique_id.h"
#include "world/objects/selectable.h"
#include "world/player/player_controls_mouse.h"

namespace pipkin::Thornmere {

InterfaceTest::InterfaceTest() {
  Define("Groups", R"(
_group: {class: GroupData, icon: icons/star}
blade: {extends: world/Groups/_group, title: Blade}
fire: {extends: world/Groups/_group, title: Fire}
greens: {extends: world/Groups/_group, title: Greens}
tools: {extends: world/Groups/_group, title: Tools}
secrets: {extends: world/Groups/_group, title: Secrets}
meals: {extends: world/Groups/_group, title: Meals})");
  // Tests lean on details of these entries. Soup needs two carrots and one more of the greens, and
  // as a carrot is itself in that group, three carrots will do. Jam and wand are not marked
  // craftable, so jam can only come from the pot, and the secrets group has nothing to craft.
  // Knife and onion have no title.
  Define("Items", R"(
_item: {class: ItemData, icon: icons/gift}
berry: {extends: world/Items/_item, id: berry, title: Berry, type: Consumable,
        actions: [{class: ActionEat, title: Eat}, {class: ActionSplit, title: Split}]}
wood:
  extends: world/Items/_item
  id: wood
  title: Wood
  actions:
    - {class: ActionCut, title: Cut, merge_target: world/Groups/blade, cut_item: world/Items/plank}
    - {class: ActionFill, title: Char, merge_target: world/Groups/fire, filled_item: world/Items/coal}
plank: {extends: world/Items/_item, id: plank}
coal: {extends: world/Items/_item, id: coal}
knife: {extends: world/Items/_item, id: knife, groups: [world/Groups/blade], type: Equipment, equip_slot: Hand}
bag: {extends: world/Items/_item, id: bag, type: Equipment, equip_slot: Backpack, bag_size: 12}
gift: {extends: world/Items/_item, id: gift, actions: [{class: ActionOpen, title: Open, items: [world/Items/coal]}]}
note: {extends: world/Items/_item, id: note, title: Note, desc: Dear Pipkin, actions: [{class: ActionRead, title: Read}]}
carrot: {extends: world/Items/_item, id: carrot, title: Carrot, groups: [world/Groups/greens]}
onion: {extends: world/Items/_item, id: onion, groups: [world/Groups/greens]}
jam: {extends: world/Items/_item, id: jam, craft_items: [world/Items/berry, world/Items/berry]}
soup: {extends: world/Items/_item, id: soup, title: Soup, craftable: true, groups: [world/Groups/meals],
       craft_items: [world/Items/carrot, world/Items/carrot], craft_fillers: [world/Groups/greens]}
_tool: {extends: world/Items/_item, craftable: true, groups: [world/Groups/tools]}
zither: {extends: world/Items/_tool, id: zither, title: Zither, craft_sort_order: -1}
broom: {extends: world/Items/_tool, id: broom, title: Broom, craft_items: [world/Items/wood],
        craft_requirements: [world/Items/knife], craft_near: world/Groups/fire}
awl: {extends: world/Items/_tool, id: awl, title: awl}
wand: {extends: world/Items/_item, id: wand, groups: [world/Groups/secrets]})");
  // Each child sits 2 units from the origin, inside the use range of 3 that the template gives it.
  // The Fire has no action of its own, so a test that wants a menu there must add some.
  AddTemplates(R"(
thing: {Selectable: {use_range: 3}, UniqueID: {}, BoxCollider: {size: 1, trigger: true}}
things:
  children:
    - name: Chest
      template: test/thing
      position: [2, 0, 0]
      UniqueID: {unique_id: chest}
      Selectable: {actions: [{class: ActionStorage}]}
      Storage: {}
    - name: Pot
      template: test/thing
      position: [0, 0, -2]
      UniqueID: {unique_id: pot}
      MixingPot: {recipes: [world/Items/soup, world/Items/jam]}
    - {name: Fire, template: test/thing, position: [-2, 0, 0], Selectable: {groups: [world/Groups/fire]}})");
}

// Both arguments are joined on as text: `objects` must hold further entries of the list, starting
// with a dash, and `changes` further top-level keys. The player's craft groups are given as
// secrets, tools, meals, and the crafting tests rely on what becomes of that order.
void InterfaceTest::Begin(const std::string& objects, const std::string& changes) {
  Enter("- {template: test/things}\n" + objects, R"(
Managers:
  ScreenSetup: {}
  TheData:
    assets: {ui_canvas_mobile: world/ui/canvas, action_selector: world/ui/action_selector,
             item_take_fx: world/fx/item_take, item_drag_fx: world/fx/item_drag, item_merge_fx: world/fx/item_merge}
Camera: {tag: MainCamera, TheCamera: {follow_offset: [0, 10, -10]}, Camera: {field_of_view: 42}}
Player: {PlayerCharacterCraft: {craft_groups: [world/Groups/secrets, world/Groups/tools, world/Groups/meals]}}
)" + changes);
  Settle();
}

// Its cursor shows only once the pointer has been left alone for a while.
void InterfaceTest::UseGamepad() {
  PlayerControls::Get()->gamepad_controls = true;
  RunUntil([] { return !PlayerControlsMouse::Get()->IsUsingMouse(); });
}

// Writes straight to the inventory behind the panel, so no selection or drag is involved. Each
// call makes a fresh unique id, which keeps two stacks of the same item distinct.
void InterfaceTest::Put(std::string_view panel, int index, const std::string& id, int quantity) {
  Get<ItemSlotPanel>(panel).GetInventory()->AddItemAt(id, index, quantity, 0.0f,
                                                      UniqueID::GenerateUniqueID());
  Settle();
}

void InterfaceTest::TapCell(std::string_view panel, int index) {
  Tap(Cell(panel, index).Owner());
  Settle();
}

// Calls Use directly instead of tapping the object in the world, so it works wherever the camera
// looks, and even a little beyond the object's range.
void InterfaceTest::Open(std::string_view container) {
  Get<Selectable>(container).Use(Player(), Named(container).Position());
  Settle();
}

void InterfaceTest::DragTo(ItemSlot& from, const SceneObject& to) {
  // The target must be on screen, as its visible rectangle is used without a check.
  Drag(PointOn(from.Owner()), Ui::VisibleRect(to)->Centre());
  Settle();
}

// Slots come out in rising order whatever order the saved items are kept in, because they pass
// through a sorted map. A soup in slot 0 and a knife in slot 5 give "0:soup 5:knife"; a quantity
// is written only when it is not 1, and an empty inventory gives an empty text.
std::string InterfaceTest::Contents(const std::string& uid) {
  std::map<int, Stack> sorted;
  for (const auto& [slot, stack] : InventoryData::Get(InventoryType::None, uid)->items) sorted[slot] = stack;
  std::string text;
  for (const auto& [slot, stack] : sorted) {
    text += fmt::format("{}{}:{}", text.empty() ? "" : " ", slot, stack->item_id);
    if (stack->quantity != 1) text += fmt::format("*{}", stack->quantity);
  }
  return text;
}

}  // namespace pipkin::Thornmere
