#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/object.h"

namespace pipkin {

// What all events share, whatever they carry.
class Subscribers {
 public:
  // Ends every subscription of `owner`.
  void Leave(const Object* owner);
  void Clear();
  bool Empty() const;

 protected:
  struct Subscriber {
    Ref<const Object> owner;
    bool owned = false;
    bool left = false;

    bool Listening() const { return !left && (!owned || owner); }
  };
  using List = std::vector<std::shared_ptr<Subscriber>>;

  void Add(const Object* owner, std::shared_ptr<Subscriber> subscriber);

  // Replaced, never changed, so that a raise keeps the list it began with.
  std::shared_ptr<const List> list_;
};

// Calls its subscribers in the order they joined. During a raise they may join (heard from the next raise),
// leave, raise again or destroy anything.
template <class... Args>
class Event : public Subscribers {
 public:
  // The subscription ends when `owner` is destroyed. With a null owner it lasts as long as the event.
  void Join(const Object* owner, std::function<void(Args...)> call) {
    Add(owner, std::make_shared<Listener>(Listener{{}, std::move(call)}));
  }
  template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method>
  void Join(Owner* owner, Method method) {
    Join(owner, [owner, method](Args... args) { (owner->*method)(args...); });
  }

  void Raise(Args... args) const {
    const std::shared_ptr<const List> list = list_;
    if (!list) return;
    for (const auto& subscriber : *list) {
      if (subscriber->Listening()) static_cast<const Listener&>(*subscriber).call(args...);
    }
  }

 private:
  struct Listener : Subscriber {
    std::function<void(Args...)> call;
  };
};

}  // namespace pipkin
