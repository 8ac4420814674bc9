#pragma once

#include <map>
#include <optional>

#include "platform/animation/animation_clip.h"

namespace pipkin {

class AnimationGraph;
class Model;

// The clips of one graph for one model, with everything that they move numbered. All the animators of that
// pair share it.
struct Repertoire {
  using WrittenClips = std::map<std::string, AnimationClip>;

  struct Slot {
    AnimatedProperty property;
    // Only for a node of the model: its pose in the file.
    std::optional<Vec4> model_rest;
  };

  struct Clip : AnimationClip {
    std::vector<int> slots;  // One for each track.
  };

  // A clip that neither has is logged, and moves nothing.
  Repertoire(const AnimationGraph& graph, const WrittenClips& written, const Model* model);

  std::string graph_name;
  std::vector<Slot> slots;
  // In the order of the graph's states and of their clips.
  std::vector<std::vector<const Clip*>> by_state;
  // Nothing but the model's own clips, which matter only to the eye.
  bool only_model_clips = true;

 private:
  Clip Prepare(const std::string& name, const WrittenClips& written, const Model* model);

  std::map<std::string, Clip> clips_;
};

}  // namespace pipkin
