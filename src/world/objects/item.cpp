/*
 * Runs the life of a stack on the ground, from its making to its being taken, eaten or spoiled.
 * Create makes the object together with a record in PlayerData, and Spawn rebuilds the object from
 * such a record; both are tied by the id. The ways to use a stack up end in DestroyItem, which
 * clears the record and takes the object out of the scene.
 */
#include "world/objects/item.h"

#include "platform/audio/sound_clip.h"
#include "world/core/physics_tool.h"
#include "world/core/unique_id.h"
#include "world/objects/object_tools.h"
#include "world/objects/selectable.h"
#include "world/player/player_character.h"
#include "world/player/player_character_inventory.h"
#include "world/player/the_audio.h"

namespace pipkin::Thornmere {
namespace {

constexpr float kLeastCollectRange = 0.1f;

constexpr float kProbeHeight = 0.5f;
constexpr float kRestingGap = 0.1f;
constexpr float kLongestFall = 20.0f;

}  // namespace

Item* Item::Spawn(const std::string& uid, SceneObject* parent) {
  const DroppedItemData* record = PlayerData::Get()->GetDroppedItem(uid);
  ItemData* data = IsOfThisScene(record) ? ItemData::Get(record->item_id) : nullptr;
  if (!data || !data->item_prefab) return nullptr;
  Item* made = Instantiate(*data, data->item_prefab, record->pos, data->item_prefab->Rotation(), uid, parent);
  if (made) made->quantity = record->quantity;
  return made;
}

Item* Item::Create(ItemData* data, const Vec3& pos, int quantity) {
  return data ? Create(data, pos, quantity, data->durability, {}) : nullptr;
}

Item* Item::Create(ItemData* data, const Vec3& pos, int quantity, float durability, const std::string& uid) {
  Item* made = data ? Instantiate(*data, data->item_prefab, pos) : nullptr;
  if (!made) return nullptr;
  PlayerData& game = *PlayerData::Get();
  // The two parts of a stack that was split share its id, and the second record would replace the first.
  const std::string id = uid.empty() || game.GetDroppedItem(uid) ? UniqueID::GenerateUniqueID() : uid;
  game.AddDroppedItem(data->id, SceneNav::GetCurrentScene(), pos, quantity, durability, id);
  // The object is made without an id and gets that of its record here; SaveData finds the record
  // by it.
  made->SetUID(id);
  made->quantity = quantity;
  return made;
}

DroppedItemData* Item::SaveData() const { return PlayerData::Get()->GetDroppedItem(GetUID()); }

void Item::OnCreate() {
  CraftableOf::OnCreate();
  if (selectable) selectable->onUse.Join(this, &Item::OnUse);
}

void Item::OnStart() {
  if (VanishIfRemoved()) return;
  // Ground 3 below gives a fall of 3. With no ground in reach the fall is 0 and the item stays
  // where it is.
  if (float fall = 0.0f; snap_to_ground && !DetectGrounded(fall)) Owner().Move(kDown * fall);
}

void Item::OnFrame() {
  if (IsWorldPaused()) return;
  // Comes before the collecting, so a spent stack spoils and is not picked up in passing.
  if (IsSpent()) return SpoilItem();
  if (auto_collect_range <= kLeastCollectRange) return;
  const PlayerCharacter* player = PlayerCharacter::GetNearest(Owner().Position(), auto_collect_range);
  if (player) player->Inventory()->AutoTakeItem(this);
}

bool Item::IsSpent() const {
  if (!was_spawned || !data || !data->HasDurability() || !selectable || !selectable->IsActive()) return false;
  const DroppedItemData* record = SaveData();
  return record && record->durability <= 0.0f;
}

bool Item::DetectGrounded(float& dist) const {
  // The ray starts 0.5 above the item, so ground that it has sunk into slightly is found too. A
  // hit at 0.55 means a gap of 0.05, which counts as resting; so does a negative gap.
  const auto hit = PhysicsTool::RaycastCollision(Owner().Position() + kUp * kProbeHeight,
                                                 kDown * (kProbeHeight + kLongestFall));
  dist = hit ? hit->distance - kProbeHeight : 0.0f;
  return hit && dist <= kRestingGap;
}

void Item::OnUse(PlayerCharacter& character) { character.Inventory()->TakeItem(this); }

void Item::TakeItem() {
  onTake.Raise();
  DestroyItem();
  TheAudio::SFX("item", take_audio, TheAudio::kEffectVolume);
  ShowEffect(take_fx, Owner().Position());
}

void Item::SpoilItem() {
  // The container gets a new id and record of its own, so removing this stack's record leaves it
  // alone. With no container, Create gives null and nothing is left.
  if (data) Create(data->container_data, Owner().Position(), quantity);
  DestroyItem();
}

void Item::EatItem() {
  quantity = Saturated(int64_t{quantity} - 1);
  // Only a stack with a record has its new count saved.
  if (DroppedItemData* record = SaveData()) record->quantity = quantity;
  if (quantity <= 0) DestroyItem();
}

void Item::DestroyItem() {
  if (was_spawned) PlayerData::Get()->RemoveDroppedItem(GetUID());
  MarkRemovedIfAuthored();
  // Leaves before onDestroy is raised, so a listener that searches the roster no longer finds it.
  roster.Leave(this);
  onDestroy.Raise();
  Owner().Destroy();
}

}  // namespace pipkin::Thornmere
