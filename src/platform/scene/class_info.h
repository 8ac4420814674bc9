#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/object.h"
#include "platform/scene/serialised.h"

namespace pipkin {

struct FieldType {
  void (*read)(void* field, const DataNode& node, const Reading& reading);
  void (*copy)(void* to, const void* from);
  // Turns references toward the twins of their objects. Null for a type that holds none.
  void (*relink)(void* field);
};

// The serialised fields of one class, by their distance from the start of an instance.
class FieldTable {
 public:
  struct Field {
    const FieldType* type;
    ptrdiff_t offset;
    std::string_view name;
  };

  // `names` is the text of a SERIALISED list and lives for ever.
  void Add(std::string_view names, std::initializer_list<Field> fields);

  // Null for an unknown name.
  const Field* Find(std::string_view name) const;
  // Sets the one field that `entry`'s key names. Throws ContentError.
  void Read(void* instance, const DataNode& entry, const Reading& reading) const;
  void Copy(void* to, const void* from) const;
  void Relink(void* instance) const;

 private:
  std::vector<Field> fields_;
};

// The hooks that cost nothing unless a class overrides them.
enum class Hook : uint8_t {
  Frame,
  LateFrame,
  PhysicsStep,
  Overlay,
  Start,
  Contact,  // Begin or end.
  ContactStay,
  Trigger,  // Enter or exit.
  TriggerStay,
  View,
  OwnerChanged
};

// Lower goes first; equals go in scene order.
struct HookOrder {
  int create = 0;
  int start = 0;
  int frame = 0;
};

// What the engine knows about one concrete class of component or asset.
struct ClassInfo {
  // Null for a name that nobody registered.
  static const ClassInfo* Named(std::string_view name);
  static void Enrol(ClassInfo& info, std::string_view name);

  bool Has(Hook hook) const { return hooks >> static_cast<int>(hook) & 1; }
  // `instance` is any object of this class.
  bool Is(const Kind& kind, const Object& instance) const;
  const FieldTable& Fields(Object& instance) const;

  std::unique_ptr<Object> (*create)() = nullptr;
  uint32_t hooks = 0;
  HookOrder order;
  bool is_component = false;
  bool is_script = false;

  // Set by registration.
  std::string name;
  void (*list_fields)(Object& instance, FieldTable& table) = nullptr;

  // Worked out on first use.
  mutable std::unique_ptr<FieldTable> fields;
  mutable std::vector<int8_t> kinds;
};

}  // namespace pipkin
