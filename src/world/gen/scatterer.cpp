/*
 * Fills a piece of ground with copies of template objects by drawing random spots and turning down
 * those that don't suit. A run clears the old objects, enters the fixtures as taken places and
 * then works through the spawn groups in order, so that earlier groups leave less room for later
 * ones. One list of placed objects lasts for the whole run and keeps things from touching; a
 * second starts empty for each group and keeps its members apart. Ids are given in a separate
 * pass, which needs the objects to exist.
 */
#include "world/gen/scatterer.h"

#include "platform/physics/collider.h"
#include "world/core/unique_id.h"

namespace pipkin::Thornmere::WorldGen {
namespace {

constexpr float kUsualRadius = 0.25f;
constexpr float kNextToNothing = 0.01f;

float ColliderRadius(const SceneObject& object) {
  const Collider* collider = object.FindInChildren<Collider>();
  // Half the diagonal of the bounds, so the radius reaches their corners: half sizes of 0.3, 0 and
  // 0.4 give 0.5.
  return collider ? Length(collider->WorldBounds().HalfSize()) : kUsualRadius;
}

}  // namespace

void DestroyChildren(SceneObject& parent, const SceneObject* spared) {
  // Goes through a copy, as destroying a child changes the list that it came from.
  const std::vector<Ref<SceneObject>> children(parent.Children().rbegin(), parent.Children().rend());
  for (SceneObject* child : children) {
    // A child that holds the spared object somewhere below it stays too.
    if (child && !(spared && spared->IsWithin(*child))) child->DestroyNow();
  }
}

void Scatterer::GenerateBiomeObjects() {
  if (!Ground() || !data) return;
  ClearBiomeObjects();
  // Must follow the clearing, which empties the list. Fixtures don't join the group list, so they
  // block by touch but have no say in a group's spacing.
  for (const WorldGenObject* fixture : keep_clear) {
    if (fixture) spawned_items.push_back({fixture->Owner().Position(), fixture->size});
  }
  // An empty entry still uses up its index, so the groups after it keep their seeds. Reordering
  // the list changes what grows.
  for (int index = 0; index < std::ssize(data->spawns); ++index) {
    if (data->spawns[index]) SpawnBiomeGroup(*data->spawns[index], index);
  }
}

void Scatterer::ClearBiomeObjects() {
  if (Ground()) DestroyChildren(Owner(), Ground());
  spawned_items.clear();
  spawned_items_group.clear();
}

void Scatterer::SpawnBiomeGroup(const BiomeSpawnData& group, int index) {
  RandomGenerator random(AddSeeds(seed, index));
  spawned_items_group.clear();
  // "plants/fern" becomes "fern". Without a slash, npos + 1 wraps to 0 and the whole name is kept.
  SceneObject& parent =
      *SceneObject::Create(group.asset_name.substr(group.asset_name.rfind('/') + 1), &Owner());

  const auto [bounds, area] = Measure();
  const int target = group.TargetCount(area);
  // Failed attempts count as well, so crowded ground can end up with fewer objects than the
  // target.
  for (int attempt = 0; attempt < iterations && std::ssize(spawned_items_group) <= target; ++attempt) {
    // Braces fix the order of the draws, x before z. Function arguments have no such order, and
    // the same seed could then give other spots.
    const std::optional<Vec3> pos = Settle({random.Float(bounds.min.x, bounds.max.x), bounds.Centre().y,
                                            random.Float(bounds.min.z, bounds.max.z)});
    if (!pos || !IsInsideZone(*pos)) continue;
    const SceneObject* original = group.PickRandomTemplate(random);
    if (original && Fits(*pos, original->Find<WorldGenObject>(), group.LeastSpacing())) {
      Place(*original, *pos, group, parent, random);
    }
  }
}

bool Scatterer::Fits(const Vec3& pos, const WorldGenObject* wishes, float spacing) const {
  const float size = wishes ? wishes->size : kUsualRadius;
  if (IsNearOther(pos, size) || !IsFitDensity(pos, spacing, wishes ? wishes->size_group : kUsualRadius))
    return false;

  const WorldGenObjectType type = wishes ? wishes->type : WorldGenObjectType::Default;
  // With an edge_dist of 2 and a size of 0.5, a NearEdge object fits 1 from the edge, but not at
  // 2.5 or 0.3.
  if (type == WorldGenObjectType::NearEdge && !IsNearEdge(pos, wishes->edge_dist)) return false;
  return !IsNearEdge(pos, type == WorldGenObjectType::AvoidEdge ? wishes->edge_dist : size);
}

void Scatterer::Place(const SceneObject& original, const Vec3& pos, const BiomeSpawnData& group,
                      SceneObject& parent, RandomGenerator& random) {
  const Quat rotation =
      group.random_rotation ? TurnAbout(kUp, random.Float(0.0f, 360.0f)) : original.LocalRotation();
  SceneObject& object = *original.Copy(pos, rotation, &parent);
  if (group.random_scale > kNextToNothing) {
    // A random_scale of 0.2 gives one factor between 0.8 and 1.2 for all three axes.
    object.SetLocalScale(Vec3(1.0f + random.Float(-group.random_scale, group.random_scale)));
  }
  const WorldGenObject* wishes = original.Find<WorldGenObject>();
  const Placed placed = wishes ? Placed{pos, wishes->size, wishes->size_group}
                               : Placed{pos, ColliderRadius(object), kUsualRadius};
  spawned_items.push_back(placed);
  spawned_items_group.push_back(placed);
}

void Scatterer::GenerateBiomeUID() {
  const std::vector<UniqueID*> ids = Owner().FindAllInChildren<UniqueID>(Search::AlsoInactive);
  UniqueID::ClearAll(ids);
  // Were the shared generator left seeded, every visit would give its "new" objects the ids of the last
  // visit's.
  const RandomGenerator shared = std::exchange(Random(), RandomGenerator(seed));
  UniqueID::GenerateAll(ids);
  Random() = shared;
}

bool Scatterer::IsNearOther(const Vec3& pos, float size) const {
  return std::ranges::any_of(spawned_items, [&](const Placed& other) {
    // Radii of 0.5 and 0.25 clash at any distance below 0.75.
    return Distance(pos, other.position) < other.collider_size + size;
  });
}

bool Scatterer::IsFitDensity(const Vec3& pos, float density_dist, float size) const {
  return std::ranges::all_of(spawned_items_group, [&](const Placed& other) {
    // The larger demand wins: a spacing of 2 outweighs two group sizes of 0.5. The first object of
    // a group has nothing to compare with and passes.
    return Distance(pos, other.position) > std::max(density_dist, other.group_size + size);
  });
}

bool Scatterer::IsNearEdge(const Vec3& pos, float size) const {
  return size >= kNextToNothing && DistanceToEdge(pos) < size;
}

}  // namespace pipkin::Thornmere::WorldGen
