/*
 * Computes the points of a tuft of strands once, at the start, and passes them as a hair container
 * to the HairRenderer on the same object. Without such a renderer it does nothing.
 */
#include "fur/workshop/plume.h"

#include "fur/data/hair_container.h"
#include "fur/render/hair_renderer.h"

namespace pipkin::TuftwickGroomingTool {
namespace {

// Turning by this from one to the next spreads strands as evenly as a sunflower's seeds.
constexpr float kGoldenAngle = 137.508f;

}  // namespace

void Plume::OnStart() {
  auto* renderer = Sibling<HairRenderer>();
  if (!renderer) return;
  std::vector<Vec3> points = curves();
  if (skinned) {
    // The skinning path is given points in world space, the other one points in the object's own
    // space.
    for (Vec3& point : points) point = Owner().PointToWorld(point);
  }
  std::unique_ptr<HairContainer> hair =
      skinned ? HairContainer::createFromAlembicAndSkin(points, pointsPerStrand, Owner())
              : HairContainer::createFromAlembicWithoutSkinning(points, pointsPerStrand, {});
  hair->strandsWidth = strandsWidth;
  renderer->hairContainer = Assets::Keep(std::move(hair), this);
}

std::vector<Vec3> Plume::curves() const {
  const Quat toReach = TurnBetween(kUp, reach);
  std::vector<Vec3> points;
  for (int strand = 0; strand < strands; ++strand) {
    // The square root gives rings of equal area equal numbers of strands: of 50, the first lies at
    // 0.1 and the last at about 0.995.
    const float rim = std::sqrt((strand + 0.5f) / strands);
    const Vec3 outward = toReach * TurnAbout(kUp, strand * kGoldenAngle) * kForward * rim;
    for (int point = 0; point < pointsPerStrand; ++point) {
      const float t = Unlerp(0, pointsPerStrand - 1, point);
      // Squaring t keeps the spread and droop small near the root.
      points.push_back(root + reach * t + outward * Lerp(rootSpread, tipSpread, t * t) +
                       droop * (rim * t * t));
    }
  }
  return points;
}

}  // namespace pipkin::TuftwickGroomingTool
