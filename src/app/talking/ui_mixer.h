#pragma once

#include <string>
#include <vector>

#include "platform/scene/scene_object.h"

namespace pipkin {

class MixerGroup;
class SoundSource;
class UiSlider;
class UiToggle;

// The panel where the player chooses the animal's voice and how loud it is. Both are stored.
class UIMixer : public Component {
 public:
  // Hides the banner while the panel is open.
  bool HideAds = false;
  // Both in the order Common, Robot, Zombie, Child, Deep, Giant, Echo, Ghost, Cave, Chipmunk. Each group
  // exposes its volume under its name followed by "Volume".
  std::vector<Ref<UiToggle>> Toggles;
  std::vector<Ref<MixerGroup>> Group;
  Ref<SceneObject> MixerPanel;
  Ref<UiSlider> VolumeSlider;  // In decibels.
  SERIALISED(HideAds, Toggles, Group, MixerPanel, VolumeSlider);

  // Gives the stored voice to the animal that is in play.
  void Init();

  void ShowPanel();
  void HidePanel();
  void SetToggle();
  // An unknown name sounds as Common does.
  void ChangedToggle(std::string mixerName);
  void OnVolumeChanged();
  void SetMixVolume();

 private:
  static constexpr float kUsualVolume = 5.0f;

  Ref<SoundSource> AudioSet;
  float volume = kUsualVolume;
};

}  // namespace pipkin
