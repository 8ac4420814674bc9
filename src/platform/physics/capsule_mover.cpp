#include "platform/physics/capsule_mover.h"

#include "platform/physics/collision_space.h"
#include "platform/scene/clock.h"

namespace pipkin {
namespace {

// How many surfaces one part of a move may be turned by.
constexpr int kMostTurns = 6;
constexpr float kThinnestSkin = 4.0f * kGraze;
// How far behind an edge, and from how far above it, its top is felt for.
constexpr float kEdgeProbe = 0.02f;

struct Bump {
  const Placement* other;
  Gap gap;
};

// Works out one move, changing nothing in the scene.
class Stride {
 public:
  Stride(const CapsuleMover& mover, const Placement& placed)
      : mover_(mover),
        placed_(placed),
        capsule_(*placed.shape->Whole(placed.frame)),
        skin_(std::max(mover.skin, kThinnestSkin)),
        least_upright_(std::cos(Radians(std::min(mover.steepest_slope, 89.0f))) - kGraze) {}

  void GetClear() {
    for (int turn = 0; turn < kMostTurns; ++turn) {
      const std::optional<Bump> deepest = Deepest();
      if (!deepest) return;
      Note(*deepest);
      capsule_.frame.position += deepest->gap.normal * (skin_ - deepest->gap.distance);
    }
  }

  // Returns whether it ends on the ground.
  bool Go(const Vec3& offset) {
    if (offset.y > 0.0f) Travel(kUp * offset.y);
    const float height = Position().y;
    GoAcross(Flat(offset));
    // It settles again by whatever it climbed.
    const float climbed = Position().y - height;
    return GoDown(climbed + std::max(-offset.y, 0.0f)) && offset.y <= 0.0f;
  }

  const Vec3& Position() const { return capsule_.frame.position; }
  const std::vector<Bump>& Bumps() const { return bumps_; }

 private:
  std::optional<Bump> Deepest() const {
    const Bounds region = capsule_.WorldBounds().Widened(skin_);
    Bump deepest{nullptr, {.distance = skin_ - 2.0f * kGraze}};
    for (const Placement* other : CollisionSpace::Current().ObstaclesTo(placed_, region)) {
      other->VisitPieces(region, [&](const Convex& piece) {
        const Gap gap = MeasureGap(capsule_, piece);
        if (gap.distance < deepest.gap.distance) deepest = {other, gap};
      });
    }
    return deepest.other ? std::optional(deepest) : std::nullopt;
  }

  // Goes as far as it can, and leaves the rest in `motion`.
  std::optional<Bump> Advance(Vec3& motion) {
    std::optional<Bump> first;
    float share = 1.0f;
    const Bounds region = capsule_.SweptBounds(motion).Widened(skin_);
    for (const Placement* other : CollisionSpace::Current().ObstaclesTo(placed_, region)) {
      const std::optional<Impact> impact = other->Stop(capsule_, motion, skin_);
      if (!impact || impact->fraction >= share) continue;
      share = impact->fraction;
      first = {other, impact->gap};
    }
    capsule_.frame.position += motion * share;
    motion *= 1.0f - share;
    if (first) Note(*first);
    return first;
  }
  void Travel(Vec3 motion) { Advance(motion); }

  void GoAcross(const Vec3& wanted) {
    const float highest_step = Feet() + mover_.step_height;
    Vec3 motion = wanted;
    for (int turn = 0; turn < kMostTurns && Dot(motion, wanted) > 0.0f; ++turn) {
      const std::optional<Bump> bump = Advance(motion);
      if (!bump) return;
      const Vec3& normal = bump->gap.normal;
      motion = Flat(motion);
      if (Walkable(normal)) {
        // A slope takes nothing from the speed over the ground.
        motion.y = -Dot(motion, normal) / normal.y;
      } else if (const auto top = TopBehind(*bump, highest_step); top && *top > Feet() + kGraze) {
        Travel(kUp * (*top - Feet()));
      } else {
        motion = PartAcross(motion, Flat(normal));
      }
    }
  }

  bool GoDown(float distance) {
    Vec3 motion = kDown * distance;
    for (int turn = 0; turn < kMostTurns && motion.y < 0.0f; ++turn) {
      const std::optional<Bump> bump = Advance(motion);
      if (!bump) return false;
      if (Walkable(bump->gap.normal) || TopBehind(*bump, bump->gap.point.y + kEdgeProbe)) return true;
      motion = PartAcross(motion, bump->gap.normal);
    }
    // Wedged between steep sides.
    return distance > 0.0f;
  }

  // The height of the walkable surface just behind the point of a bump, if there is one below `highest`.
  std::optional<float> TopBehind(const Bump& bump, float highest) const {
    const Vec3 behind = bump.gap.point - Normalised(Flat(bump.gap.normal)) * kEdgeProbe;
    const float depth = highest - bump.gap.point.y + kEdgeProbe;
    if (depth <= 0.0f) return std::nullopt;
    const std::optional<RayHit> top =
        bump.other->CastRay({WithY(behind, highest + kEdgeProbe), kDown}, depth + kEdgeProbe);
    return top && Walkable(top->normal) ? std::optional(top->point.y) : std::nullopt;
  }

  float Feet() const { return capsule_.WorldBounds().min.y - skin_; }
  bool Walkable(const Vec3& normal) const { return normal.y >= least_upright_; }

  void Note(const Bump& bump) {
    if (std::ranges::find(bumps_, bump.other, &Bump::other) == bumps_.end()) bumps_.push_back(bump);
  }

  const CapsuleMover& mover_;
  const Placement& placed_;
  Convex capsule_;
  const float skin_;
  const float least_upright_;  // The y of the normal of the steepest slope.
  std::vector<Bump> bumps_;
};

}  // namespace

void CapsuleMover::Move(const Vec3& offset) {
  const Placement* placed = Placed();
  if (!placed) return;
  Stride stride(*this, *placed);
  stride.GetClear();
  const Vec3 start = stride.Position();
  grounded_ = stride.Go(offset);
  velocity_ = Clock::FrameTime() > 0.0f ? (stride.Position() - start) / Clock::FrameTime() : kZero;
  Owner().SetPosition(stride.Position());

  // A hook may destroy anything, but memory lasts until the frame is over.
  for (const auto& [other, gap] : stride.Bumps()) {
    const MoverHit hit{other->collider, gap.point, gap.normal};
    if (Alive() && hit.other.Alive()) Owner().Tell([&](Component& listener) { listener.OnMoverHit(hit); });
  }
}

}  // namespace pipkin
