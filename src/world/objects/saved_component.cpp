/*
 * Finds an object's saved identity through its UniqueID and remembers that component.
 */
#include "world/objects/saved_component.h"

#include "world/core/unique_id.h"

namespace pipkin::Thornmere {

const std::string& SavedComponent::GetUID() const {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string kNone;
  const UniqueID* identity = Identity();
  return identity ? identity->unique_id : kNone;
}

std::string SavedComponent::GetSubUID(const std::string& tag) const {
  return HasUID() ? Identity()->GetSubUID(tag) : std::string();
}

void SavedComponent::SetUID(const std::string& uid) {
  if (UniqueID* identity = Identity()) identity->SetUID(uid);
}

UniqueID* SavedComponent::Identity() const {
  // Looks again as long as nothing was found, so a UniqueID added later still counts.
  if (!unique_id) unique_id = Sibling<UniqueID>();
  return unique_id;
}

}  // namespace pipkin::Thornmere
