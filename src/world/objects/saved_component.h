#pragma once

#include "platform/scene/roster.h"

namespace pipkin::Thornmere {

class UniqueID;

// A component that keeps state in the saved game under the id of its object. Without a UniqueID the id and
// every key are empty, and the saved game stores nothing under an empty key.
class SavedComponent : public Component {
 public:
  const std::string& GetUID() const;
  bool HasUID() const { return !GetUID().empty(); }
  // The key of one saved value: the id, "_" and the tag.
  std::string GetSubUID(const std::string& tag) const;

 protected:
  // The first with that id; null for the empty id.
  template <class T>
  static T* FindByUID(const Roster<T>& roster, const std::string& uid) {
    return uid.empty() ? nullptr : roster.First([&](const T& each) { return each.GetUID() == uid; });
  }

  void SetUID(const std::string& uid);

 private:
  UniqueID* Identity() const;

  mutable Ref<UniqueID> unique_id;
};

}  // namespace pipkin::Thornmere
