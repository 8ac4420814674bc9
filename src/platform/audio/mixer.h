#pragma once

#include <map>

#include "platform/assets/assets.h"

namespace pipkin {

class Mixer;
struct Bus;

// One step of a group's processing. In content its first key says which, with the defaults shown:
//   {pitch: 1.5}                              a ratio; the speed stays the same
//   {echo: 0.25, feedback: 0.4, wet: 0.5}     seconds between repeats, up to 2
//   {reverb: 1.8, wet: 0.5}                   seconds to die away
//   {distortion: 6, wet: 1}                   how hard it is driven, from 1
//   {ring: 50, wet: 1}                        multiplies by a tone of that many Hz: metallic, or below 15 a
//   tremble {vibrato: 5, depth: 0.003, wet: 1}        Hz, and seconds of sway up to 0.02; half wet it is a
//   chorus {low_pass: 2000}                          Hz
struct EffectSettings {
  enum class Type { Pitch, Echo, Reverb, Distortion, Ring, Vibrato, LowPass };

  Type type = Type::Pitch;
  float amount = 1.0f;
  float wet = 1.0f;
  float feedback = 0.4f;
  float depth = 0.003f;
  SERIALISED(wet, feedback, depth);
};
void ReadValue(EffectSettings& effect, const DataNode& node, const Reading& reading);

struct GroupSettings {
  // In decibels, after the effects. -80 is silence and 20 the most.
  float volume = 0.0f;
  // The name by which Mixer::SetLevel changes the volume.
  std::string exposed;
  std::vector<EffectSettings> effects;
  SERIALISED(volume, exposed, effects);
};

// Where a source sends its sound. Content names it "home/voices:Robot", or "home/voices" for the group that
// the whole mixer passes through.
class MixerGroup : public Asset {
 public:
  static constexpr std::string_view kFolder = "mixers";
  static MixerGroup* Locate(const std::string& name);

  Mixer* OwningMixer() const { return mixer_; }
  // For the audio system.
  const std::shared_ptr<Bus>& Output() const { return bus_; }

 private:
  friend class Mixer;

  Mixer* mixer_ = nullptr;
  const GroupSettings* settings_ = nullptr;
  float level_ = 0.0f;
  std::shared_ptr<Bus> bus_;
};

// A file mixers/<name>.yaml: one group's settings, for everything that passes through, and the groups that
// feed it.
//
//   volume: -80
//   exposed: SoundVolume
//   groups:
//     Child: {exposed: ChildVolume, effects: [{pitch: 1.4}]}
//     Cave: {exposed: CaveVolume, effects: [{low_pass: 3000}, {reverb: 2.5}]}
class Mixer : public Asset, public GroupSettings {
 public:
  static constexpr std::string_view kFolder = "mixers";
  static constexpr float kSilence = -80.0f;

  std::map<std::string, GroupSettings> groups;
  SERIALISED(volume, exposed, effects, groups);

  // In decibels, until the next scene load. An unknown name is ignored, and reads as silence.
  void SetLevel(std::string_view exposed_name, float decibels);
  float Level(std::string_view exposed_name) const;

  // Null for an unknown name. The empty name gives the group that all the others feed.
  MixerGroup* Group(std::string_view name = {}) const;

  void OnLoaded() override;

 private:
  void AddGroup(const std::string& name, const GroupSettings& settings);
  void RestoreLevels();
  static void Apply(MixerGroup& group, float decibels);

  std::map<std::string, std::unique_ptr<MixerGroup>, std::less<>> made_;
};

}  // namespace pipkin
