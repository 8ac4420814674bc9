/*
 * Gathers the clips that an animation graph names and gives each property they move one slot
 * number, shared between the clips. Under each name, a written clip is taken before the model's
 * own. The constructor walks the states in order and Prepare adds a slot whenever it meets a new
 * property, so the numbers follow first use.
 */
#include "platform/animation/repertoire.h"

#include "platform/animation/animation_graph.h"
#include "platform/base/log.h"
#include "platform/render/model.h"

namespace pipkin {
namespace {

using Type = AnimatedProperty::Type;

Type TypeOf(Model::Channel::Drives drives) {
  using enum Model::Channel::Drives;
  return drives == Position ? Type::Position : drives == Rotation ? Type::Rotation : Type::Scale;
}

AnimationClip Convert(const Model::Clip& clip) {
  AnimationClip converted{clip.seconds};
  for (const Model::Channel& channel : clip.channels) {
    converted.tracks.push_back({{channel.node, TypeOf(channel.drives)}, channel.times, channel.values});
  }
  return converted;
}

std::optional<Vec4> RestIn(const Model& model, const AnimatedProperty& property) {
  const Model::Node* node = model.FindNode(property.object);
  if (!node) return std::nullopt;
  if (property.type == Type::Rotation) return ToVector(node->rotation);
  return Vec4(property.type == Type::Position ? node->position : node->scale, 0.0f);
}

}  // namespace

Repertoire::Repertoire(const AnimationGraph& graph, const WrittenClips& written, const Model* model)
    : graph_name(graph.asset_name) {
  for (const AnimationState& state : graph.States()) {
    std::vector<const Clip*>& clips = by_state.emplace_back();
    for (const AnimationState::BlendedClip& clip : state.clips) {
      // Each name is prepared once, so a missing clip is logged once however many states use it.
      // Map nodes stay put while others are added, which keeps the pointers in `by_state` valid.
      if (!clips_.contains(clip.name)) clips_.emplace(clip.name, Prepare(clip.name, written, model));
      clips.push_back(&clips_.at(clip.name));
    }
  }
}

Repertoire::Clip Repertoire::Prepare(const std::string& name, const WrittenClips& written,
                                     const Model* model) {
  const auto own = written.find(name);
  const Model::Clip* modelled = own == written.end() && model ? model->FindClip(name) : nullptr;
  if (own == written.end() && !modelled) {
    Log::Warning("Animator {}: no clip \"{}\" in {}", graph_name, name,
                 model ? model->asset_name : "any model");
    return {};
  }
  if (!modelled) only_model_clips = false;

  Clip clip{modelled ? Convert(*modelled) : own->second};
  for (const AnimationTrack& track : clip.tracks) {
    const auto known = std::ranges::find(slots, track.property, &Slot::property);
    // Taken before the push, which may move the slots and leave `known` dangling. With three slots
    // and an unknown property it is 3, the index that the new slot gets.
    const size_t index = known - slots.begin();
    if (known == slots.end()) slots.push_back({track.property});
    if (modelled) slots[index].model_rest = RestIn(*model, track.property);
    clip.slots.push_back(static_cast<int>(index));
  }
  return clip;
}

}  // namespace pipkin
