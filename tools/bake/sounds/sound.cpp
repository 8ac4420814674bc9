/*
 * Renders a recipe by walking down its tree of layers and mixing the results on the way back up. A
 * layer becomes a list of strokes, and a stroke is sounded by another recipe, a nested group or a
 * single tone. Pitch and held length are handed down the tree, while start and gain are applied by
 * the layer that mixes. One random generator, seeded from the recipe, is shared by reference
 * throughout, so the order in which parts are played affects what they draw from it.
 */
#include "bake/sounds/sound.h"

#include "bake/sounds/tone.h"

namespace pipkin::bake {
namespace {

constexpr float kDefaultDecibels = -16.0f;
constexpr int kMostCopies = 5000;

// Both nodes are pairs of a time and an amount. Echo comes first, so its repeats reverberate too.
void AddRoom(Signal& signal, const DataNode& node) {
  const auto seconds = [](const DataNode& pair) { return ReadSeconds(OneOrMany(pair).front()); };
  if (const DataNode* echo = node.Find("echo")) {
    const float feedback = echo->Vector2().y;
    AddEcho(signal, seconds(*echo), feedback);
  }
  if (const DataNode* reverb = node.Find("reverb")) {
    const float wet = reverb->Vector2().y;
    AddReverb(signal, seconds(*reverb), wet);
  }
}

// Plays the layers of one recipe, by itself or as a note of one that uses it.
class Performer {
 public:
  Performer(const Recipe& recipe, RandomGenerator& random)
      : recipe_(recipe), score_(recipe.Node()), random_(random) {
    CheckKeys(recipe.Node(),
              {"layers", "loudness", "loop", "echo", "reverb", "tempo", "bar", "swing", "chords"});
  }

  // Only the stroke's semitones and held length matter here; the calling layer applies its start
  // and gain.
  Signal Play(const Stroke& stroke) {
    Signal signal = Group(recipe_.Node(), stroke);
    AddRoom(signal, recipe_.Node());
    return signal;
  }

  // 0 for a sound that does not loop.
  double LoopSeconds() const {
    const DataNode* loop = recipe_.Node().Find("loop");
    // A `loop` in the recipe wins over the chords, so a loop of 0 makes a tune with chords play
    // once.
    return loop ? ReadSeconds(*loop) : score_.Seconds();
  }

 private:
  Signal Group(const DataNode& group, const Stroke& stroke) {
    Signal signal;
    for (const DataNode& layer : group["layers"].Items()) Mix(signal, Layer(layer, stroke), 0, 1.0f);
    return signal;
  }

  Signal Layer(const DataNode& layer, const Stroke& outer) {
    const Keys placing = {"use",   "layers", "at",     "gain",    "transpose", "notes",
                          "steps", "octave", "repeat", "scatter", "echo",      "reverb"};
    // Tone keys are accepted only where the layer makes a tone itself.
    CheckKeys(layer, placing, layer.Find("use") || layer.Find("layers") ? Keys() : kToneKeys);
    // A tune has hundreds of notes, but few different ones.
    std::map<std::pair<float, std::optional<float>>, Signal> made;
    Signal signal;
    for (Stroke stroke : Strokes(layer)) {
      stroke.semitones += outer.semitones + FloatOr(layer, "transpose", 0.0f);
      // A length from the layer's own notes wins over the one handed down.
      if (!stroke.held_seconds) stroke.held_seconds = outer.held_seconds;
      // Start and gain are left out of the key because they are applied in mixing. Strokes that
      // share a key share one rendering, random noise included.
      const auto [entry, is_new] = made.try_emplace({stroke.semitones, stroke.held_seconds});
      if (is_new) entry->second = Source(layer, stroke);
      Mix(signal, entry->second, SamplesIn(SecondsOr(layer, "at", 0.0f) + stroke.start_seconds),
          stroke.gain * FloatOr(layer, "gain", 1.0f));
    }
    AddRoom(signal, layer);
    return signal;
  }

  Signal Source(const DataNode& layer, const Stroke& stroke) {
    // The used recipe reads its notes against its own tempo and chords. Its loop and loudness are
    // not applied, since only BakeSound reads those.
    if (const DataNode* name = layer.Find("use"))
      return Performer(recipe_.Use("sounds", *name), random_).Play(stroke);
    return layer.Find("layers") ? Group(layer, stroke) : MakeTone(layer, stroke, random_);
  }

  std::vector<Stroke> Strokes(const DataNode& layer) {
    std::vector<Stroke> strokes = layer.Find("notes") ? score_.Read(layer) : std::vector<Stroke>(1);
    if (const DataNode* repeat = layer.Find("repeat")) strokes = Repeated(strokes, *repeat);
    // Scattering comes after repeating, so a whole run of repeats is scattered as one.
    if (const DataNode* scatter = layer.Find("scatter")) strokes = Scattered(strokes, *scatter);
    return strokes;
  }

  static std::vector<Stroke> Repeated(std::vector<Stroke> strokes, const DataNode& repeat) {
    CheckKeys(repeat, {"count", "every", "transpose", "gain"});
    const size_t more = strokes.size() * (IntOr(repeat, "count", 2, 1, kMostCopies) - 1);
    // The list grows while it is read, so a copy is made from the copy before it and the changes
    // add up: with a count of 3, every 0.5 and a gain of 0.5, the starts are 0, 0.5 and 1 and the
    // gains 1, 0.5 and 0.25.
    for (size_t i = 0; i < more; ++i) {
      // Taken by value, because push_back may move the list.
      Stroke next = strokes[i];
      next.start_seconds += ReadSeconds(repeat["every"]);
      next.semitones += FloatOr(repeat, "transpose", 0.0f);
      next.gain *= FloatOr(repeat, "gain", 1.0f);
      strokes.push_back(next);
    }
    return strokes;
  }

  // One copy at random in each equal share of the time, which leaves no clumps and no long gaps.
  std::vector<Stroke> Scattered(const std::vector<Stroke>& strokes, const DataNode& scatter) {
    CheckKeys(scatter, {"count", "over", "transpose", "gain"});
    const int count = IntOr(scatter, "count", 10, 1, kMostCopies);
    std::vector<Stroke> copies;
    for (int i = 0; i < count; ++i) {
      // With 10 copies over 5 seconds, copy 3 falls between 1.5 and 2 seconds. Delay, shift and
      // gain are drawn once for a copy, so the notes of a chord stay together.
      const float delay = (i + random_.Float()) / count * ReadSeconds(scatter["over"]);
      const float shift = random_.Float(-1.0f, 1.0f) * FloatOr(scatter, "transpose", 0.0f);
      const float gain = Lerp(FloatOr(scatter, "gain", 1.0f), 1.0f, random_.Float());
      for (const Stroke& s : strokes) {
        copies.push_back({s.start_seconds + delay, s.semitones + shift, s.gain * gain, s.held_seconds});
      }
    }
    return copies;
  }

  Recipe recipe_;
  Score score_;
  RandomGenerator& random_;
};

}  // namespace

std::string BakeSound(const Recipe& recipe) {
  RandomGenerator random(recipe.Seed());
  Performer performer(recipe, random);
  Signal signal = performer.Play({});
  // Silence has to stop here, as SetLoudness would divide by zero.
  if (!(Peak(signal) > 0.0f)) recipe.Node().Fail("this sound is silent");
  // This lengthens the signal, so it must come before the end is folded or trimmed.
  RemoveRumble(signal);
  if (const size_t loop = SamplesIn(performer.LoopSeconds())) {
    FoldIntoLoop(signal, loop);
  } else {
    TrimTail(signal);
  }
  // Comes last, because folding and trimming can change the loudest stretch and the peak.
  SetLoudness(signal, FloatOr(recipe.Node(), "loudness", kDefaultDecibels));
  return EncodeWav(signal);
}

}  // namespace pipkin::bake
