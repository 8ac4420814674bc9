#pragma once

#include <vector>

#include "platform/scene/scene_object.h"

namespace pipkin {

// The live instances of a class in the order they joined: `static inline Roster<Lantern> all;`, and
// `all.Join(this)` on creation. A destroyed member drops out by itself.
template <class T>
class Roster {
 public:
  void Join(T* member) {
    // Sweeping only when the list would have to grow keeps joining cheap.
    if (members_.size() == members_.capacity()) std::erase(members_, nullptr);
    members_.push_back(member);
  }
  void Leave(const T* member) { std::erase(members_, member); }

  // A copy, so that a loop over it may create and destroy.
  std::vector<T*> All() const { return Where(Anyone); }
  int Count() const {
    return static_cast<int>(members_.size() - std::count(members_.begin(), members_.end(), nullptr));
  }

  // Tests take a `T&` and must not change the roster.
  template <class Test>
  std::vector<T*> Where(Test test) const {
    std::vector<T*> found;
    for (T* member : members_) {
      if (member && test(*member)) found.push_back(member);
    }
    return found;
  }

  template <class Test = bool (*)(T&)>
  T* First(Test test = Anyone) const {
    for (T* member : members_) {
      if (member && test(*member)) return member;
    }
    return nullptr;
  }

  // Strictly within `range`; of two at the same distance, the earlier.
  template <class Test = bool (*)(T&)>
  T* Nearest(const Vec3& point, float range, Test test = Anyone) const {
    T* nearest = nullptr;
    for (T* member : members_) {
      if (!member) continue;
      const float distance = Distance(point, member->Owner().Position());
      if (distance < range && test(*member)) {
        range = distance;
        nearest = member;
      }
    }
    return nearest;
  }

  // Strictly within `range`.
  template <class Test = bool (*)(T&)>
  int CountWithin(const Vec3& point, float range, Test test = Anyone) const {
    return static_cast<int>(std::ranges::count_if(members_, [&](T* member) {
      return member && test(*member) && Distance(point, member->Owner().Position()) < range;
    }));
  }

 private:
  static bool Anyone(T&) { return true; }

  std::vector<Ref<T>> members_;
};

}  // namespace pipkin
