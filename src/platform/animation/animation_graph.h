#pragma once

#include <map>

#include "platform/animation/animation_clip.h"
#include "platform/assets/assets.h"
#include "platform/scene/operations.h"

namespace pipkin {

class Model;
struct Repertoire;

// A value that scripts set and that conditions, blends and speeds read.
struct AnimationParameter {
  enum class Type { Switch, Integer, Number, Trigger };

  std::string name;
  Type type = Type::Switch;
  float initial = 0.0f;
};

struct AnimationTransition {
  struct Condition {
    enum class Test { Equal, Unequal, Above, Below, AtLeast, AtMost };

    int parameter = 0;
    Test test = Test::Equal;
    float value = 1.0f;
  };

  int target = 0;
  std::vector<Condition> conditions;
  float after = 0.0f;  // In plays of the state that it leaves.
  float fade = 0.0f;   // Seconds.
  bool again = false;  // From any state, it may also lead to the one that is playing.
};

struct AnimationState {
  // By its name or its whole path.
  bool Is(std::string_view name_or_path) const { return name_or_path == name || name_or_path == path; }

  struct BlendedClip {
    std::string name;
    Vec2 at{0.0f};
  };
  struct Cue {
    float at = 0.0f;
    Message message;
  };

  std::string name;
  std::string path;  // "Base Layer.Run".
  std::string tag;
  std::vector<BlendedClip> clips;
  std::vector<int> blend_by;  // None, one or two parameters.
  bool loop = false;
  float seconds = 0.0f;  // 0 for as long as its clips take.
  float speed = 1.0f;
  int speed_by = -1;
  std::vector<Cue> events;
  std::vector<AnimationTransition> exits;
};

// A state machine of clips, in animators/<name>.yaml. A clip's name is looked up under `clips` and then in
// the animator's model, so one graph serves every model that has those clips.
//
//   switches: {Move: false, Grounded: true}
//   integers: {Part: 0}
//   numbers: {Speed: 0, MoveX: 0, MoveZ: 0, AttackSpeed: 1}
//   triggers: [Attack, Death]
//   fade: 0.15                     # seconds, for the transitions that name none; this is the default
//   states:                        # it begins in the first
//     Idle:
//       clip: idle
//       loop: true                 # otherwise a clip plays once and holds its last pose; blends loop
//       tag: Idle
//       exits:                     # the first that applies is taken, but none during a fade
//         - {to: Walk, when: [Move, Speed > 0.1]}           # also: not Move, Part == 3, != < <= >=
//         - {to: Yawn, after: 3, fade: 0.4}                 # after three plays
//     Walk: {blend: Speed, clips: {idle: 0, walk: 0.2, run: 1}, exits: {to: Idle, when: not Move}}
//     Strafe: {blend: [MoveX, MoveZ], clips: {walk: [0, 1], back: [0, -1], left: [-1, 0], right: [1, 0]}}
//     Yawn: {clip: yawn, speed: 0.8, then: Idle}            # `then` is an exit after one play
//     Attack:
//       clip: attack
//       speed_by: AttackSpeed
//       events: {0.4: Whoosh, 0.6: {call: Step, with: 2}}   # by share of a play; sent to the animator's
//       object then: Idle
//     Wait: {seconds: 5, then: Idle}                        # `seconds` also stretches a clip
//     Dead: {clip: death, tag: Death}
//   any:                           # tried first, from every state and during fades
//     - {to: Attack, when: Attack, fade: 0.05}
//     - {to: Dead, when: Death, again: false}               # by default only a trigger restarts a state
//   clips:                         # see AnimationClip
//     pop: {scale: {0: 0.6, 0.15: 1.1, 0.25: 1}}
//
// Whatever some state moves and the present one does not goes back to how it was at first. With `extends`,
// the states of the graph that is extended come first.
class AnimationGraph : public Asset {
 public:
  static constexpr std::string_view kFolder = "animators";

  AnimationGraph();
  ~AnimationGraph() override;

  const std::vector<AnimationParameter>& Parameters() const { return parameters_; }
  // -1 when it has none of that name and type.
  int FindParameter(std::string_view name, AnimationParameter::Type type) const;
  // At least one.
  const std::vector<AnimationState>& States() const { return states_; }
  const std::vector<AnimationTransition>& FromAnyState() const { return from_any_; }
  // The states' clips as `model`, which may be null, has them. Worked out once for each.
  const Repertoire& RepertoireOf(const Model* model) const;

  void OnLoaded() override;

 private:
  friend class GraphReader;

  // A part of the file, kept until the names in all the others are known.
  struct Section {
    std::shared_ptr<const DataNode> node;
  };
  friend void ReadValue(Section& section, const DataNode& node, const Reading&);

  std::map<std::string, bool> switches;
  std::map<std::string, int> integers;
  std::map<std::string, float> numbers;
  std::vector<std::string> triggers;
  float fade = 0.15f;
  Section states;
  Section any;
  std::map<std::string, AnimationClip> clips;
  SERIALISED(switches, integers, numbers, triggers, fade, states, any, clips);

  std::vector<AnimationParameter> parameters_;
  std::vector<AnimationState> states_;
  std::vector<AnimationTransition> from_any_;
  mutable std::map<const Model*, std::unique_ptr<Repertoire>> repertoires_;
};

}  // namespace pipkin
