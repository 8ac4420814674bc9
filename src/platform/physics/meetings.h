#pragma once

#include <map>

#include "platform/physics/collision_space.h"

namespace pipkin {

// Remembers which pairs of colliders touch, and turns that into the contact or the trigger hooks.
class Meetings {
 public:
  enum class Sort { Contacts, Overlaps };
  // The serials of two colliders, the lower first.
  using Key = std::pair<uint64_t, uint64_t>;

  explicit Meetings(Sort sort) : sort_(sort) {}

  static Key KeyOf(const Placement& one, const Placement& other) {
    return std::minmax(one.serial, other.serial);
  }

  // A meeting that is doubted ends with the next report, unless it is confirmed first.
  void DoubtAll();
  void DoubtThoseOf(const std::vector<Placement*>& placements);  // In serial order.
  // `gap` is that of `one` to `other`.
  void Confirm(const Placement& one, const Placement& other, const Gap& gap = {});
  bool Confirmed(const Placement& one, const Placement& other) const;

  // Raises the hooks, which may change anything in the scene.
  void Report();

 private:
  enum class Phase { Begin, Stay, End };
  struct Meeting {
    Ref<Collider> first;
    Ref<Collider> second;
    Vec3 point;
    Vec3 normal;  // Out of the second.
    Phase phase = Phase::Begin;
    bool confirmed = false;
  };

  void Tell(Phase phase, const Contact& contact) const;
  void Tell(Phase phase, const Contact& contact, Component& listener) const;

  Sort sort_;
  std::map<Key, Meeting> meetings_;
};

}  // namespace pipkin
