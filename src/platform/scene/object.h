#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace pipkin {

// Anything a Ref can point to: scene objects, components and assets. For the main thread only.
class Object {
 public:
  Object();
  // A copy is another object, and references to the original do not lead to it.
  Object(const Object&) : Object() {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() { Retire(); }

  // False once destroyed. The memory of a scene object or component lasts until the frame is over.
  bool Alive() const { return slot_ != 0; }
  // This object's counterpart while a hierarchy is being copied; otherwise null.
  Object* Twin() const { return twin_; }

 protected:
  // Makes every reference to this object read as absent.
  void Retire();

 private:
  template <class T>
  friend class Ref;
  friend class SceneObject;

  // By slot, how many objects have given it up. Slot 0 is nobody's.
  static const uint32_t* generations_;

  uint32_t slot_;
  mutable Object* twin_ = nullptr;
};

// A pointer that reads as null once its object is destroyed. Whatever is remembered beyond the current call
// is held in one; arguments and results are plain pointers. `T` may be incomplete where a Ref is declared.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) {
    const Object* base = object;
    if (!base || !base->Alive()) return;
    object_ = object;
    slot_ = base->slot_;
    generation_ = Object::generations_[slot_];
  }
  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return Object::generations_[slot_] == generation_ ? object_ : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }

 private:
  T* object_ = nullptr;
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

// Null outside the list, and where its object is gone.
template <class T>
T* EntryAt(const std::vector<Ref<T>>& list, int index) {
  return index >= 0 && index < std::ssize(list) ? list[index].Get() : nullptr;
}

// "Is it a T?" as a value, so that searches need not be templates.
struct Kind {
  template <class T>
  static const Kind& Of() {
    static const Kind kind{NextId(), [](const Object& o) { return dynamic_cast<const T*>(&o) != nullptr; }};
    return kind;
  }

  int id;
  bool (*includes)(const Object&);

 private:
  static int NextId();
};

}  // namespace pipkin
