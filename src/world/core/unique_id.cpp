/*
 * Keeps a map from ids to the live objects that hold them, and uses the same ids as keys for what
 * the saved game knows of an object, such as whether it is hidden. Objects enter the map on
 * creation, move within it through SetUID and leave it on destruction. The authoring functions
 * write the field alone, so the map does not follow them. On start the saved state decides whether
 * the object is active.
 */
#include "world/core/unique_id.h"

#include <unordered_set>

#include "platform/base/log.h"
#include "platform/math/random.h"
#include "platform/scene/clock.h"
#include "platform/scene/per_run.h"
#include "world/core/player_data.h"

namespace pipkin::Thornmere {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

PerRun<std::unordered_map<std::string, Ref<UniqueID>>> dict_id;

// A missing id is pointed out only to an author who launches straight into the scene.
bool JustLaunched() {
  constexpr float kLaunchSeconds = 0.1f;
  return Clock::RealNow() < kLaunchSeconds;
}

}  // namespace

std::string UniqueID::GenerateUniqueID(int min, int max) {
  // A negative length would become a huge unsigned size, so it is raised to zero and gives an
  // empty id.
  std::string id(std::max(Random().Int(min, max), 0), ' ');
  for (char& letter : id) letter = Random().Pick(kAlphabet);
  return id;
}

std::string UniqueID::Of(const SceneObject& object) {
  const UniqueID* id = object.Find<UniqueID>();
  return id ? id->unique_id : "";
}

SceneObject* UniqueID::GetByID(const std::string& id) {
  const auto found = dict_id->find(id);
  return found == dict_id->end() || !found->second ? nullptr : &found->second->Owner();
}

void UniqueID::ClearAll(const std::vector<UniqueID*>& objs) {
  for (UniqueID* id : objs) id->unique_id.clear();
}

void UniqueID::GenerateAll(const std::vector<UniqueID*>& objs) {
  // The first pass lets the earliest holder keep an id and blanks the repeats; the second fills
  // the blanks. Of three objects with "a", "a" and none, the first keeps "a" and the other two get
  // new ids.
  std::unordered_set<std::string> taken;
  for (UniqueID* id : objs) {
    if (id->HasUID() && !taken.insert(id->unique_id).second) id->unique_id.clear();
  }
  for (UniqueID* id : objs) {
    while (!id->HasUID()) {
      const std::string drawn = GenerateUniqueID();
      if (taken.insert(drawn).second) id->unique_id = id->uid_prefix + drawn;
    }
  }
}

void UniqueID::SetUID(const std::string& uid) {
  // Has to come before Register, which overwrites registered_as, the only record of the old entry.
  Unregister();
  unique_id = uid;
  Register();
  sub_dict.clear();
}

void UniqueID::GenerateUID() { SetUID(uid_prefix + GenerateUniqueID()); }

void UniqueID::GenerateUIDEditor() { unique_id = uid_prefix + GenerateUniqueID(); }

std::string UniqueID::GetSubUID(const std::string& sub_tag) {
  if (const auto known = sub_dict.find(sub_tag); known != sub_dict.end()) return known->second;
  // An id "k7" and the tag "open" give "k7_open". The empty answer is not remembered, so the key
  // works once an id is set.
  return HasUID() ? sub_dict[sub_tag] = unique_id + "_" + sub_tag : "";
}

void UniqueID::Hide() {
  PlayerData::Get()->HideObject(unique_id);
  Owner().SetActive(false);
}

void UniqueID::Show() {
  PlayerData::Get()->ShowObject(unique_id);
  Owner().SetActive(true);
}

void UniqueID::OnCreate() { Register(); }

void UniqueID::OnStart() {
  if (HasUID()) {
    if (PlayerData::Get()->IsObjectHidden(unique_id)) Owner().SetActive(false);
  } else if (JustLaunched()) {
    Log::Warning("UID is empty on {}. Make sure to generate UIDs with Thornmere->Generate UID", Owner().name);
  }
}

void UniqueID::OnDestroy() { Unregister(); }

void UniqueID::Register() {
  registered_as = unique_id;
  // When two objects share an id, the last to register is the one that GetByID finds.
  if (HasUID()) (*dict_id)[unique_id] = this;
}

// `unique_id` may have been written to since, and another object may have taken the entry over.
void UniqueID::Unregister() {
  const auto entry = dict_id->find(registered_as);
  if (entry != dict_id->end() && entry->second == this) dict_id->erase(entry);
}

void HideShowObject::Show() {
  if (auto* id = Sibling<UniqueID>()) id->Show();
}

void HideShowObject::Hide() {
  if (auto* id = Sibling<UniqueID>()) id->Hide();
}

bool HideShowObject::HasUID() const { return !UniqueID::Of(Owner()).empty(); }

void HideShowObject::OnStart() {
  const PlayerData& game = *PlayerData::Get();
  const std::string uid = UniqueID::Of(Owner());
  // Once the game has recorded the object as shown or hidden, that record wins; visible_at_start
  // counts only until then.
  Owner().SetActive(game.HasHiddenState(uid) ? !game.IsObjectHidden(uid) : visible_at_start);
  if (uid.empty() && JustLaunched()) {
    Log::Error("UID is empty on {}. It is required for HideShowObject", Owner().name);
  }
}

}  // namespace pipkin::Thornmere
