/*
 * Finds the closest lure whose own range covers a point, and removes lures from the world.
 */
#include "world/creatures/lure.h"

#include "world/objects/selectable.h"

namespace pipkin::Thornmere {
namespace {

constexpr float kLongestRange = 999.0f;

}  // namespace

Lure* Lure::GetNearestInRange(const Vec3& pos) {
  return lure_list.Nearest(pos, kLongestRange, [&](const Lure& lure) {
    // A lure 12 away with range 10 is passed over for one 15 away with range 20.
    return Distance(pos, lure.Owner().Position()) < lure.range;
  });
}

void Lure::Kill() {
  auto* selectable = Sibling<Selectable>();
  selectable ? selectable->Destroy() : Owner().Destroy();
}

}  // namespace pipkin::Thornmere
