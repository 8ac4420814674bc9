/*
 * Plays the game through its controls: walking becomes key events, while taps, long presses and
 * drags go to points on the screen, with waits in between for the game to catch up. SeedGame is
 * the exception and writes straight into the player data. WalkTo asks for the next corner at every
 * check and steers toward it, and keys_down_ remembers which keys are held. Craft comes before
 * BuildAt for things that have to be placed, since BuildAt throws when there is no ghost.
 */
#include "world/support/world_play.h"

#include "platform/navigation/navigation.h"
#include "platform/physics/collider.h"
#include "platform/scene/clock.h"
#include "world/core/unique_id.h"
#include "world/objects/buildable.h"
#include "world/objects/item.h"
#include "world/player/player_character_craft.h"
#include "world/player/player_character_inventory.h"
#include "world/player/the_camera.h"
#include "world/ui/craft_panel.h"
#include "world/ui/item_slot.h"

namespace pipkin::Thornmere {
namespace {

constexpr float kPanelSeconds = 0.5f;  // For a panel to open or to be redrawn.
constexpr float kLongPressSeconds = 0.7f;
constexpr float kTapRange = 3.5f;  // This near, nothing is behind the interface.

// The next corner on the way that is not under one's feet already.
Vec3 NextCorner(const Vec3& from, const Vec3& to) {
  // The path is sought from the current position each time, so its first corners may be underfoot:
  // one 0.2 away is skipped, one 1.0 away is taken. With no such corner the way leads straight to
  // the target.
  for (const Vec3& corner : Navigation::FindPath(from, to).corners) {
    if (Length(Flat(corner - from)) > 0.35f) return corner;
  }
  return to;
}

}  // namespace

// Replaces the belongings and position in the player data, not the live player's position. Resume
// therefore starts the camp before this, to have data to write to, and once more afterwards.
void WorldPlay::SeedGame(const Vec3& where, const Belongings& belongings) {
  InventoryData& inventory = *Player().GetInventoryData();
  inventory.items = {};
  for (const auto& [id, quantity] : belongings) {
    const ItemData* item = ItemData::Get(id);
    // Checked here because the starting durability is read from the definition below.
    if (!item) throw std::runtime_error("there is no item " + id);
    inventory.AddItem(id, quantity, item->durability, UniqueID::GenerateUniqueID());
  }
  Player().Data()->position = where;
  Saved().current_entry_index = -1;
}

void WorldPlay::SaveGame() {
  Tap("PauseButton");
  Choose("Save");
  // The panel may be gone after saving, so Resume is tapped only if it can be.
  if (CanTap("PausePanel/Resume")) Tap("PausePanel/Resume");
  Wait(kPanelSeconds);
}

float WorldPlay::SecondsUntil(std::string_view what, const std::function<bool()>& done, float limit) {
  const float start = Clock::Now();
  WaitUntil(what, done, limit);
  return Clock::Now() - start;
}

void WorldPlay::WalkTo(const Vec3& place, float within) {
  WaitUntil(
      fmt::format("the player reaches ({}, {})", place.x, place.z),
      [&] {
        const bool there = Length(Flat(place - Where())) < within;
        // On arrival the direction is zero, which releases every held key in the same check that
        // ends the wait.
        SteerToward(there ? kZero : NextCorner(Where(), place) - Where());
        return there;
      },
      40.0f);
  Wait(kPanelSeconds);
}

void WorldPlay::SteerToward(const Vec3& direction) {
  // Close to the sine of 22.5 degrees, so the eight directions get equal shares. A way 10 degrees
  // off an axis (0.17) presses one key, and a diagonal (0.71) presses two.
  constexpr float kHalfAnOctant = 0.38f;
  const Vec3 on_screen = Inverse(TheCamera::Get()->GetRotation()) * Normalised(Flat(direction));
  for (const auto& [key, way] :
       {std::pair(Key::W, kForward), {Key::S, kBack}, {Key::A, kLeft}, {Key::D, kRight}}) {
    const bool down = Dot(on_screen, way) > kHalfAnOctant;
    // Sends an event only when a key changes. A key not yet in the map counts as up.
    if (std::exchange(keys_down_[key], down) != down) Do(KeyEvent{key, down});
  }
}

// Checks the distance again after each walk, because the thing may have moved meanwhile. Walking
// to within 3.0 ends inside the tap range of 3.5.
void WorldPlay::TapThing(const SceneObject& thing) {
  while (Length(Flat(thing.Position() - Where())) > kTapRange) WalkTo(thing.Position(), kTapRange - 0.5f);
  const Collider* collider = thing.FindInChildren<Collider>();
  TapWorld(collider ? collider->WorldBounds().Centre() : thing.Position());
}

void WorldPlay::PickUp(const SceneObject& item) {
  // The Ref becomes empty when the object is destroyed, which is how the wait below notices the
  // pick-up.
  const Ref<const SceneObject> lying = &item;
  TapThing(item);
  WaitUntil(item.name + " is picked up", [&] { return !lying; });
}

void WorldPlay::Choose(std::string_view action) {
  WaitToSee(action);
  Wait(kPanelSeconds);
  TapText(action);
}

ItemSlot& WorldPlay::Cell(const std::string& id) {
  ItemSlot* found = nullptr;
  WaitUntil(
      "a cell shows " + id,
      [&] {
        for (ItemSlot* slot : Scenes::FindAll<ItemSlot>()) {
          // Keeps the first match; cells that show nothing are passed over.
          if (!found && slot->GetCraftable() && slot->GetCraftable()->id == id) found = slot;
        }
        return found != nullptr;
      },
      2.0f);
  return *found;
}

void WorldPlay::TapItem(const std::string& id) {
  Wait(kPanelSeconds);
  Tap(Cell(id).Owner());
}

void WorldPlay::UseItem(const std::string& id, std::string_view action) {
  // Lets the panel settle first, so that the press lands where the cell ends up.
  Wait(kPanelSeconds);
  Hold(PointOn(Cell(id).Owner()), kLongPressSeconds);
  Choose(action);
}

void WorldPlay::Craft(const std::string& id) {
  const CraftData* recipe = CraftData::Get(id);
  if (!CraftPanel::Get()->IsVisible()) Tap("CraftButton");
  Wait(kPanelSeconds);
  for (const CategorySlot* category : Scenes::FindAll<CategorySlot>()) {
    // An unknown id gives no recipe, so every category is skipped and the throw at the end is
    // reached.
    if (!recipe || !recipe->HasGroup(category->group)) continue;
    const CraftSubPanel& recipes = *CraftSubPanel::Get();
    // A category that is already open is not tapped again.
    if (!recipes.IsVisible() || recipes.GetCurrentCategory() != category->group) Tap(category->Owner());
    Wait(kPanelSeconds);
    for (const ItemSlot* cell : recipes.Owner().FindAllInChildren<ItemSlot>()) {
      // Compares the definitions themselves. If no cell here shows the recipe, the next category
      // with a matching group is tried.
      if (cell->GetCraftable() != recipe) continue;
      Tap(cell->Owner());
      Wait(kPanelSeconds);
      return Tap("Recipe/Craft");
    }
  }
  throw std::runtime_error("no recipe for " + id + " is on offer");
}

SceneObject& WorldPlay::BuildAt(const Vec3& place) {
  Wait(kPanelSeconds);
  const Ref<Buildable> ghost = Player().Crafting()->GetCurrentBuildable();
  if (!ghost) throw std::runtime_error("nothing is being placed");
  // Starts half a unit to the right, so that the pointer really moves before it lets go at the
  // place.
  Drag(PointAt(place + kRight * 0.5f), PointAt(place));
  // Should the ghost be destroyed instead of built, the condition stays false and the wait runs to
  // its limit.
  WaitUntil(ghost->Owner().name + " is built", [&] { return ghost && !ghost->IsBuilding(); });
  return ghost->Owner();
}

int WorldPlay::Carried(const std::string& id) const {
  return Player().Inventory()->CountItem(ItemData::Get(id));
}

int WorldPlay::OnGround(const std::string& id) const {
  int units = 0;
  // Adds up the live piles in the scene, so what is carried is not included.
  for (const Item* item : Item::GetAllOf(ItemData::Get(id))) units += item->quantity;
  return units;
}

}  // namespace pipkin::Thornmere
