#pragma once

#include "platform/animation/animation_graph.h"
#include "platform/scene/scene_object.h"

namespace pipkin {

class Puppet;

// Plays a graph on its object and those below it. Switched off, it freezes and keeps its state.
//
//   Animator: {graph: world/animal}
//   Animator: {graph: {states: {Spin: {clip: spin, loop: true}}}}      # just one clip
class Animator : public EngineComponent {
 public:
  Animator();
  ~Animator() override;

  // After changing either of these two, call Reset.
  Ref<AnimationGraph> graph;
  // Whose clips to play. Without one, the model that the first mesh on or below the object came from.
  Ref<Model> model;
  float speed = 1.0f;
  // Goes on when the time scale is 0.
  bool real_time = false;
  // Is reset whenever its object is deactivated, so that it plays from the start each time it is shown.
  bool rewinds = false;
  // Otherwise a model's bones stand still while no camera sees it; states and events go on either way.
  bool poses_unseen = false;
  SERIALISED(graph, model, speed, real_time, rewinds, poses_unseen);

  // An unknown name, or one of another type, is ignored and reads as false or 0. No state changes before the
  // animators' next turn.
  void SetSwitch(std::string_view name, bool on);
  void SetInteger(std::string_view name, int value);
  void SetNumber(std::string_view name, float value);
  // One frame's step toward `target`, which repeated calls reach in about `seconds`.
  void EaseNumber(std::string_view name, float target, float seconds, float frame_time);
  // The trigger stays pending until a transition takes it.
  void Fire(std::string_view trigger);
  void Withdraw(std::string_view trigger);

  bool Switch(std::string_view name) const;
  int Integer(std::string_view name) const;
  float Number(std::string_view name) const;
  bool Pending(std::string_view trigger) const;

  // During a fade, the state being left: `State().Is("Run")`, `State().tag == "Idle"`. Nameless without a
  // graph.
  const AnimationState& State() const;
  // The state being faded to; nameless when there is no fade.
  const AnimationState& NextState() const;
  bool Fading() const { return next_.state >= 0; }
  // How many times State has played through, with the fraction.
  float Progress() const { return static_cast<float>(current_.plays); }

  // Back to the first state, its first pose and the parameters' initial values, at once.
  void Reset();

  // The animators' turn in a frame.
  static void AdvanceAll();

  void OnEnable() override;
  void OnDisable() override;

 private:
  using Type = AnimationParameter::Type;

  struct Value {
    float now = 0.0f;
    float velocity = 0.0f;
  };
  struct Playhead {
    int state = -1;
    double plays = 0.0;
    std::vector<float> weights;  // Of the state's clips.
  };

  Value* Find(std::string_view name, Type type) const;
  std::vector<Value>& Values() const;
  float Get(std::string_view name, Type type) const;
  void Set(std::string_view name, Type type, float to);
  const AnimationState& StateOf(const Playhead& playhead) const;
  void Rewind();
  void Bind();
  void Advance(float seconds);
  const AnimationTransition* ChooseTransition() const;
  bool Allows(const AnimationTransition& transition, const Playhead& from) const;
  void Take(const AnimationTransition& transition);
  void Move(Playhead& playhead, float seconds);
  void SendEvents(const AnimationState& state, double from, double to);
  void AddToPose(const Playhead& playhead, float weight);
  void Pose();

  mutable std::vector<Value> values_;
  Playhead current_{0};
  Playhead next_;
  float fade_seconds_ = 0.0f;
  float faded_seconds_ = 0.0f;
  bool fading_from_held_pose_ = false;
  bool settled_ = false;  // The pose shown is the last that the state has.
  Ref<AnimationGraph> bound_graph_;
  std::unique_ptr<Puppet> puppet_;
};

}  // namespace pipkin
