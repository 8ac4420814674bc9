/*
 * Turns clips written as maps of tracks into whole-model poses at evenly spaced moments. ReadClips
 * makes a new PoseMixer for each frame, and the mixer walks the clip's entries: one with a dot is
 * a track that goes into the pose, one without names another clip, which is mixed in by recursion
 * with its own weight. SampleTrack gives a track's value at a phase from 0 to 1, so a clip's
 * seconds affect only the number of frames. Bad input is reported through Fail on the data node
 * concerned, and the code after such a call relies on it not returning.
 */
#include "bake/models/clips.h"

#include <charconv>

#include "bake/models/values.h"

namespace pipkin::bake {
namespace {

constexpr float kFramesPerSecond = 30.0f;
// Quick cycles need this many frames to stay round.
constexpr int kFewestFrames = 16;
constexpr float kLongestClip = 120.0f;
constexpr int kDeepestLayer = 16;

using Ease = float (*)(float);
// Each name keeps its leading space because ReadKey compares it with whatever follows the number.
// The curves run from 0 to 1 but may leave that range between: " windup" is -0.125 at 0.5, and "
// over" is 1.056 at 0.8.
constexpr std::pair<std::string_view, Ease> kEases[] = {
    {"", [](float t) { return Smooth01(t); }},
    {" linear", [](float t) { return t; }},
    {" in", [](float t) { return t * t; }},
    {" out", [](float t) { return t * (2.0f - t); }},
    {" windup", [](float t) { return t * t * (3.0f * t - 2.0f); }},
    {" over", [](float t) { return 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - 3.0f * t); }},
    {" spring", [](float t) { return 1.0f - std::cos(t * 3.5f * kPi) * (1.0f - t) * (1.0f - t); }},
};

// A key is written "0.4" or "0.4 over": its place in the clip and how it is approached.
std::pair<float, Ease> ReadKey(const DataNode& key) {
  const std::string& text = key.Key();
  float time = 0.0f;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), time);
  for (const auto& [name, ease] : kEases) {
    if (error == std::errc() && name == end && time >= 0.0f && time <= 1.0f) return {time, ease};
  }
  key.Fail(
      fmt::format("\"{}\" is not a time from 0 to 1 and one of: linear in out windup over spring", text));
}

// Rest acts as a key at both ends: with one key "0.5 linear", phase 0.25 is halfway from rest to
// the key, and after 0.5 the value eases back to rest. A key at 0 replaces the rest at the start.
Vec3 SampleKeys(const DataNode& keys, float phase, const Vec3& rest) {
  std::pair<float, Vec3> last{0.0f, rest};
  for (const DataNode& key : keys.Entries()) {
    const auto [time, ease] = ReadKey(key);
    if (time < last.first) key.Fail("keys must be in order");
    // Earlier keys were passed, so phase is at least last.first and the span to this key cannot be
    // zero, even when two keys share a time.
    if (phase < time) return Extrapolate(last.second, key.Vector3(), ease(Unlerp(last.first, time, phase)));
    last = {time, key.Vector3()};
  }
  return Lerp(last.second, rest, Smooth01(Unlerp(last.first, 1.0f, phase)));
}

Vec3 SampleTrack(const DataNode& track, float phase, const Vec3& rest, bool twin) {
  if (!track.IsMap()) return track.Vector3();
  const DataNode* hop = track.Find("hop");
  const DataNode* swing = hop ? hop : track.Find("wave");
  if (!swing) return SampleKeys(track, phase, rest);
  CheckKeys(track, {"wave", "hop", "about", "cycles", "delay", "alternate"});
  // With 2 cycles and a delay of 0.25, phase 0.5 gives 0.75 turns, where the sine is -1: a wave is
  // at its lowest and a hop is held at "about". Whole cycles make the last frame match the first.
  float turns = phase * FloatOr(track, "cycles", 1.0f) - FloatOr(track, "delay", 0.0f);
  if (twin && BoolOr(track, "alternate", false)) turns += 0.5f;
  const float height = std::sin(turns * 2.0f * kPi);
  return Vector3Or(track, "about", rest) + swing->Vector3() * (hop ? std::max(height, 0.0f) : height);
}

// Sums the tracks of a clip, and of the clips that it lays under itself, at one moment.
class PoseMixer {
 public:
  PoseMixer(const Model& model, const DataNode& clips, float phase)
      : model_(model), clips_(clips), phase_(phase), pose_(model.nodes.size()) {}

  // Adds to the pose it already holds, so a mixer serves for one call.
  Pose Mix(const DataNode& clip) {
    AddClip(clip, {});
    return pose_;
  }

 private:
  struct Layer {
    float weight = 1.0f;
    bool mirrored = false;
    int depth = 0;
  };

  void AddClip(const DataNode& clip, Layer layer) {
    // Layers nest up to 16 deep; a clip that reaches itself would otherwise recurse without end.
    if (++layer.depth > kDeepestLayer) clip.Fail("the clip contains itself");
    // Exclusive or, so a mirrored clip inside a mirrored clip comes out the original way round.
    layer.mirrored ^= BoolOr(clip, "mirror", false);
    for (const DataNode& track : clip.Entries()) {
      const std::string& key = track.Key();
      if (key == "seconds" || key == "mirror") continue;
      if (key.find('.') != key.npos) {
        AddTrack(track, layer);
      } else if (const DataNode* other = clips_.Find(key)) {
        // Only x of the sample is used as the weight, and it multiplies the outer one: 0.5 inside
        // 0.5 counts as 0.25.
        AddClip(*other,
                {layer.weight * SampleTrack(track, phase_, kZero, false).x, layer.mirrored, layer.depth});
      } else {
        track.Fail(fmt::format("there is no clip \"{}\"", key));
      }
    }
  }

  void AddTrack(const DataNode& track, const Layer& layer) {
    const std::string name = track.Key().substr(0, track.Key().rfind('.'));
    // An exact name moves that node alone. Otherwise "Arm" stands for a pair: the track is applied
    // as written to "ArmR", then mirrored to its twin.
    if (const int node = model_.FindNode(name); node >= 0) return AddChannel(track, node, layer, false);
    const int right = model_.FindNode(name + 'R');
    if (right < 0) track.Fail(fmt::format("there is no bone or node \"{}\"", name));
    AddChannel(track, right, layer, false);
    AddChannel(track, right, layer, true);
  }

  void AddChannel(const DataNode& track, int node, const Layer& layer, bool twin) {
    // In a mirrored clip the first pass lands on the twin and the twin pass on the node itself, so
    // alternating sides swap too.
    const bool flipped = layer.mirrored != twin;
    const float side = flipped ? -1.0f : 1.0f;
    NodePose& pose = pose_[flipped ? model_.Twin(node) : node];
    if (track.Key().ends_with(".move")) {
      pose.move += SampleTrack(track, phase_, kZero, twin) * Vec3(side, 1.0f, 1.0f) * layer.weight;
    } else if (track.Key().ends_with(".turn")) {
      // A reflection in x reverses turns about y and z but not about x, the opposite of what it
      // does to moves.
      pose.turn += SampleTrack(track, phase_, kZero, twin) * Vec3(1.0f, side, side) * layer.weight;
    } else if (track.Key().ends_with(".scale")) {
      // Short of zero, so that a bone's matrix can always be inverted.
      pose.scale *= glm::max(Extrapolate(kOne, SampleTrack(track, phase_, kOne, twin), layer.weight), 0.01f);
    } else {
      track.Fail("a track ends in .move, .turn or .scale");
    }
  }

  const Model& model_;
  const DataNode& clips_;
  const float phase_;
  Pose pose_;
};

}  // namespace

std::vector<ModelClip> ReadClips(const DataNode& clips, const Model& model) {
  std::vector<ModelClip> sampled;
  for (const DataNode& entry : clips.Entries()) {
    if (entry.Key().starts_with('_')) continue;
    ModelClip clip{entry.Key(), entry["seconds"].Float()};
    // Written as a negation so that a NaN fails as well.
    if (!(clip.seconds > 0.0f && clip.seconds <= kLongestClip)) {
      entry.Fail(fmt::format("\"seconds\" must be above 0 and at most {}", kLongestClip));
    }
    // One second gives 30 spans and 31 frames; 0.2 seconds would give 6 spans and is raised to 16.
    const int spans = std::max(RoundToInt(clip.seconds * kFramesPerSecond), kFewestFrames);
    for (int frame = 0; frame <= spans; ++frame) {
      clip.frames.push_back(PoseMixer(model, clips, static_cast<float>(frame) / spans).Mix(entry));
    }
    sampled.push_back(std::move(clip));
  }
  return sampled;
}

Pose ReadPose(const DataNode& tracks, const Model& model) {
  // The temporary node outlives the call to Mix, as the mixer keeps only a reference to it.
  return PoseMixer(model, DataNode(), 0.0f).Mix(tracks);
}

}  // namespace pipkin::bake
