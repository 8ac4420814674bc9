/*
 * Keeps the chosen voice and its volume in the preferences and applies them to the source that
 * plays the animal's replies. Init finds that source through the RepeatStateMachine in the scene,
 * so the machine must be there first. A choice is written to the preferences and then read back by
 * SetMixVolume, which makes the order of those calls matter.
 */
#include "app/talking/ui_mixer.h"

#include "app/ads/mobile_ads_manager.h"
#include "app/shell/player_prefs_key.h"
#include "app/talking/repeat_state_machine.h"
#include "platform/scene/clock.h"
#include "platform/scene/scenes.h"
#include "platform/scene/showing.h"
#include "platform/services/preferences.h"
#include "platform/ui/controls.h"

namespace pipkin {
namespace {

constexpr std::string_view kVoices[] = {"Common", "Robot", "Zombie", "Child", "Deep",
                                        "Giant",  "Echo",  "Ghost",  "Cave",  "Chipmunk"};
constexpr std::string_view kVoiceKey = "MixerName";
constexpr std::string_view kVolumeKey = "CurrentVolume";

std::string StoredVoice() { return Preferences::Text(kVoiceKey, "Child"); }

// The position here also picks the entry in Toggles and Group, so "Child" gives 3 in each. An
// unknown name gives 0.
int IndexOf(std::string_view voice) {
  const auto found = std::ranges::find(kVoices, voice);
  return found == std::end(kVoices) ? 0 : found - kVoices;
}

void ShieldAnimalFromTaps() { *PlayerPrefsKey::MoreCloseTime = Clock::Now(); }

}  // namespace

void UIMixer::Init() {
  const auto* loop = Scenes::Find<RepeatStateMachine>();
  AudioSet = loop ? loop->AudioSoucePlay : nullptr;
  ChangedToggle(StoredVoice());
}

void UIMixer::ShowPanel() {
  if (HideAds && MobileAdsManager::Instance) MobileAdsManager::Instance->HideBannerAds();
  Show(MixerPanel);
  SetToggle();
  // Loaded before the slider is set, so that if setting it calls OnVolumeChanged, the values agree
  // and nothing is stored.
  volume = Preferences::Float(kVolumeKey, kUsualVolume);
  if (VolumeSlider) VolumeSlider->SetValue(volume);
}

void UIMixer::HidePanel() {
  Hide(MixerPanel);
  if (HideAds && MobileAdsManager::Instance)
    MobileAdsManager::Instance->ShowBannerAds(ScreenAnchor::LowerCenter);
  ShieldAnimalFromTaps();
}

void UIMixer::SetToggle() {
  if (UiToggle* toggle = EntryAt(Toggles, IndexOf(StoredVoice()))) toggle->SetOn(true);
}

void UIMixer::ChangedToggle(std::string mixerName) {
  if (AudioSet) AudioSet->group = EntryAt(Group, IndexOf(mixerName));
  // Must come before SetMixVolume, which builds the parameter's name from the stored voice.
  // Otherwise a change from Child to Robot would set "ChildVolume".
  Preferences::SetText(kVoiceKey, mixerName);
  SetMixVolume();
  ShieldAnimalFromTaps();
}

void UIMixer::OnVolumeChanged() {
  ShieldAnimalFromTaps();
  if (!VolumeSlider || VolumeSlider->Value() == volume) return;
  Preferences::SetFloat(kVolumeKey, VolumeSlider->Value());
  SetMixVolume();
}

void UIMixer::SetMixVolume() {
  // One stored volume serves whichever voice is chosen, so it is applied again after each change
  // of voice.
  volume = Preferences::Float(kVolumeKey, kUsualVolume);
  if (AudioSet && AudioSet->group) AudioSet->group->OwningMixer()->SetLevel(StoredVoice() + "Volume", volume);
}

}  // namespace pipkin
