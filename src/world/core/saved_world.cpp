/*
 * Brings a loaded game back into the active scene and then wears it down frame by frame.
 * RestoreScene keeps a strict order: constructions are in place before the players are put down,
 * and the pets' records are moved to their masters before characters are made from them. Decay
 * works out the game hours of the frame and lowers the records of each kind. RunDown first
 * collects the keys of what has run out, and only then are objects spoiled, killed, regrown or
 * removed, because that can change the map being walked.
 */
#include "world/core/saved_world.h"

#include "platform/base/log.h"
#include "platform/math/random.h"
#include "platform/physics/physics.h"
#include "platform/scene/clock.h"
#include "world/core/player_data.h"
#include "world/core/scene_nav.h"
#include "world/creatures/character.h"
#include "world/objects/construction.h"
#include "world/objects/exit_zone.h"
#include "world/objects/item.h"
#include "world/objects/plant.h"
#include "world/objects/regrowth.h"
#include "world/objects/spawnable.h"
#include "world/player/player_character.h"
#include "world/player/the_camera.h"

namespace pipkin::Thornmere {
namespace {

constexpr float kShortestOffsetToFace = 0.1f;
constexpr float kPetDistance = 1.0f;
// Ground this far above or below a saved spot is the ground the player stood on.
constexpr float kSavedHeadroom = 1.0f;
constexpr float kSavedFooting = 2.0f;
// Above every scene's highest ground.
constexpr float kSkyHeight = 1000.0f;

template <class Kind, class Record>
void SpawnAll(const OrderedMap<std::string, Record>& records, SceneObject* parent) {
  for (const std::string& uid : records.Keys()) Kind::Spawn(uid, parent);
}

void PutPlayer(PlayerCharacter& player, const Vec3& position) {
  player.Owner().SetPosition(position);
  if (TheCamera* camera = TheCamera::Get()) camera->MoveToTarget(position);
}

// Solid ground at or beneath a spot where a game was saved, or none.
std::optional<Vec3> GroundFor(const PlayerCharacter& player, const Vec3& spot) {
  // A coordinate that is not a number fails this test too, so no ray is cast from it.
  if (!IsWithinReach(spot)) return {};
  const QueryFilter ground{player.ground_layer, Triggers::Ignore};
  const auto first_ground = [&](const Vec3& from, float length) -> std::optional<Vec3> {
    for (const RayHit& hit : Physics::CastRayThrough({from, kDown}, length, ground)) {
      // The ray can meet the player itself, whose own parts are passed over for the next hit.
      if (!hit.HitObject().IsWithin(player.Owner())) return hit.point;
    }
    return {};
  };
  // The ray starts 1 above the spot and runs 3 down: for a spot at height 10, ground between 11
  // and 8 will do. The saved spot is returned then, not the point that was hit.
  if (first_ground(spot + kUp * kSavedHeadroom, kSavedHeadroom + kSavedFooting)) return spot;
  // Fallen through, or flung up: the same spot on the surface.
  return first_ground(Vec3(spot.x, std::max(spot.y, kSkyHeight), spot.z), kInfinity);
}

// Where a game was saved, unless the file puts the player where no ground is: then at the scene's entry.
void ArriveWhereSaved(PlayerCharacter& player) {
  const Vec3 saved = player.Data()->position;
  // Without ground nothing is moved, and the player stays where the scene has put it.
  if (const auto spot = GroundFor(player, saved)) return PutPlayer(player, *spot);
  Log::Warning("The saved place {} has no ground beneath it, so the player starts at the scene's entry",
               player.Data()->position.ToString());
}

// A negative index asks for the saved place, 0 for the scene's own entry, and a higher one for the
// exit zone of that number. If there is no such zone, the player stays put as with 0.
void Arrive(PlayerCharacter& player, int entry_index) {
  if (entry_index < 0) {
    ArriveWhereSaved(player);
  } else if (const ExitZone* exit = entry_index > 0 ? ExitZone::GetIndex(entry_index) : nullptr) {
    const Vec3 position = exit->Owner().Position() + exit->entry_offset;
    PutPlayer(player, position);
    // An offset with almost no level part gives no direction to face, so the player then keeps its
    // rotation.
    if (const Vec3 away = Flat(exit->entry_offset); Length(away) > kShortestOffsetToFace) {
      player.Owner().SetRotation(Facing(away));
      player.FaceTorward(position + away);
    }
  }
  // Written back in every case, so that a saved place without ground does not stay in the record.
  player.Data()->position = player.Owner().Position();
}

// Only their records move, whichever scene those were in. The pets themselves are made from them afterwards.
void CallPets(PlayerData& game, const PlayerCharacter& master) {
  for (const auto& [uid, pet] : master.Data()->pets) {
    // Each pet gets its own random angle on a circle of radius 1; an angle of 0 puts it beside the
    // master along x.
    const float angle = Random().Float(0.0f, 2.0f * kPi);
    const Vec3 beside =
        master.Owner().Position() + Vec3(std::cos(angle), 0.0f, std::sin(angle)) * kPetDistance;
    game.SetCharacterPosition(uid, SceneNav::GetCurrentScene(), beside, master.Owner().Rotation());
  }
}

// The keys of the records that `wear` reports as having run out. Acting on them may then change the map.
template <class Key, class Record, class Wear>
std::vector<Key> RunDown(OrderedMap<Key, Record>& records, Wear wear) {
  std::vector<Key> run_out;
  for (auto& [key, record] : records) {
    // `wear` also takes the hours off the record, so it must be called exactly once for each.
    if (wear(record)) run_out.push_back(key);
  }
  return run_out;
}

bool IsHere(const std::string& scene) { return scene == SceneNav::GetCurrentScene(); }

void SpoilDroppedItems(PlayerData& game, float hours) {
  const auto spoil = [hours](DroppedItemData& record) {
    const ItemData* data = ItemData::Get(record.item_id);
    // A record whose item has no definition neither ages nor runs out.
    if (!data) return false;
    if (data->durability_type == DurabilityType::Spoilage) record.durability -= hours;
    // The scene is tested after the hours are taken off. An item elsewhere with 0.5 hours left
    // sinks below zero unreported, and spoils in the first frame that finds its scene active.
    return data->HasDurability() && record.durability <= 0.0f && IsHere(record.scene);
  };
  for (const std::string& uid : RunDown(game.dropped_items, spoil)) {
    if (Item* item = Item::GetByUID(uid)) item->SpoilItem();
  }
}

void AgeConstructions(PlayerData& game, float hours) {
  const auto age = [hours](BuiltConstructionData& record) {
    using enum DurabilityType;
    const ConstructionData* data = ConstructionData::Get(record.construction_id);
    if (!data) return false;
    // Unlike a dropped item, a construction also loses hours when its type is UsageTime.
    if (data->durability_type == UsageTime || data->durability_type == Spoilage) record.durability -= hours;
    return data->HasDurability() && record.durability <= 0.0f && IsHere(record.scene);
  };
  for (const std::string& uid : RunDown(game.built_constructions, age)) {
    if (Construction* construction = Construction::GetByUID(uid)) construction->Kill();
  }
}

void EndBonuses(PlayerCharacterData& player, float hours) {
  // Subtracts first and judges the result: 0.2 hours less 0.25 gives -0.05, so the bonus ends in
  // this frame. No scene is asked for, as a bonus goes with its player.
  const auto fade = [hours](TimedBonusData& bonus) { return (bonus.time -= hours) <= 0.0f; };
  for (BonusType type : RunDown(player.timed_bonus_effects, fade)) player.RemoveTimedBonus(type);
}

void Regrow(PlayerData& game, float hours) {
  const auto grow = [hours](RegrowthData& record) {
    return (record.time -= hours) <= 0.0f && IsHere(record.scene);
  };
  for (const std::string& uid : RunDown(game.world_regrowth, grow)) {
    // The object is made from the record before the record is removed. `uid` is RunDown's own copy
    // and outlives it.
    Regrowth::SpawnRegrowth(game.world_regrowth.ValueOf(uid));
    game.RemoveWorldRegrowth(uid);
  }
}

}  // namespace

void RestoreScene(PlayerData& game) {
  SceneObject* parent = SceneObject::Create("SaveFileSpawns");
  SpawnAll<Construction>(game.built_constructions, parent);
  for (PlayerCharacter* player : PlayerCharacter::GetAll()) {
    // If another scene than the recorded one is active, the saved place and entry index mean
    // nothing here, and the players stay where the scene has them.
    if (IsHere(game.current_scene)) Arrive(*player, game.current_entry_index);
    CallPets(game, *player);
  }
  SpawnAll<Character>(game.trained_characters, parent);
  SpawnAll<Plant>(game.sowed_plants, parent);
  SpawnAll<Spawnable>(game.spawned_objects, parent);
  SpawnAll<Item>(game.dropped_items, parent);
  // Set last, because IsHere above needs the scene that the game was recorded in.
  game.current_scene = SceneNav::GetCurrentScene();
}

void Decay(PlayerData& game, float hours_per_second) {
  const float hours = hours_per_second * Clock::FrameTime();
  SpoilDroppedItems(game, hours);
  // This call takes the rate per second, not the hours of the frame as the others do.
  for (auto& [key, inventory] : game.inventories) inventory.UpdateAllDurability(hours_per_second);
  AgeConstructions(game, hours);
  for (auto& [id, player] : game.player_characters) EndBonuses(player, hours);
  Regrow(game, hours);
}

}  // namespace pipkin::Thornmere
