/*
 * Builds a mixer's groups from its YAML settings and controls their volumes. ReadValue checks each
 * effect while the file is read; OnLoaded then makes one MixerGroup and Bus for the mixer itself
 * and one for each named group, whose bus feeds the first. Later volume changes go through Apply,
 * and each scene unload restores the volumes from the file.
 */
#include "platform/audio/mixer.h"

#include "platform/audio/mixing_desk.h"
#include "platform/scene/fields.h"
#include "platform/scene/scenes.h"

namespace pipkin {
namespace {

constexpr float kLoudest = 20.0f;
// Below 1, so that echoes fade.
constexpr float kMostFeedback = 0.95f;
constexpr float kDeepestVibrato = 0.02f;

struct EffectKey {
  std::string_view key;
  EffectSettings::Type type;
  float least;
  float most;
  float wet;
};

using enum EffectSettings::Type;
constexpr EffectKey kEffectKeys[] = {
    {"pitch", Pitch, 0.25f, 4.0f, 1.0f},         {"echo", Echo, 0.001f, 2.0f, 0.5f},
    {"reverb", Reverb, 0.1f, 20.0f, 0.5f},       {"distortion", Distortion, 1.0f, 100.0f, 1.0f},
    {"ring", Ring, 0.1f, 5000.0f, 1.0f},         {"vibrato", Vibrato, 0.1f, 100.0f, 1.0f},
    {"low_pass", LowPass, 20.0f, 20000.0f, 1.0f}};

}  // namespace

// The first key chooses the effect and its value becomes the amount; later keys override defaults.
// {reverb: 1.8, wet: 0.3} starts with wet 0.5 from the table, then replaces it.
void ReadValue(EffectSettings& effect, const DataNode& node, const Reading& reading) {
  if (node.Entries().empty()) node.Fail("expected an effect");
  const DataNode& first = node.Entries().front();
  const EffectKey* known = std::ranges::find(kEffectKeys, first.Key(), &EffectKey::key);
  if (known == std::end(kEffectKeys)) first.Fail(fmt::format("unknown effect \"{}\"", first.Key()));
  effect = {.type = known->type, .amount = first.Float(), .wet = known->wet};
  for (const DataNode& entry : std::span(node.Entries()).subspan(1))
    FieldsOf(effect).Read(&effect, entry, reading);

  const auto require = [&](std::string_view key, float value, float least, float most) {
    // Negated so that NaN is refused too.
    if (!(value >= least && value <= most))
      node.Fail(fmt::format("\"{}\" goes from {} to {}", key, least, most));
  };
  require(known->key, effect.amount, known->least, known->most);
  require("wet", effect.wet, 0.0f, 1.0f);
  require("feedback", effect.feedback, 0.0f, kMostFeedback);
  require("depth", effect.depth, 0.0f, kDeepestVibrato);
}

MixerGroup* MixerGroup::Locate(const std::string& name) {
  const size_t colon = name.find(':');
  // Quiet when the mixer is missing. Without a colon, substr takes the whole name and the mixer's
  // own group is returned.
  const Mixer* mixer = Assets::Find<Mixer>(name.substr(0, colon));
  return mixer ? mixer->Group(colon == name.npos ? "" : name.substr(colon + 1)) : nullptr;
}

void Mixer::SetLevel(std::string_view exposed_name, float decibels) {
  // Groups that expose nothing hold an empty name, and would all match here.
  if (exposed_name.empty()) return;
  for (const auto& [name, group] : made_) {
    if (group->settings_->exposed == exposed_name) Apply(*group, decibels);
  }
}

float Mixer::Level(std::string_view exposed_name) const {
  for (const auto& [name, group] : made_) {
    if (!exposed_name.empty() && group->settings_->exposed == exposed_name) return group->level_;
  }
  return kSilence;
}

MixerGroup* Mixer::Group(std::string_view name) const {
  const auto found = made_.find(name);
  return found == made_.end() ? nullptr : found->second.get();
}

void Mixer::OnLoaded() {
  // Must come first, because the named groups take this one's bus as their parent.
  AddGroup("", *this);
  for (const auto& [name, settings] : groups) AddGroup(name, settings);
  RestoreLevels();
  Scenes::Unloaded().Join(this, &Mixer::RestoreLevels);
}

void Mixer::AddGroup(const std::string& name, const GroupSettings& settings) {
  auto group = std::make_unique<MixerGroup>();
  group->asset_name = name.empty() ? asset_name : asset_name + ":" + name;
  group->mixer_ = this;
  // Points into the mixer's own fields or its `groups` map, so entries must not be removed while
  // the groups exist.
  group->settings_ = &settings;
  group->bus_ = std::make_shared<Bus>();
  if (!name.empty()) group->bus_->parent = Group()->bus_;
  for (const EffectSettings& effect : settings.effects)
    group->bus_->effects.push_back(SoundEffect::Make(effect));
  made_.emplace(name, std::move(group));
}

void Mixer::RestoreLevels() {
  for (const auto& [name, group] : made_) Apply(*group, group->settings_->volume);
}

void Mixer::Apply(MixerGroup& group, float decibels) {
  // At -80 or below the gain is exactly 0, not the 0.0001 of the formula. Above that, -20 gives
  // 0.1 and the limit of 20 gives 10.
  const bool audible = decibels > kSilence;
  group.level_ = audible ? std::min(decibels, kLoudest) : kSilence;
  group.bus_->gain = audible ? std::pow(10.0f, group.level_ / 20.0f) : 0.0f;
}

}  // namespace pipkin
