/*
 * Measures the gap between two rounded convexes and finds when a moving one reaches another.
 * MeasureGap strips both of their radius, hands the bare cores to Bullet's distance solver and
 * takes the radii off the result. Cores that stay apart need only a distance, even while the
 * rounded shapes overlap. Just when the cores themselves touch does GapOfCores fall back on other
 * ways to find a depth. Sweep calls MeasureGap again and again along the motion.
 */
#include "platform/physics/convex.h"

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "platform/physics/bullet_math.h"

namespace pipkin {
namespace {

constexpr int kSweepRounds = 24;
constexpr float kCloseEnough = 0.0002f;

// A convex without its radius, as the distance solver sees it. It is measured from a nearby `origin`, which
// keeps the precision the same all over the world.
class Core final : public btConvexInternalShape {
 public:
  // Keeps only a view of the points, so the convex's points must outlive the Core.
  Core(const Convex& convex, const Vec3& origin)
      : points_(convex.points),
        turn_(glm::mat3_cast(convex.frame.rotation)),
        offset_(convex.frame.position - origin) {
    m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
  }

  Vec3 Farthest(const Vec3& direction) const {
    // A vector times a rotation matrix is the inverse rotation, which takes the direction into the
    // convex's own space.
    const Vec3 local = direction * turn_;
    return offset_ + turn_ * std::ranges::max(points_, {}, [&](const Vec3& p) { return Dot(p, local); });
  }

  btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override {
    return ToBullet(Farthest(FromBullet(direction)));
  }
  void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* farthest,
                                                         int count) const override {
    std::transform(directions, directions + count, farthest,
                   [this](const btVector3& each) { return localGetSupportingVertexWithoutMargin(each); });
  }
  void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
  const char* getName() const override { return "Core"; }

 private:
  std::span<const Vec3> points_;
  Mat3 turn_;
  Vec3 offset_;
};

// Measures along a given normal instead of searching for one. With the normal up, a lowest point
// at -0.2 and the other's top at 0, the distance is -0.2 and the point is lifted back to height 0.
Gap GapAlong(const Vec3& normal, const Core& one, const Core& other) {
  const Vec3 deepest = one.Farthest(-normal);
  const float distance = Dot(deepest - other.Farthest(normal), normal);
  return {distance, normal, deepest - normal * distance};
}

Gap GapOfCores(const Core& one, const Core& other, const std::optional<Vec3>& way_out) {
  const btTransform& here = btTransform::getIdentity();
  const btVector3 guess = ToBullet(kUp);
  btGjkEpaSolver2::sResults found;
  const auto result = [&] {
    return Gap{found.distance, FromBullet(found.normal.normalized()), FromBullet(found.witnesses[1])};
  };
  if (btGjkEpaSolver2::Distance(&one, here, &other, here, guess, found) && found.distance > kTinyLength) {
    return result();
  }
  // A triangle has a set way out. The solver might choose the shorter one and push something
  // through to the back.
  if (way_out) return GapAlong(*way_out, one, other);
  // The last argument keeps Bullet's own margins out, as the radii are accounted for in
  // MeasureGap.
  if (btGjkEpaSolver2::Penetration(&one, here, &other, here, guess, found, false)) return result();
  // They cross without enclosing anything, as two lines do.
  Gap shallowest{.distance = -kInfinity};
  // Tries six directions and keeps the one with the least overlap.
  for (const Vec3& normal : {kUp, kRight, kLeft, kForward, kBack, kDown}) {
    const Gap gap = GapAlong(normal, one, other);
    if (gap.distance > shallowest.distance) shallowest = gap;
  }
  return shallowest;
}

}  // namespace

Bounds Convex::WorldBounds() const {
  Bounds bounds = Bounds::Nothing();
  for (const Vec3& point : points) bounds.Include(frame.ToWorld(point));
  return bounds.Widened(radius);
}

Bounds Convex::SweptBounds(const Vec3& motion) const {
  const Bounds start = WorldBounds();
  return {start.min + glm::min(motion, kZero), start.max + glm::max(motion, kZero)};
}

Gap MeasureGap(const Convex& one, const Convex& other) {
  const Vec3 origin = one.frame.position;
  const Gap gap = GapOfCores(Core(one, origin), Core(other, origin), other.front);
  // Cores 0.5 apart with radii 0.3 and 0.02 leave a gap of 0.18. The point moves from the other's
  // core out to its rounded surface.
  return {gap.distance - one.radius - other.radius, gap.normal,
          origin + gap.point + gap.normal * other.radius};
}

// Along a straight line the distance between two convexes is a convex function, so stepping by its slope
// never steps past the impact.
std::optional<Impact> Sweep(const Convex& moving, const Vec3& motion, const Convex& other, float clearance) {
  Impact impact;
  for (int round = 0; round < kSweepRounds; ++round) {
    impact.gap = MeasureGap(moving.Moved(motion * impact.fraction), other);
    const float room = std::max(impact.gap.distance - clearance, 0.0f);
    const float approach = -Dot(motion, impact.gap.normal);
    // `approach` is how much the gap closes over the whole motion. If the rest of the motion
    // cannot use up the room, or leads away, there is no impact. Past this line it is above zero,
    // so the division below holds.
    if (approach * (1.0f - impact.fraction) <= room + kGraze) return std::nullopt;
    if (room < kCloseEnough) break;
    // With a gap of 1, clearance 0.05 and a motion of 2 straight at the other, the first step is
    // 0.95 / 2 = 0.475, and the next round finds no room left.
    impact.fraction += room / approach;
  }
  return impact;
}

}  // namespace pipkin
