/*
 * Leaves a record when an object dies or first appears, and later turns such a record into a new
 * object. CreateRegrowth checks the id, any pending record and the crowding, looks for a place on
 * valid floor and stores everything the new object needs, since the old one may be gone by then.
 * SpawnRegrowth works from the record alone, and draws the chance only at that time.
 */
#include "world/objects/regrowth.h"

#include "world/core/physics_tool.h"
#include "world/objects/destructible.h"
#include "world/objects/item.h"
#include "world/objects/object_tools.h"
#include "world/objects/spawnable.h"

namespace pipkin::Thornmere {
namespace {

constexpr int kPlacesTried = 10;
constexpr float kScaleSpread = 0.25f;

// A stretch of the vertical through a point, in which the first surface has to be floor.
struct FloorSearch {
  PhysicsTool::GroundPosition At(const Vec3& pos, LayerMask floor) const {
    // Centres the search on its stretch: 30 above and 10 below give a centre 10 up and a reach of
    // 20 each way.
    return PhysicsTool::FindGroundPosition(pos + kUp * (above - below) * 0.5f, (above + below) * 0.5f, floor);
  }

  float above;
  float below;
};

constexpr FloorSearch kWideSearch{.above = 30.0f, .below = 10.0f};
constexpr FloorSearch kFootingSearch{.above = 1.5f, .below = 0.5f};

}  // namespace

void Regrowth::OnCreate() {
  if (type != RegrowthType::OnDeath) return;
  if (auto* destruct = Sibling<Destructible>()) destruct->onDeath.Join(this, &Regrowth::CreateRegrowth);
  if (auto* item = Sibling<Item>()) item->onDestroy.Join(this, &Regrowth::CreateRegrowth);
}

void Regrowth::OnStart() {
  if (type == RegrowthType::OnCreate) CreateRegrowth();
}

void Regrowth::CreateRegrowth() {
  const auto* sobject = Sibling<SObject>();
  IdData* data = spawn_data || !sobject ? spawn_data.Get() : sobject->GetData();
  // A record still waiting under this id blocks another one.
  if (!data || !HasUID() || PlayerData::Get()->HasWorldRegrowth(GetUID())) return;
  if (SObject::CountSceneObjects(data, Owner().Position(), range) >= max) return;
  const std::optional<Vec3> pos = FindPosition();
  if (!pos) return;

  Quat rot = Owner().Rotation();
  // Keeps the pitch, draws a new heading and drops any roll.
  if (random_rotation) rot = FromEuler(ToEuler(rot).x, Random().Float(0.0f, 360.0f), 0.0f);
  const float scale = random_scale ? Random().Float(1.0f - kScaleSpread, 1.0f + kScaleSpread) : 1.0f;
  CreateRegrowthData(GetUID(), data->id, SceneNav::GetCurrentScene(), *pos, rot, scale, duration,
                     probability);
}

std::optional<Vec3> Regrowth::FindPosition() const {
  for (int tried = 0; tried < kPlacesTried; ++tried) {
    Vec3 pos = Owner().Position() + RandomOffset(0.0f, range);
    // Without floor in the wide search the point keeps the object's own height, and can still pass
    // the closer search below.
    if (const auto ground = kWideSearch.At(pos, valid_floor)) pos.y = ground.position.y;
    if (kFootingSearch.At(pos, valid_floor)) return pos;
  }
  // After ten failures no record is left, so nothing regrows from this attempt.
  return std::nullopt;
}

RegrowthData* Regrowth::CreateRegrowthData(const std::string& uid, const std::string& id,
                                           const std::string& scene, const Vec3& pos, const Quat& rot,
                                           float scale, float duration, float probability) {
  PlayerData& game = *PlayerData::Get();
  game.AddWorldRegrowth(uid, {id, uid, scene, pos, rot, scale, duration, probability});
  return game.GetWorldRegrowth(uid);
}

SceneObject* Regrowth::SpawnRegrowth(const RegrowthData& record) {
  // Written as a negated comparison so that a probability that is not a number loses as well.
  if (!(Random().Float() < record.probability) || !IsOfThisScene(&record)) return nullptr;
  CraftData* craft = CraftData::Get(record.data_id);
  if (!craft) return Spawnable::Create(SpawnData::Get(record.data_id), record.pos, record.rot, record.scale);
  SceneObject* made = Craftable::Create(craft, record.pos);
  if (!made) return nullptr;
  made->SetRotation(record.rot);
  // Multiplies the template's own scale: 0.5 with a drawn 1.2 gives 0.6.
  made->SetLocalScale(made->LocalScale() * record.scale);
  return made;
}

}  // namespace pipkin::Thornmere
