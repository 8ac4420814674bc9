/*
 * Joining builds a new list and swaps it in, while leaving only marks entries, so a raise under
 * way keeps its own list and still skips those who have just left.
 */
#include "platform/scene/event.h"

namespace pipkin {

void Subscribers::Add(const Object* owner, std::shared_ptr<Subscriber> subscriber) {
  subscriber->owner = owner;
  subscriber->owned = owner != nullptr;
  auto list = std::make_shared<List>();
  // Entries that have left or lost their owner are dropped here, at the next join.
  if (list_) std::ranges::copy_if(*list_, std::back_inserter(*list), &Subscriber::Listening);
  list->push_back(std::move(subscriber));
  list_ = std::move(list);
}

void Subscribers::Leave(const Object* owner) {
  if (!list_) return;
  for (const auto& subscriber : *list_) {
    if (subscriber->owner == owner) subscriber->left = true;
  }
}

void Subscribers::Clear() {
  if (!list_) return;
  for (const auto& subscriber : *list_) subscriber->left = true;
  list_ = nullptr;
}

bool Subscribers::Empty() const { return !list_ || std::ranges::none_of(*list_, &Subscriber::Listening); }

}  // namespace pipkin
