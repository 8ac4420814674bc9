/*
 * Turns a graph's file into the tables that animators run on. The states and the transitions from
 * any state are first kept as raw nodes; OnLoaded then builds the parameter list, and a
 * GraphReader turns each name in those nodes into an index, failing on one that it does not know.
 * So the parameters have to be in place before the first state is read, and the raw states have to
 * stay until the last transition is. Repertoires are made later, on demand, one for each model
 * asked about.
 */
#include "platform/animation/animation_graph.h"

#include <sstream>

#include "platform/animation/repertoire.h"
#include "platform/base/data_node.h"

namespace pipkin {
namespace {

using Type = AnimationParameter::Type;
using Condition = AnimationTransition::Condition;

constexpr std::string_view kPathPrefix = "Base Layer.";
// In the order of Condition::Test.
constexpr std::string_view kComparisons[] = {"==", "!=", ">", "<", ">=", "<="};

// A list of one may be written without its brackets.
std::span<const DataNode> OneOrMany(const DataNode* node) {
  if (!node || node->IsNull()) return {};
  return node->IsList() ? std::span(node->Items()) : std::span(node, 1);
}

std::span<const DataNode> EntriesOf(const DataNode* node) {
  return node ? std::span(node->Entries()) : std::span<const DataNode>();
}

void AllowKeys(const DataNode& node, std::string_view known) {
  for (const DataNode& entry : node.Entries()) {
    // The spaces on both sides make only whole words match: "speed" is found as itself, not as the
    // start of "speed_by".
    if (fmt::format(" {} ", known).find(" " + entry.Key() + " ") != std::string::npos) continue;
    entry.Fail(fmt::format("unknown key \"{}\"; known here: {}", entry.Key(), known));
  }
}

float FloatOr(const DataNode& node, std::string_view key, float otherwise) {
  const DataNode* value = node.Find(key);
  return value ? value->Float() : otherwise;
}

}  // namespace

// Reads states and transitions, turning the names in them into places.
class GraphReader {
 public:
  explicit GraphReader(const AnimationGraph& graph) : graph_(graph) {}

  AnimationState ReadState(const DataNode& node) const {
    AllowKeys(node, "clip clips blend loop tag seconds speed speed_by events exits then");
    AnimationState state{.name = node.Key(), .path = std::string(kPathPrefix) + node.Key()};
    if (const DataNode* tag = node.Find("tag")) state.tag = tag->Text();
    ReadClips(node, state);
    const DataNode* loop = node.Find("loop");
    state.loop = loop ? loop->Bool() : !state.blend_by.empty();
    state.seconds = FloatOr(node, "seconds", 0.0f);
    state.speed = FloatOr(node, "speed", 1.0f);
    if (const DataNode* by = node.Find("speed_by")) state.speed_by = ParameterNamed(by->Text(), *by);
    ReadEvents(node, state);
    for (const DataNode& exit : OneOrMany(node.Find("exits"))) state.exits.push_back(ReadTransition(exit));
    if (const DataNode* then = node.Find("then")) {
      // Goes in after the written exits, so that one of those wins if it applies on the same turn.
      // It has no conditions and waits only for one full play.
      state.exits.push_back({.target = StateNamed(*then), .after = 1.0f, .fade = graph_.fade});
    }
    return state;
  }

  AnimationTransition ReadTransition(const DataNode& node) const {
    AllowKeys(node, "to when after fade again");
    AnimationTransition transition{.target = StateNamed(node["to"]),
                                   .after = FloatOr(node, "after", 0.0f),
                                   .fade = FloatOr(node, "fade", graph_.fade)};
    for (const DataNode& when : OneOrMany(node.Find("when"))) {
      const Condition& condition = transition.conditions.emplace_back(ReadCondition(when));
      transition.again |= graph_.parameters_[condition.parameter].type == Type::Trigger;
    }
    // Read after the conditions, so that a written value overrides what a trigger among them
    // implied.
    if (const DataNode* again = node.Find("again")) transition.again = again->Bool();
    return transition;
  }

 private:
  void ReadClips(const DataNode& node, AnimationState& state) const {
    for (const DataNode& by : OneOrMany(node.Find("blend")))
      state.blend_by.push_back(ParameterNamed(by.Text(), by));
    if (state.blend_by.empty()) {
      if (node.Find("clips")) node.Fail("\"clips\" needs a \"blend\"");
      // A lone clip stays at the origin. There is nothing to weigh it against, so its weight is 1.
      if (const DataNode* clip = node.Find("clip")) state.clips.push_back({clip->Text()});
      return;
    }
    if (state.blend_by.size() > 2) node.Fail("a blend follows one parameter or two");
    // Places are pairs even with one parameter: `walk: 0.2` becomes (0.2, 0), so the same sums
    // weigh both kinds of blend.
    for (const DataNode& clip : node["clips"].Entries()) {
      state.clips.push_back(
          {clip.Key(), state.blend_by.size() == 2 ? clip.Vector2() : Vec2(clip.Float(), 0.0f)});
    }
  }

  static void ReadEvents(const DataNode& node, AnimationState& state) {
    for (const DataNode& entry : EntriesOf(node.Find("events"))) {
      const std::optional<float> at = NumberIn(entry.Key());
      if (!at || *at < 0.0f || *at > 1.0f) entry.Fail("an event's place goes from 0 to 1");
      for (const DataNode& message : OneOrMany(&entry)) {
        ReadValue(state.events.emplace_back(*at).message, message, {});
      }
    }
    // SendEvents goes through the cues of a play in this order. The sort is stable, so messages
    // that share a place keep the order in which they were written.
    std::ranges::stable_sort(state.events, {}, &AnimationState::Cue::at);
  }

  // Words are split at white space alone: "Speed > 0.1" is three of them, but "Speed>0.1" is one
  // and is looked up as a parameter's name.
  Condition ReadCondition(const DataNode& node) const {
    std::istringstream text(node.Text());
    const std::vector<std::string> words(std::istream_iterator<std::string>(text), {});
    // A bare name passes for whatever is not 0, be it a switch that is on, a pending trigger or a
    // number.
    if (words.size() == 1) return {ParameterNamed(words[0], node), Condition::Test::Unequal, 0.0f};
    if (words.size() == 2 && words[0] == "not")
      return {ParameterNamed(words[1], node), Condition::Test::Equal, 0.0f};
    if (words.size() == 3) {
      const auto* comparison = std::ranges::find(kComparisons, words[1]);
      const std::optional<float> value = NumberIn(words[2]);
      if (value && comparison != std::end(kComparisons)) {
        // The place in the table is the enum's value: ">=" is at 4, which is AtLeast.
        return {ParameterNamed(words[0], node), static_cast<Condition::Test>(comparison - kComparisons),
                *value};
      }
    }
    node.Fail("expected a condition such as \"Move\", \"not Move\" or \"Speed > 0.1\"");
  }

  // Ignores the type, unlike FindParameter. If two types share a name, the one that OnLoaded added
  // first is found.
  int ParameterNamed(const std::string& name, const DataNode& place) const {
    const auto found = std::ranges::find(graph_.parameters_, name, &AnimationParameter::name);
    if (found == graph_.parameters_.end()) place.Fail(fmt::format("unknown parameter \"{}\"", name));
    return static_cast<int>(found - graph_.parameters_.begin());
  }

  // Looks in the raw node and not in states_, so a state may lead to one further down that is yet
  // to be read. The entry's place serves as the index into states_ because OnLoaded reads the
  // entries in order.
  int StateNamed(const DataNode& name) const {
    const DataNode* found = graph_.states.node->Find(name.Text());
    if (!found) name.Fail(fmt::format("unknown state \"{}\"", name.Text()));
    return static_cast<int>(found - graph_.states.node->Entries().data());
  }

  const AnimationGraph& graph_;
};

void ReadValue(AnimationGraph::Section& section, const DataNode& node, const Reading&) {
  // A node that is already there, as with `extends`, lies underneath, and the new one is merged
  // over it.
  section.node = std::make_shared<DataNode>(section.node ? node.MergedOver(*section.node) : node);
}

// Defined here because the map's unique_ptr needs the whole of Repertoire in order to delete it.
AnimationGraph::AnimationGraph() = default;
AnimationGraph::~AnimationGraph() = default;

int AnimationGraph::FindParameter(std::string_view name, Type type) const {
  for (size_t i = 0; i < parameters_.size(); ++i) {
    if (parameters_[i].type == type && parameters_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

const Repertoire& AnimationGraph::RepertoireOf(const Model* model) const {
  // Null is a key like the others. A repertoire keeps its address when the map grows, which
  // Animator::Bind relies on.
  std::unique_ptr<Repertoire>& repertoire = repertoires_[model];
  if (!repertoire) repertoire = std::make_unique<Repertoire>(*this, clips, model);
  return *repertoire;
}

void AnimationGraph::OnLoaded() {
  // The order of these loops settles the indices that conditions and blends hold. Triggers start
  // at 0, which is not pending.
  for (const auto& [name, on] : switches) parameters_.push_back({name, Type::Switch, on ? 1.0f : 0.0f});
  for (const auto& [name, value] : integers)
    parameters_.push_back({name, Type::Integer, static_cast<float>(value)});
  for (const auto& [name, value] : numbers) parameters_.push_back({name, Type::Number, value});
  for (const std::string& name : triggers) parameters_.push_back({name, Type::Trigger});

  // A graph with a fault is left with one empty state, so its animators stand still.
  states_.resize(1);
  const GraphReader reader(*this);
  std::vector<AnimationState> read;
  // Gathered apart from states_, so that a state that fails to read leaves the empty one in place.
  for (const DataNode& state : EntriesOf(states.node.get())) read.push_back(reader.ReadState(state));
  if (read.empty()) throw ContentError("an animator needs a state");
  states_ = std::move(read);
  for (const DataNode& transition : OneOrMany(any.node.get()))
    from_any_.push_back(reader.ReadTransition(transition));
  // The names are indices by now, so the nodes can go. StateNamed needs them and cannot be called
  // after this.
  states = any = {};
}

}  // namespace pipkin
