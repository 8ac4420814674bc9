/*
 * Keeps a Placement for each collider and answers where colliders are and which of them may meet.
 * Enter, Leave and NoteChange do little more than set flags and queue the collider. Update then
 * drains the queue through Refresh, which rebuilds what changed and files the placement in the
 * fixed or the mobile tree. Within, Along and TakeChanged call Update first, so their answers are
 * current. Results are sorted by serial, which makes their order independent of how the trees are
 * laid out. A CollisionSpace must exist before Current is called, and the one built last is the
 * current one.
 */
#include "platform/physics/collision_space.h"

namespace pipkin {
namespace {

// Below this share, a change of scale is the rounding of a turned hierarchy.
constexpr float kScaleNoise = 0.0001f;

CollisionSpace* current = nullptr;

// One infinite or not-a-number coordinate carries through the sum, so a single test covers all
// six. Coordinates whose squares overflow fail it too.
bool IsFinite(const Bounds& bounds) {
  return std::isfinite(LengthSquared(bounds.min) + LengthSquared(bounds.max));
}

}  // namespace

std::optional<RayHit> Placement::CastRay(const Ray& ray, float length) const {
  // The direction is only rotated, never scaled, so a distance along the local ray is also one
  // along the world ray and can be used with it below.
  const Ray local{frame.ToLocal(ray.origin), Inverse(frame.rotation) * ray.direction};
  const std::optional<SurfaceHit> hit = shape->CastRay(local, length);
  if (!hit) return std::nullopt;
  return RayHit{&collider, ray.At(hit->distance), frame.rotation * hit->normal, hit->distance, hit->triangle};
}

bool Placement::Overlaps(const Convex& convex) const {
  bool overlaps = false;
  VisitPieces(convex.WorldBounds(), [&](const Convex& piece) {
    overlaps = overlaps || MeasureGap(convex, piece).distance <= 0.0f;
  });
  return overlaps;
}

std::optional<Impact> Placement::Stop(const Convex& moving, const Vec3& motion, float clearance,
                                      float spared) const {
  std::optional<Impact> first;
  // The swept bounds grow by the clearance, or a piece that the motion passes within the clearance
  // but does not touch could be left out.
  VisitPieces(moving.SweptBounds(motion).Widened(std::max(clearance, 0.0f)), [&](const Convex& piece) {
    if (spared > -kInfinity && MeasureGap(moving, piece).distance < spared) return;
    const std::optional<Impact> impact = Sweep(moving, motion, piece, clearance);
    if (impact && (!first || impact->fraction < first->fraction)) first = impact;
  });
  return first;
}

CollisionSpace::CollisionSpace() { current = this; }
CollisionSpace::~CollisionSpace() { current = nullptr; }
CollisionSpace& CollisionSpace::Current() { return *current; }

Placement& CollisionSpace::PlacementOf(Collider& collider) {
  if (!collider.placement_) collider.placement_ = std::make_unique<Placement>(collider);
  return *collider.placement_;
}

uint64_t CollisionSpace::SerialOf(const Collider* collider) {
  return collider && collider->placement_ ? collider->placement_->serial : 0;
}

void CollisionSpace::Enter(Collider& collider) {
  // Coming back into play gives a new serial, so the collider then sorts last and its old serial
  // no longer stands for it.
  PlacementOf(collider).serial = ++last_serial_;
  NoteChange(collider);
}

void CollisionSpace::Leave(Collider& collider) {
  Placement& placement = PlacementOf(collider);
  TakeOutOfTree(placement);
  carried_.erase(std::exchange(placement.serial, 0));
}

void CollisionSpace::NoteChange(Collider& collider) {
  // The serial test comes first because it also covers a missing placement. The stale flag keeps a
  // collider in the queue once, however often it changes, even if it leaves and enters again
  // before the next Update.
  if (SerialOf(&collider) == 0 || std::exchange(collider.placement_->stale, true)) return;
  stale_.push_back(&collider);
}

void CollisionSpace::Update() {
  for (Collider* collider : stale_) {
    // The reference is null when the collider was destroyed while it waited.
    if (!collider) continue;
    Placement& placement = *collider->placement_;
    // Cleared even for a collider that has left. Its queue entry is about to go, and with the flag
    // still set a later Enter would not queue it again.
    placement.stale = false;
    if (placement.serial == 0) continue;
    Refresh(placement);
    if (!std::exchange(placement.changed, true)) changed_.push_back(collider);
  }
  stale_.clear();
}

void CollisionSpace::Refresh(Placement& placement) {
  const Collider& collider = placement.collider;
  const SceneObject& object = collider.Owner();
  const Vec3 scale = object.WorldScale();
  // The exchange stands first so that the flag is cleared in every case. Scale is compared with
  // the one the shape was built for, not with last time's, so small drifts cannot add up unseen.
  // At scale (1, 1, 1) a difference above about 0.00017 rebuilds the shape.
  if (std::exchange(placement.misshapen, false) ||
      Distance(scale, placement.scale) > Length(scale) * kScaleNoise) {
    placement.scale = scale;
    placement.shape = collider.MakeShape(scale);
  }
  placement.frame = {object.Position(), object.Rotation()};
  placement.layer = object.Layer();
  placement.trigger = collider.trigger;
  placement.body = collider.AttachedBody();
  if (placement.shape) placement.bounds = placement.shape->BoundsAt(placement.frame);

  // One position that is not a number would spoil the tree for everyone.
  const bool present = placement.shape && IsFinite(placement.bounds);
  const bool mobile = placement.body || collider.MovesItself();
  // Must run before `mobile` is updated, since TreeOf picks the tree by that flag and the leaf
  // still sits in the old one.
  if (!present || mobile != placement.mobile) TakeOutOfTree(placement);
  placement.mobile = mobile;
  if (placement.leaf) {
    TreeOf(placement).Move(placement.leaf, placement.bounds);
  } else if (present) {
    placement.leaf = TreeOf(placement).Insert(&placement, placement.bounds);
  }

  if (present && placement.body && !placement.trigger) {
    carried_.try_emplace(placement.serial, &placement);
  } else {
    carried_.erase(placement.serial);
  }
}

void CollisionSpace::TakeOutOfTree(Placement& placement) {
  if (placement.leaf) TreeOf(placement).Remove(std::exchange(placement.leaf, nullptr));
}

std::vector<Placement*> CollisionSpace::Within(const Bounds& region, Among among) {
  Update();
  std::vector<Placement*> found;
  const BoundsTree::Visit note = [&](void* item) {
    Placement* placement = static_cast<Placement*>(item);
    if (placement->bounds.Overlaps(region)) found.push_back(placement);
  };
  mobile_.Within(region, note);
  if (among == Among::All) fixed_.Within(region, note);
  std::ranges::sort(found, {}, &Placement::serial);
  return found;
}

std::vector<Placement*> CollisionSpace::Along(const Ray& ray, float length) {
  Update();
  std::vector<Placement*> found;
  for (const BoundsTree* tree : {&mobile_, &fixed_}) {
    tree->Along(ray, length, [&](void* item) { found.push_back(static_cast<Placement*>(item)); });
  }
  std::ranges::sort(found, {}, &Placement::serial);
  return found;
}

std::vector<Placement*> CollisionSpace::ObstaclesTo(const Placement& placement, const Bounds& region) {
  std::vector<Placement*> found = Within(region);
  // Meet knows nothing of triggers, so they are dropped here.
  std::erase_if(found, [&](const Placement* other) { return other->trigger || !Meet(placement, *other); });
  return found;
}

std::vector<Placement*> CollisionSpace::TakeChanged() {
  Update();
  std::vector<Placement*> changed;
  for (Collider* collider : changed_) {
    if (!collider) continue;
    collider->placement_->changed = false;
    // One that left play or lost its shape since it was noted has no leaf and is not reported, but
    // its flag is cleared all the same.
    if (collider->placement_->leaf) changed.push_back(collider->placement_.get());
  }
  changed_.clear();
  std::ranges::sort(changed, {}, &Placement::serial);
  return changed;
}

bool CollisionSpace::Meet(const Placement& one, const Placement& other) const {
  // Colliders of one body never meet. Two without a body may, hence the test for null before the
  // comparison.
  if (&one == &other || (one.body && one.body == other.body)) return false;
  // The range test protects the index into apart_, and a layer outside the range is kept apart
  // from nothing. Looking from one side is enough, here and for the ignored list, because both
  // setters write both directions.
  if (LayerMask::All().Has(one.layer) && apart_[one.layer].Has(other.layer)) return false;
  return std::ranges::find(one.ignored, &other.collider, &Ref<Collider>::Get) == one.ignored.end();
}

void CollisionSpace::SetLayersMeet(int layer, int other_layer, bool meet) {
  if (!LayerMask::All().Has(layer) || !LayerMask::All().Has(other_layer)) return;
  // apart_ holds the opposite of `meet`, so when the two differ the wish is already met.
  if (apart_[layer].Has(other_layer) != meet) return;
  for (const auto& [from, to] : {std::pair(layer, other_layer), std::pair(other_layer, layer)}) {
    apart_[from] = meet ? apart_[from] & ~LayerMask::Only(to) : apart_[from] | LayerMask::Only(to);
  }
  // Nothing has moved, but noting the mobile colliders brings them up in the next TakeChanged, so
  // that their pairs can be looked at under the new rule.
  for (Placement* placement : Within(kEverywhere, Among::Mobile)) NoteChange(placement->collider);
}

void CollisionSpace::SetCollidersMeet(Collider& collider, Collider& other, bool meet) {
  for (const auto& [from, to] : {std::pair(&collider, &other), std::pair(&other, &collider)}) {
    // Creates the placement if need be, so a pair can be set apart before either collider is in
    // play, and the list outlasts leaving it.
    std::vector<Ref<Collider>>& ignored = PlacementOf(*from).ignored;
    // Drops destroyed colliders and any earlier entry for this one, so repeated calls leave no
    // duplicates.
    std::erase_if(ignored, [to = to](const Collider* each) { return !each || each == to; });
    if (!meet) ignored.push_back(to);
    NoteChange(*from);
  }
}

}  // namespace pipkin
