/*
 * Gives each living object a slot with a generation count. A Ref remembers both, and reads as null
 * when the count has moved on.
 */
#include "platform/scene/object.h"

#include <vector>

#include "platform/scene/per_run.h"

namespace pipkin {
namespace {

struct Slots {
  std::vector<uint32_t> generations{0};
  std::vector<uint32_t> free;
};

// Never destroyed: static references may be read and static objects may end after main has.
Slots& TheSlots() {
  static Slots* const slots = new Slots;
  return *slots;
}

constexpr uint32_t kNobodysGeneration = 0;

}  // namespace

// Lets an empty Ref, which looks at slot 0, be read before the first object exists.
constinit const uint32_t* Object::generations_ = &kNobodysGeneration;

Object::Object() {
  Slots& slots = TheSlots();
  if (slots.free.empty()) {
    slot_ = static_cast<uint32_t>(slots.generations.size());
    slots.generations.push_back(0);
    // Growing the vector may have moved its data.
    generations_ = slots.generations.data();
  } else {
    slot_ = slots.free.back();
    slots.free.pop_back();
  }
}

void Object::Retire() {
  if (!Alive()) return;
  Slots& slots = TheSlots();
  // A Ref made at generation 3 now finds 4 and reads as null, even after another object takes the
  // slot.
  ++slots.generations[slot_];
  slots.free.push_back(slot_);
  slot_ = 0;
}

int Kind::NextId() {
  static int count = 0;
  return count++;
}

void PerRunValue::ResetAll() {
  for (PerRunValue* value = first_; value; value = value->next_) value->Reset();
}

}  // namespace pipkin
