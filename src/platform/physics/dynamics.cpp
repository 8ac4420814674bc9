#include "platform/physics/dynamics.h"

#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <deque>

#include "platform/physics/bullet_math.h"
#include "platform/physics/meetings.h"
#include "platform/scene/clock.h"

namespace pipkin {
namespace {

constexpr float kStep = Clock::kPhysicsStep;
// Colliders this close are in contact.
constexpr float kTouching = 0.02f;
// A fast body is stopped this far inside what it runs into. With none, every seam in a floor would stop it.
constexpr float kImpactDepth = 0.01f;
// The share of an overlap that is undone in a step.
constexpr float kRecovery = 0.6f;
constexpr float kSmallestInertiaSize = 0.05f;

// A collider that a body's collider touches. A mesh appears once for each triangle.
struct Touch {
  Placement* other;
  Gap gap;
};

// Where two floors join, the edge of the next one is felt just before it is reached, and would trip the body.
// It gives itself away by lying in the surface that the body already stands on.
bool IsSeam(const Gap& gap, const Gap& deeper) {
  constexpr float kSameSide = 0.5f;
  constexpr float kSameSlope = 0.99999f;
  constexpr float kLevel = 0.002f;
  const float likeness = Dot(gap.normal, deeper.normal);
  return likeness > kSameSide && likeness < kSameSlope &&
         Dot(gap.point - deeper.point, deeper.normal) < kLevel;
}

// Deepest first.
std::vector<Touch> FindTouches(CollisionSpace& space, const Placement& own, const Convex& convex) {
  const Bounds region = own.bounds.Widened(kTouching);
  std::vector<Touch> found;
  for (Placement* other : space.ObstaclesTo(own, region)) {
    other->VisitPieces(region, [&](const Convex& piece) {
      const Gap gap = MeasureGap(convex, piece);
      if (gap.distance < kTouching) found.push_back({other, gap});
    });
  }
  std::ranges::stable_sort(found, {}, [](const Touch& touch) { return touch.gap.distance; });
  std::vector<Touch> real;
  for (const Touch& touch : found) {
    const auto hides = [&](const Touch& deeper) { return IsSeam(touch.gap, deeper.gap); };
    if (std::ranges::none_of(real, hides)) real.push_back(touch);
  }
  return real;
}

// A free body for the length of one step.
struct Moving {
  Moving(Body& moved, btCollisionShape& no_shape)
      : body(moved),
        start{moved.Owner().Position(), moved.Owner().Rotation()},
        rigid(1.0f, nullptr, &no_shape) {}

  // Its mass is spread through the box around its colliders.
  void SpreadMass() {
    const float mass = std::max(body.mass, Body::kLeastMass);
    Vec3 inertia;  // None stands for no turning.
    if (!body.freeze_rotation && !solids.empty()) {
      Bounds box = Bounds::Nothing();
      for (const Placement* solid : solids) {
        const Frame& frame = solid->frame;
        box.Include(solid->shape->BoundsAt(
            {start.ToLocal(frame.position), Inverse(start.rotation) * frame.rotation}));
      }
      centre = box.Centre();
      const Vec3 size = glm::max(box.Size(), kSmallestInertiaSize);
      inertia = (LengthSquared(size) - size * size) * mass / 12.0f;
    }
    rigid.setMassProps(mass, ToBullet(inertia));
  }

  void Launch(const Vec3& gravity) {
    SpreadMass();
    const Vec3 velocity = body.velocity + (body.gravity ? gravity * kStep : kZero);
    const Vec3 spin = body.freeze_rotation ? kZero : body.spin;
    rigid.setFlags(0);
    rigid.setLinearVelocity(ToBullet(velocity * Clamp01(1.0f - body.drag * kStep)));
    rigid.setAngularVelocity(ToBullet(spin * Clamp01(1.0f - body.spin_drag * kStep)));
    rigid.setCenterOfMassTransform(btTransform(ToBullet(start.rotation), ToBullet(start.ToWorld(centre))));
  }

  Body& body;
  Frame start;
  Vec3 centre;  // Of mass, in the body's own space.
  std::vector<Placement*> solids;
  btRigidBody rigid;
};

}  // namespace

class Dynamics::Solver {
 public:
  Solver(CollisionSpace& space, Meetings& contacts) : space_(space), contacts_(contacts) {
    tuning_.m_timeStep = kStep;
    tuning_.m_erp2 = kRecovery;
    // Undoing an overlap must never add speed.
    tuning_.m_splitImpulsePenetrationThreshold = 0.0f;
    tuning_.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
  }

  void Step(const Vec3& gravity) {
    Gather();
    for (Moving& moving : moving_) moving.Launch(gravity);
    for (Moving& moving : moving_) FindContacts(moving);
    Solve();
    // All are worked out before any is written, so that each sees the same scene.
    std::vector<Frame> ends;
    for (const Moving& moving : moving_) ends.push_back(EndOf(moving));
    for (size_t i = 0; i < ends.size(); ++i) Arrive(moving_[i], ends[i]);
  }

 private:
  struct Patch {
    btPersistentManifold points;
    bool used = false;
  };

  void Gather() {
    space_.Update();
    moving_.clear();
    by_body_.clear();
    for (Body* body : Body::all.All()) {
      if (body->kinematic) {
        body->velocity = body->spin = kZero;
      } else {
        by_body_[body] = &moving_.emplace_back(*body, no_shape_);
      }
    }
    for (const auto& [serial, solid] : space_.Carried()) {
      if (Moving* moving = CarrierOf(*solid)) moving->solids.push_back(solid);
    }
  }

  Moving* CarrierOf(const Placement& placement) const {
    const auto found = by_body_.find(placement.body);
    return found == by_body_.end() ? nullptr : found->second;
  }

  void FindContacts(Moving& moving) {
    for (const Placement* own : moving.solids) {
      const std::optional<Convex> convex = own->shape->Whole(own->frame);
      if (!convex) continue;
      for (const auto& [other, gap] : FindTouches(space_, *own, *convex)) {
        Moving* partner = CarrierOf(*other);
        // Two free bodies find each other, and the older collider speaks for both.
        if (partner && other->serial < own->serial && other->shape->Whole({})) continue;
        Patch& patch = patches_[Meetings::KeyOf(*own, *other)];
        if (!patch.used) {
          contacts_.Confirm(*own, *other, gap);
          Open(patch, moving, partner, other->mobile);
        }
        AddPoint(patch.points, gap,
                 std::sqrt(std::max(own->collider.friction * other->collider.friction, 0.0f)));
      }
    }
  }

  // Each step finds one point on each piece. A body that can tip over also needs those of earlier steps.
  void Open(Patch& patch, Moving& moving, Moving* partner, bool other_is_mobile) {
    btPersistentManifold& points = patch.points;
    btRigidBody& other = partner ? partner->rigid : ground_;
    patch.used = true;
    points.setBodies(&moving.rigid, &other);
    points.setContactBreakingThreshold(kTouching);
    points.setContactProcessingThreshold(kTouching);
    const bool tips = !moving.body.freeze_rotation || (partner && !partner->body.freeze_rotation);
    if (tips && (partner || !other_is_mobile)) {
      points.refreshContactPoints(moving.rigid.getWorldTransform(), other.getWorldTransform());
    } else {
      points.clearManifold();
    }
  }

  static void AddPoint(btPersistentManifold& points, const Gap& gap, float friction) {
    const btVector3 on_other = ToBullet(gap.point);
    const btVector3 on_own = ToBullet(gap.point + gap.normal * gap.distance);
    btManifoldPoint point(points.getBody0()->getWorldTransform().invXform(on_own),
                          points.getBody1()->getWorldTransform().invXform(on_other), ToBullet(gap.normal),
                          gap.distance);
    point.m_positionWorldOnA = on_own;
    point.m_positionWorldOnB = on_other;
    point.m_combinedFriction = friction;
    const int known = points.getCacheEntry(point);
    if (known >= 0) {
      points.replaceContactPoint(point, known);
    } else {
      points.addManifoldPoint(point);
    }
  }

  void Solve() {
    std::erase_if(patches_, [](const auto& entry) { return !entry.second.used; });
    if (patches_.empty()) return;
    std::vector<btCollisionObject*> bodies;
    for (Moving& moving : moving_) bodies.push_back(&moving.rigid);
    std::vector<btPersistentManifold*> manifolds;
    for (auto& [key, patch] : patches_) {
      manifolds.push_back(&patch.points);
      patch.used = false;
    }
    impulses_.solveGroup(bodies.data(), static_cast<int>(bodies.size()), manifolds.data(),
                         static_cast<int>(manifolds.size()), nullptr, 0, tuning_, nullptr, nullptr);
  }

  // The share of `motion` that the body can make without passing into something that it does not touch yet.
  float FreeShare(const Moving& moving, const Vec3& motion) {
    float share = 1.0f;
    if (Length(motion) < kTouching) return share;
    for (const Placement* own : moving.solids) {
      const std::optional<Convex> convex = own->shape->Whole(own->frame);
      if (!convex) continue;
      for (const Placement* other : space_.ObstaclesTo(*own, convex->SweptBounds(motion))) {
        const Moving* partner = CarrierOf(*other);
        const Vec3 evasion = partner ? FromBullet(partner->rigid.getLinearVelocity()) * kStep : kZero;
        if (const auto impact = other->Stop(*convex, motion - evasion, -kImpactDepth, kTouching)) {
          share = std::min(share, impact->fraction);
        }
      }
    }
    return share;
  }

  Frame EndOf(const Moving& moving) {
    // The solver has already moved it out of any overlap.
    const btTransform& solved = moving.rigid.getWorldTransform();
    const Vec3 motion = FromBullet(moving.rigid.getLinearVelocity()) * kStep;
    const Vec3 centre = FromBullet(solved.getOrigin()) + motion * FreeShare(moving, motion);
    if (moving.body.freeze_rotation) return {centre, moving.start.rotation};
    const Vec3 spin = FromBullet(moving.rigid.getAngularVelocity());
    const Quat rotation = TurnAbout(spin, Degrees(Length(spin) * kStep)) * FromBullet(solved.getRotation());
    return {centre - rotation * moving.centre, rotation};
  }

  // A body at rest leaves its object alone, and so its colliders.
  static void Arrive(const Moving& moving, const Frame& end) {
    Body& body = moving.body;
    body.velocity = FromBullet(moving.rigid.getLinearVelocity());
    body.spin = FromBullet(moving.rigid.getAngularVelocity());
    if (!AlmostEqual(end.position, moving.start.position)) body.Owner().SetPosition(end.position);
    if (!AlmostEqual(body.spin, kZero)) body.Owner().SetRotation(end.rotation);
  }

  CollisionSpace& space_;
  Meetings& contacts_;
  btEmptyShape no_shape_;
  // Stands for everything that contacts do not move.
  btRigidBody ground_{0.0f, nullptr, &no_shape_};
  btSequentialImpulseConstraintSolver impulses_;
  btContactSolverInfo tuning_;
  std::deque<Moving> moving_;
  std::unordered_map<const Body*, Moving*> by_body_;
  std::map<Meetings::Key, Patch> patches_;
};

Dynamics::Dynamics(CollisionSpace& space, Meetings& contacts)
    : solver_(std::make_unique<Solver>(space, contacts)) {}
Dynamics::~Dynamics() = default;

void Dynamics::Step(const Vec3& gravity) { solver_->Step(gravity); }

}  // namespace pipkin
