#pragma once

#include <string>
#include <vector>

#include "platform/base/data_node.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"

namespace pipkin {

// Turns a description into dormant objects in two passes: all objects and components first, then their
// fields, which can therefore refer to any of them. Each fault is logged and spoils only its own line.
class SceneBuilder {
 public:
  static constexpr std::string_view kTemplateFolder = "templates";

  // `description` must outlive the builder.
  SceneObject* MakeObjects(const DataNode& description, std::string name);
  void SetFields();
  // The error lines written since the builder was made, those of the templates and assets that it read on the
  // way among them.
  int Faults() const { return tally_.Errors(); }
  // Logs each component under `top` that lacks a reference it needs, with the place its fields were written,
  // or else `file`.
  void ReportMissingNeeds(const SceneObject& top, std::string_view file) const;

  // Destroys a scene's top object and returns its children, dormant and without a parent.
  static std::vector<SceneObject*> ReleaseChildren(SceneObject& top);

 private:
  struct WrittenFields {
    Ref<Component> component;
    const DataNode* fields;
    SceneObject* scope;
  };

  void Apply(const DataNode& description, SceneObject& object, SceneObject& scope);
  void ApplyTemplate(const DataNode& name, SceneObject& object);
  void ApplyEntry(const DataNode& entry, SceneObject& object, SceneObject& scope);
  void ApplyComponent(const DataNode& entry, SceneObject& object, SceneObject& scope);
  void ApplyOverride(const DataNode& entry, SceneObject& object, SceneObject& scope);
  void AddChild(const DataNode& description, SceneObject& parent, SceneObject& scope);

  std::vector<WrittenFields> written_;
  std::vector<Ref<SceneObject>> removed_;
  std::vector<const DataNode*> open_templates_;
  Log::ErrorTally tally_;
};

// "Slot#2" is the second called Slot, and "Slot" the first.
struct Numbered {
  explicit Numbered(std::string_view text);

  std::string_view name;
  int number = 1;
};

// Steps are numbered names of children, "." and "..". Null when one leads nowhere.
SceneObject* FollowPath(SceneObject& start, std::string_view path);
// By the numbered name of its class; null when there is none.
Component* ComponentNamed(const SceneObject& object, std::string_view name);

}  // namespace pipkin
