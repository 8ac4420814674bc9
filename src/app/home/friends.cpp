/*
 * Chooses which animals of a list appear, opens a panel when one is met, and leads on to a store
 * page. Visitors take turns from a place kept in preferences, and meetings are spaced by a time
 * stored per name. A visitor's page is found from the number in its name, a browsed animal's from
 * its place in the list, so both must follow the order of the store links.
 */
#include "app/home/friends.h"

#include <charconv>

#include "app/home/audio_manager.h"
#include "app/shell/player_prefs_key.h"
#include "platform/render/virtual_camera.h"
#include "platform/scene/clock.h"
#include "platform/scene/showing.h"
#include "platform/services/preferences.h"
#include "platform/services/sharing.h"

namespace pipkin {
namespace {

constexpr std::string_view kLastFriendKey = "NewFriend";
constexpr int kVisitors = 2;
constexpr float kMeetingGap = 10.0f;  // Seconds.
constexpr Vec3 kBrowsingOffset{0.0f, 2.0f, 4.5f};

void Click() {
  if (AudioManager::Instance) AudioManager::Instance->PlayClickSound();
}

void OpenStorePage(int product) {
  const std::vector<std::string> links = PlayerPrefsKey::AnimalUrl();
  if (product >= 0) Sharing::OpenLink(product < std::ssize(links) ? links[product] : "");
}

// -1 unless all that follows the first underscore is a number.
int ProductIn(std::string_view name) {
  // "Friend_2" gives 2. "Friend_" and a number too large for an int leave -1 in place, and
  // "Friend_2b" fails because parsing stops before the end.
  const size_t underscore = name.find('_');
  if (underscore == name.npos) return -1;
  int product = -1;
  const char* end = name.data() + name.size();
  return std::from_chars(name.data() + underscore + 1, end, product).ptr == end ? product : -1;
}

}  // namespace

void UINewFriends::ShowFriends() {
  for (int visitor = 0; visitor < kVisitors; ++visitor) ShowNewFriend(PlayerPrefsKey::GetBuildIndex());
}

void UINewFriends::HideFriends() {
  for (SceneObject* animal : AnimalList) Hide(animal);
}

void UINewFriends::ShowNewFriend(int index) {
  const int count = std::ssize(AnimalList);
  // The clamp guards against a place stored for a longer list. With five animals and index 2, a
  // stored 1 gives 2, which is passed over for 3, and a stored 4 gives 5, which wraps to 0.
  int next = Clamp(Preferences::Int(kLastFriendKey), 0, count) + 1;
  if (next == index) ++next;
  if (next >= count) next = index == 0 ? 1 : 0;
  Show(EntryAt(AnimalList, next));
  Preferences::SetInt(kLastFriendKey, next);
}

void UINewFriends::ShowMorePanel(const std::string& NameSet) {
  const std::string key = "MeetTime" + NameSet;
  const float stored = Preferences::Float(key);
  // The clock restarts at each launch, so a time still to come is left from an earlier run.
  const float last = stored > Clock::Now() ? 0.0f : stored;
  // Returning here leaves the stored time alone, so an animal that stays in touch from second 50
  // is met again just after second 60.
  if (Clock::Now() - last <= kMeetingGap) return;
  if (AudioManager::Instance) AudioManager::Instance->PlaySound(NewFriClip);
  CurrentName = NameSet;
  if (!NameSet.empty()) Show(MorePanel);
  Preferences::SetFloat(key, Clock::Now());
}

void UINewFriends::CloseMorePanel() {
  Click();
  Hide(MorePanel);
}

void UINewFriends::DownLoad() {
  Click();
  OpenStorePage(ProductIn(CurrentName));
}

void UIMore::OnEnable() {
  if (BuildIndex < 0) BuildIndex = PlayerPrefsKey::GetBuildIndex();
  // The camera's own offset is kept for OnDisable to put back.
  if (CameraSet) defaultOffset = std::exchange(CameraSet->follow_offset, kBrowsingOffset);
  ChangeMore(true);
}

void UIMore::OnDisable() {
  Hide(EntryAt(AnimalList, CurrentIndex));
  if (CameraSet) CameraSet->follow_offset = defaultOffset;
}

void UIMore::Previous() {
  Click();
  --CurrentIndex;
  ChangeMore(false);
}

void UIMore::Next() {
  Click();
  ++CurrentIndex;
  ChangeMore(true);
}

void UIMore::ChangeMore(bool add) {
  const int count = std::ssize(AnimalList);
  CurrentIndex = WrapIndex(CurrentIndex, count);
  // The extra step can leave the list, hence the second wrap: going back from 1 to the game's own
  // animal at 0, among five, ends on 4.
  if (CurrentIndex == BuildIndex) CurrentIndex = WrapIndex(CurrentIndex + (add ? 1 : -1), count);
  SceneObject* shown = ShowOnly(AnimalList, CurrentIndex);
  if (shown && CameraSet) CameraSet->follow = CameraSet->look_at = shown;
}

void UIMore::OpenUrl() {
  Click();
  OpenStorePage(CurrentIndex);
}

}  // namespace pipkin
