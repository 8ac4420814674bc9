#pragma once

#include <functional>
#include <memory>

namespace pipkin {

class PerRunValue {
 public:
  // Called when the application ends.
  static void ResetAll();

 protected:
  PerRunValue() : next_(first_) { first_ = this; }
  PerRunValue(const PerRunValue&) = delete;
  ~PerRunValue() = default;

 private:
  virtual void Reset() = 0;

  static inline PerRunValue* first_ = nullptr;
  PerRunValue* next_;
};

// Class-wide state that outlives scenes and ends with the application: `static inline PerRun<int> coins{5};`.
// Only for static variables. A static Ref or Roster needs none, since it empties by itself.
template <class T>
class PerRun final : PerRunValue {
 public:
  PerRun() = default;
  explicit PerRun(const T& initial) : value_(initial), restore_([initial](T& value) { value = initial; }) {}

  T& operator*() { return value_; }
  T* operator->() { return &value_; }

 private:
  void Reset() override {
    std::destroy_at(&value_);
    std::construct_at(&value_);
    if (restore_) restore_(value_);
  }

  T value_{};
  std::function<void(T&)> restore_;
};

}  // namespace pipkin
