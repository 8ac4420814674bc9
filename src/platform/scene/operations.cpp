/*
 * Binds operation names in content to member functions and runs them later. Enrol fills a shared
 * table, which must hold an operation before content that names it is read. Reading a Calls
 * settles receiver, operation and argument at once, so that a wrong name fails on reading and Run
 * has nothing to look up. A Message settles only its name and argument, and looks for receivers
 * each time it is sent.
 */
#include "platform/scene/operations.h"

#include <fmt/core.h>

#include "platform/app/engine_classes.h"
#include "platform/scene/registration.h"
#include "platform/scene/scene_builder.h"

namespace pipkin {
namespace {

// Several classes may have an operation of one name.
std::multimap<std::string, Operation, std::less<>>& Operations() {
  // Entries of a multimap do not move when others are added, so the pointers to them that calls
  // keep stay valid.
  static std::multimap<std::string, Operation, std::less<>> operations;
  return operations;
}

const Operation* OperationOf(const Object& receiver, std::string_view name) {
  for (auto [each, end] = Operations().equal_range(name); each != end; ++each) {
    // A kind includes derived classes as well. If a base and a derived class both enrol a name,
    // the one enrolled first is used for the derived class.
    if (each->second.receiver->includes(receiver)) return &each->second;
  }
  return nullptr;
}

Argument ReadArgument(const Operation& operation, const DataNode& call, const Reading& reading) {
  // A message may be a bare name, which has no keys to search.
  const DataNode* with = call.IsMap() ? call.Find("with") : nullptr;
  if (!with) return {};
  if (!operation.read_argument) with->Fail("this operation takes no argument");
  return operation.read_argument(*with, reading);
}

Object& FindReceiver(const DataNode& call, const Reading& reading) {
  const std::string& name = call["call"].Text();
  const DataNode* named = call.Find("target");
  SceneObject* target = named ? ReadObjectReference(*named, reading) : reading.owner;
  if (!target) call.Fail("\"target\" is missing");
  if (const DataNode* chosen = call.Find("component")) {
    Component* component = ComponentNamed(*target, chosen->Text());
    if (component && OperationOf(*component, name)) return *component;
  } else {
    for (Component* component : target->FindAll<Component>()) {
      if (OperationOf(*component, name)) return *component;
    }
    // Reached only when no component has the operation, which is how SetActive normally gets to
    // the object itself.
    if (OperationOf(*target, name)) return *target;
  }
  call.Fail(fmt::format("nothing on \"{}\" has the operation \"{}\"", target->name, name));
}

}  // namespace

void Operation::Enrol(std::string_view name, Operation operation) {
  for (auto [each, end] = Operations().equal_range(name); each != end; ++each) {
    // Each class has a single Kind, so comparing addresses tells whether this class has enrolled
    // the name already. The first one stays.
    if (each->second.receiver == operation.receiver) return;
  }
  Operations().emplace(name, std::move(operation));
}

void ReadValue(Calls& calls, const DataNode& node, const Reading& reading) {
  calls.calls_.clear();
  for (const DataNode& call : node.IsMap() ? std::span(&node, 1) : std::span(node.Items())) {
    for (const DataNode& entry : call.Entries()) {
      const std::string& key = entry.Key();
      if (key != "target" && key != "component" && key != "call" && key != "with") {
        entry.Fail(fmt::format("unknown key \"{}\"; known here: target component call with", key));
      }
    }
    Object& receiver = FindReceiver(call, reading);
    // Not null, because FindReceiver returns only an object that has the operation.
    const Operation* operation = OperationOf(receiver, call["call"].Text());
    calls.calls_.push_back({&receiver, operation, ReadArgument(*operation, call, reading)});
  }
}

void Calls::Run(const Argument& offered) const {
  // Runs over a copy, since an operation may destroy the owner of these calls or change them. Each
  // target is tested just before its own call, as an earlier call may have destroyed it.
  for (const Call& call : std::vector(calls_)) {
    // A written argument wins: with 2 written and 5 offered, the operation gets 2.
    const bool bound = !std::holds_alternative<std::monostate>(call.argument);
    if (call.target) call.operation->run(*call.target, bound ? call.argument : offered);
  }
}

void Calls::Relink() {
  for (Call& call : calls_) {
    pipkin::Relink(call.target);
    if (auto* object = std::get_if<Ref<Object>>(&call.argument)) pipkin::Relink(*object);
  }
}

void ReadValue(Message& message, const DataNode& node, const Reading& reading) {
  message.name = (node.IsMap() ? node["call"] : node).Text();
  const auto known = Operations().find(message.name);
  if (known == Operations().end()) node.Fail(fmt::format("unknown operation \"{}\"", message.name));
  // Read once, by one operation of this name, and then given to all receivers. Classes that share
  // a name should therefore take the same sort of argument.
  message.argument = ReadArgument(known->second, node, reading);
}

void Message::SendTo(SceneObject& object) const {
  object.Tell([this](Component& component) {
    if (const Operation* operation = OperationOf(component, name)) operation->run(component, argument);
  });
}

void Message::SendDown(SceneObject& object) const {
  SendTo(object);
  // Copied because an operation may add or remove children during the loop. Activity is tested for
  // the children only, not for the object the message starts from.
  for (SceneObject* child : std::vector(object.Children())) {
    if (child->Active()) SendDown(*child);
  }
}

void RegisterSceneClasses() {
  RegisterOperation("SetActive", &SceneObject::SetActive);
  RegisterOperation("SetEnabled", &Component::SetEnabled);
}

}  // namespace pipkin
