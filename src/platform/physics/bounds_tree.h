#pragma once

#include <functional>
#include <memory>

#include "platform/math/shapes.h"

struct btDbvt;
struct btDbvtNode;

namespace pipkin {

// Finds items by their bounds, in no particular order and with some that are only close.
class BoundsTree {
 public:
  using Leaf = btDbvtNode;
  using Visit = std::function<void(void* item)>;

  BoundsTree();
  ~BoundsTree();

  Leaf* Insert(void* item, const Bounds& bounds);
  void Move(Leaf* leaf, const Bounds& bounds);
  void Remove(Leaf* leaf);

  void Within(const Bounds& region, const Visit& visit) const;
  // `length` is finite.
  void Along(const Ray& ray, float length, const Visit& visit) const;

 private:
  std::unique_ptr<btDbvt> tree_;
  int inserted_since_balance_ = 0;
};

}  // namespace pipkin
