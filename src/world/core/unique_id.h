#pragma once

#include <unordered_map>

#include "platform/scene/scene_object.h"

namespace pipkin::Thornmere {

// The id under which the saved game remembers this object. Templates carry none, an object that is placed in
// a scene has one written there, and one that is made in play takes that of its record. Without an id an
// object works as usual but nothing of it is saved.
class UniqueID : public Component {
 public:
  std::string uid_prefix;  // Goes before the ids that are generated for this object.
  std::string unique_id;
  SERIALISED(uid_prefix, unique_id);

  // From `min` up to but without `max` letters and digits, drawn from the shared generator.
  static std::string GenerateUniqueID(int min = 11, int max = 17);
  // The id of the object, or empty.
  static std::string Of(const SceneObject& object);

  // These know the ids that objects were created with or given by SetUID, not those written to `unique_id`.
  static bool HasID(const std::string& id) { return GetByID(id); }
  static SceneObject* GetByID(const std::string& id);

  static void ClearAll(const std::vector<UniqueID*>& objs);
  // Gives an id to each that has none or repeats an earlier one's. The same seed gives the same ids.
  static void GenerateAll(const std::vector<UniqueID*>& objs);

  bool HasUID() const { return !unique_id.empty(); }
  void SetUID(const std::string& uid);
  void GenerateUID();
  // For authoring: only the field changes.
  void GenerateUIDEditor();
  // The id, "_" and the tag: a key for one saved value. Empty without an id. It is remembered until SetUID.
  std::string GetSubUID(const std::string& sub_tag);

  // Switch the object, and have the saved game remember it.
  void Hide();
  void Show();

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void Register();
  void Unregister();

  std::unordered_map<std::string, std::string> sub_dict;
  std::string registered_as;
};

// Lets buttons, triggers and clips show and hide an object for good. It needs a UniqueID.
class HideShowObject : public Component {
 public:
  bool visible_at_start = true;
  SERIALISED(visible_at_start);

  void Show();
  void Hide();
  bool HasUID() const;

  void OnStart() override;
};

}  // namespace pipkin::Thornmere
