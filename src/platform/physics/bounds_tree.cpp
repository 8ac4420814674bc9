#include "platform/physics/bounds_tree.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "platform/physics/bullet_math.h"

namespace pipkin {
namespace {

// Keeps flat items, and rays that run along a face, from being lost to rounding.
constexpr float kPadding = 0.005f;
// Room around an item that has moved, so that its next small moves leave the tree alone.
constexpr float kRoomToMove = 0.25f;
constexpr int kFewestInsertsToBalance = 128;
constexpr int kLeavesPairedByHand = 4;

btDbvtVolume Volume(const Bounds& bounds) {
  return btDbvtVolume::FromMM(ToBullet(bounds.min - kPadding), ToBullet(bounds.max + kPadding));
}

struct Visitor : btDbvt::ICollide {
  explicit Visitor(const BoundsTree::Visit& call) : visit(call) {}
  void Process(const btDbvtNode* leaf) override { visit(leaf->data); }

  const BoundsTree::Visit& visit;
};

}  // namespace

BoundsTree::BoundsTree() : tree_(std::make_unique<btDbvt>()) {}
BoundsTree::~BoundsTree() = default;

BoundsTree::Leaf* BoundsTree::Insert(void* item, const Bounds& bounds) {
  Leaf* leaf = tree_->insert(Volume(bounds), item);
  // Items that arrive in rows, as a track's and a terrain's do, would grow the tree into a list.
  if (++inserted_since_balance_ > std::max(kFewestInsertsToBalance, tree_->m_leaves / 3)) {
    tree_->optimizeTopDown(kLeavesPairedByHand);
    inserted_since_balance_ = 0;
  }
  return leaf;
}

void BoundsTree::Move(Leaf* leaf, const Bounds& bounds) {
  btDbvtVolume volume = Volume(bounds);
  tree_->update(leaf, volume, kRoomToMove);
}

void BoundsTree::Remove(Leaf* leaf) { tree_->remove(leaf); }

void BoundsTree::Within(const Bounds& region, const Visit& visit) const {
  Visitor visitor(visit);
  tree_->collideTV(tree_->m_root, Volume(region), visitor);
}

void BoundsTree::Along(const Ray& ray, float length, const Visit& visit) const {
  Visitor visitor(visit);
  // A very short ray far from the origin would have no direction left.
  btDbvt::rayTest(tree_->m_root, ToBullet(ray.origin), ToBullet(ray.At(std::max(length, 1.0f))), visitor);
}

}  // namespace pipkin
