#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/scene/object.h"
#include "platform/scene/serialised.h"

namespace pipkin {

// What an operation is called with. Switches and choices travel as numbers.
using Argument = std::variant<std::monostate, double, std::string, Ref<Object>>;

// A member function that content can call by name. See RegisterOperation.
struct Operation {
  static void Enrol(std::string_view name, Operation operation);

  const Kind* receiver;
  // Null when it takes no argument.
  Argument (*read_argument)(const DataNode& node, const Reading& reading);
  std::function<void(Object& receiver, const Argument& argument)> run;
};

// Operations bound in content, such as a button's: one or a list of
//   {target: Door, call: Open, with: 2}
// `target` is this object when left out. The first of its components that has the operation is called, or the
// one that `component` names. Every object has SetActive, and every component SetEnabled.
class Calls {
 public:
  // Calls without a `with` get `offered`. Those whose target is gone are skipped.
  void Run(const Argument& offered = {}) const;
  bool Empty() const { return calls_.empty(); }

  void Relink();
  friend void ReadValue(Calls& calls, const DataNode& node, const Reading& reading);

 private:
  struct Call {
    Ref<Object> target;
    const Operation* operation;
    Argument argument;
  };

  std::vector<Call> calls_;
};

// An operation for whoever has it. In content: a name, or {call: Step, with: left}.
struct Message {
  // To every created component of the object that has the operation; nobody need have it.
  void SendTo(SceneObject& object) const;
  // To the object and every active one below it.
  void SendDown(SceneObject& object) const;

  std::string name;
  Argument argument;
};

void ReadValue(Message& message, const DataNode& node, const Reading& reading);

}  // namespace pipkin
