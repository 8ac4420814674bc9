/*
 * Runs a graph's state machine and poses objects with the outcome. On its turn in a frame, an
 * animator moves its playheads on, makes the arriving state current if the fade is over, takes at
 * most one transition, shows the pose unless that is settled or unseen, and lastly sends the
 * events that it passed. Parameters set by scripts wait in values_ until then, and a state in
 * next_ is what marks a fade. Bind has to come before Move and Pose, which use the puppet, and
 * Move before Pose, which needs the weights that it works out.
 */
#include "platform/animation/animator.h"

#include "platform/animation/puppet.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/model.h"
#include "platform/scene/clock.h"
#include "platform/scene/roster.h"

namespace pipkin {
namespace {

using Test = AnimationTransition::Condition::Test;

// What a state without clips or seconds takes to play.
constexpr float kShortestPlay = 0.02f;
// However absurd a speed, one frame sends the events of no more plays than this.
constexpr int kMostPlaysHeard = 1000;

Roster<Animator> playing;
// Gives State and NextState something to refer to when there is no such state.
const AnimationState kNoState;

// Equality is exact. That suits switches and triggers, held as 0 or 1, and integers, which a float
// holds exactly up to 16,777,216.
bool Passes(float value, Test test, float bound) {
  switch (test) {
    case Test::Equal:
      return value == bound;
    case Test::Unequal:
      return value != bound;
    case Test::Above:
      return value > bound;
    case Test::Below:
      return value < bound;
    case Test::AtLeast:
      return value >= bound;
    case Test::AtMost:
      return value <= bound;
  }
  return false;
}

// A clip's weight falls from 1 at its own place to 0 at that of whichever other clip `point` has gone
// furthest toward. Along a line, that is a plain blend of the two neighbours.
void Weigh(const std::vector<AnimationState::BlendedClip>& clips, Vec2 point, std::vector<float>& weights) {
  // With clips at 0, 0.2 and 1 and the point at 0.6, the first drops to 0, being passed by far,
  // and the others get 0.5 each, as the point is halfway between them.
  weights.assign(clips.size(), 1.0f);
  float total = 0.0f;
  for (size_t i = 0; i < clips.size(); ++i) {
    for (const AnimationState::BlendedClip& other : clips) {
      const Vec2 way = other.at - clips[i].at;
      // Clips at the same place have no way between them, and its length of 0 would be divided by.
      // Skipped, they get equal weights.
      if (way == Vec2(0.0f)) continue;
      weights[i] = std::min(weights[i], Clamp01(1.0f - Dot(point - clips[i].at, way) / LengthSquared(way)));
    }
    total += weights[i];
  }
  for (float& weight : weights) weight /= total;
}

// A model's meshes are named "model:node".
Model* ModelShownBy(const SceneObject& object) {
  for (const MeshRenderer* renderer : object.FindAllInChildren<MeshRenderer>(Search::AlsoInactive)) {
    const std::string_view name = renderer->mesh ? std::string_view(renderer->mesh->asset_name) : "";
    const size_t colon = name.find(':');
    Model* model = colon == name.npos ? nullptr : Assets::Find<Model>(name.substr(0, colon));
    if (model && !model->Clips().empty()) return model;
  }
  return nullptr;
}

}  // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::SetSwitch(std::string_view name, bool on) { Set(name, Type::Switch, on); }
void Animator::SetInteger(std::string_view name, int value) {
  Set(name, Type::Integer, static_cast<float>(value));
}
void Animator::SetNumber(std::string_view name, float value) { Set(name, Type::Number, value); }
void Animator::Fire(std::string_view trigger) { Set(trigger, Type::Trigger, 1.0f); }
void Animator::Withdraw(std::string_view trigger) { Set(trigger, Type::Trigger, 0.0f); }

void Animator::EaseNumber(std::string_view name, float target, float seconds, float frame_time) {
  Value* value = Find(name, Type::Number);
  if (!value || !std::isfinite(target) || frame_time <= 0.0f) return;
  // The velocity stays with the value between calls, so the motion remains smooth when the target
  // changes. SetNumber puts it back to 0.
  value->now = SpringToward(value->now, target, value->velocity, seconds, frame_time);
}

bool Animator::Switch(std::string_view name) const { return Get(name, Type::Switch) != 0.0f; }
int Animator::Integer(std::string_view name) const { return Truncate(Get(name, Type::Integer)); }
float Animator::Number(std::string_view name) const { return Get(name, Type::Number); }
bool Animator::Pending(std::string_view trigger) const { return Get(trigger, Type::Trigger) != 0.0f; }

const AnimationState& Animator::State() const { return StateOf(current_); }
const AnimationState& Animator::NextState() const { return StateOf(next_); }

void Animator::Reset() {
  Rewind();
  if (!graph || Owner().IsTemplate()) return;
  Bind();
  // No time passes, but Rewind threw the weights away and Pose needs them.
  Move(current_, 0.0f);
  Pose();
}

void Animator::AdvanceAll() {
  for (Animator* animator : playing.All()) {
    const float seconds = animator->real_time ? Clock::RealFrameTime() : Clock::FrameTime();
    if (seconds > 0.0f && animator->InPlay() && animator->graph) animator->Advance(seconds * animator->speed);
  }
}

void Animator::OnEnable() {
  playing.Join(this);
  // Shown again after this frame's turn, it would be drawn once in the pose that it was hidden in.
  if (rewinds && puppet_ && graph == bound_graph_) {
    Move(current_, 0.0f);
    Pose();
  }
}

void Animator::OnDisable() {
  playing.Leave(this);
  // Tells a deactivated object from an animator that is merely switched off, which keeps its
  // state.
  if (rewinds && !Owner().ActiveInScene()) Rewind();
}

// The pointer leads into values_ and holds only until that is cleared or rebuilt.
Animator::Value* Animator::Find(std::string_view name, Type type) const {
  const int index = graph ? graph->FindParameter(name, type) : -1;
  return index < 0 ? nullptr : &Values()[index];
}

// Filled on first use and again after a Rewind, so scripts can set parameters before the first
// turn. Needs a graph.
std::vector<Animator::Value>& Animator::Values() const {
  if (values_.size() != graph->Parameters().size()) {
    values_.clear();
    for (const AnimationParameter& parameter : graph->Parameters()) values_.push_back({parameter.initial});
  }
  return values_;
}

float Animator::Get(std::string_view name, Type type) const {
  const Value* value = Find(name, type);
  return value ? value->now : 0.0f;
}

void Animator::Set(std::string_view name, Type type, float to) {
  Value* value = Find(name, type);
  if (value && std::isfinite(to)) *value = {to};
}

const AnimationState& Animator::StateOf(const Playhead& playhead) const {
  // The state is -1 in next_ outside a fade, and may lie past the end once a smaller graph has
  // been assigned.
  const bool known = graph && playhead.state >= 0 && playhead.state < std::ssize(graph->States());
  return known ? graph->States()[playhead.state] : kNoState;
}

void Animator::Rewind() {
  values_.clear();
  current_ = {0};
  next_ = {};
  settled_ = false;
}

void Animator::Bind() {
  const Repertoire& repertoire = graph->RepertoireOf(model ? model.Get() : ModelShownBy(Owner()));
  // A new puppet may take the objects' present values for their rest, so made again in mid-pose it
  // would rest in that pose. One is therefore made only when the clips differ, which their address
  // tells.
  if (!puppet_ || &puppet_->Clips() != &repertoire) puppet_ = std::make_unique<Puppet>(Owner(), repertoire);
  bound_graph_ = graph;
}

void Animator::Advance(float seconds) {
  const bool first = graph != bound_graph_;
  // With a puppet, another graph was playing before. Without one, the values that scripts have set
  // so far are kept.
  if (first && puppet_) Rewind();
  if (first) Bind();

  // During a fade only the arriving state has events, or each footstep would come twice.
  const Playhead& leading = Fading() ? next_ : current_;
  const AnimationState& heard = StateOf(leading);
  const double from = leading.plays;
  Move(current_, seconds);
  if (Fading()) Move(next_, seconds);
  // Read before the end of a fade empties next_, to which `leading` may refer.
  const double to = leading.plays;

  faded_seconds_ += seconds;
  if (Fading() && faded_seconds_ >= fade_seconds_) current_ = std::exchange(next_, {});
  if (const AnimationTransition* transition = ChooseTransition()) Take(*transition);
  if (!settled_ && (first || poses_unseen || !puppet_->Unseen())) Pose();
  // Sent last, so a script called from here finds a new transition already taken, though the
  // events are those of the state that led when the turn began.
  SendEvents(heard, from, to);
}

const AnimationTransition* Animator::ChooseTransition() const {
  const Playhead& leading = Fading() ? next_ : current_;
  for (const AnimationTransition& transition : graph->FromAnyState()) {
    // Without the comparison, a switch that stays on would restart its target on every turn.
    if ((transition.again || transition.target != leading.state) && Allows(transition, leading))
      return &transition;
  }
  if (Fading()) return nullptr;
  for (const AnimationTransition& transition : State().exits) {
    if (Allows(transition, current_)) return &transition;
  }
  return nullptr;
}

// With `after: 3`, a clip of 2 seconds at normal pace holds the transition back for 6. An empty
// list of conditions passes.
bool Animator::Allows(const AnimationTransition& transition, const Playhead& from) const {
  return from.plays >= transition.after &&
         std::ranges::all_of(transition.conditions, [this](const auto& condition) {
           return Passes(Values()[condition.parameter].now, condition.test, condition.value);
         });
}

void Animator::Take(const AnimationTransition& transition) {
  for (const AnimationTransition::Condition& condition : transition.conditions) {
    // Uses up just the triggers that this transition names; others stay pending.
    if (graph->Parameters()[condition.parameter].type == Type::Trigger) Values()[condition.parameter] = {};
  }
  // A fade that is cut short goes on from the pose that it had reached, so nothing jumps.
  fading_from_held_pose_ = Fading();
  if (Fading()) {
    // The state that was arriving becomes the one being left. Alone it would not match the mixture
    // on screen, so Pose fades from this copy instead.
    puppet_->Hold();
    current_ = std::move(next_);
  }
  next_ = {transition.target};
  Move(next_, 0.0f);
  fade_seconds_ = transition.fade;
  faded_seconds_ = 0.0f;
  settled_ = false;
  // Ending the fade here also keeps Pose from dividing by 0.
  if (fade_seconds_ <= 0.0f) current_ = std::exchange(next_, {});
}

void Animator::Move(Playhead& playhead, float seconds) {
  const AnimationState& state = StateOf(playhead);
  Vec2 point(0.0f);
  for (size_t axis = 0; axis < state.blend_by.size(); ++axis)
    point[axis] = Values()[state.blend_by[axis]].now;
  Weigh(state.clips, point, playhead.weights);

  // Blended clips keep in step, each stretched to the length that they have between them.
  float length = 0.0f;
  const auto& clips = puppet_->Clips().by_state[playhead.state];
  // Clips of 2 seconds and 1, weighed half each, last 1.5 between them, so 0.3 seconds at a pace
  // of 1 add 0.2 to the plays.
  for (size_t i = 0; i < clips.size(); ++i) length += clips[i]->seconds * playhead.weights[i];
  if (state.seconds > 0.0f) length = state.seconds;
  const float pace = state.speed * (state.speed_by < 0 ? 1.0f : Values()[state.speed_by].now);
  // A negative pace stands still and does not run backwards.
  playhead.plays += std::max(0.0f, seconds * pace) / std::max(length, kShortestPlay);
}

void Animator::SendEvents(const AnimationState& state, double from, double to) {
  if (state.events.empty() || to <= from) return;
  // Without a loop only play 0 has events, so none follow once it is over.
  const double last_play = state.loop ? std::floor(to) : 0.0;
  for (int heard = 0; heard < kMostPlaysHeard; ++heard) {
    const double play = std::floor(from) + heard;
    if (play > last_play) return;
    for (const AnimationState::Cue& cue : state.events) {
      const double at = play + cue.at;
      // A turn covers what lies after `from`, up to and including `to`, so a cue on the border of
      // two turns is sent once. From 0.9 to 1.3, a looping state's cue at 0 is sent for 1.0. At
      // the very start 0 itself counts too. Alive is asked each time because an earlier message
      // may have destroyed the animator.
      if ((at > from || from == 0.0) && at <= to && Alive()) cue.message.SendTo(Owner());
    }
  }
}

void Animator::AddToPose(const Playhead& playhead, float weight) {
  const double share =
      StateOf(playhead).loop ? std::fmod(playhead.plays, 1.0) : std::min(playhead.plays, 1.0);
  const auto& clips = puppet_->Clips().by_state[playhead.state];
  for (size_t i = 0; i < clips.size(); ++i) {
    // At a share of 0.25, a clip of 2 seconds is sampled at 0.5 and a clip of 1 second at 0.25.
    puppet_->Add(*clips[i], static_cast<float>(share) * clips[i]->seconds, weight * playhead.weights[i]);
  }
}

void Animator::Pose() {
  const float arrived = Fading() ? Smooth01(faded_seconds_ / fade_seconds_) : 0.0f;
  if (Fading() && fading_from_held_pose_) {
    puppet_->AddHeld(1.0f - arrived);
  } else {
    AddToPose(current_, 1.0f - arrived);
  }
  if (Fading()) AddToPose(next_, arrived);

  const AnimationState& state = State();
  // A blend does not count as over, since its parameters can still shift the weights.
  const bool over = !state.loop && state.blend_by.empty() && current_.plays >= 1.0;
  // Set before Show, which can activate objects whose hooks may pose this animator again and
  // settle it differently.
  settled_ = !Fading() && (over || state.clips.empty());
  puppet_->Show();
}

}  // namespace pipkin
