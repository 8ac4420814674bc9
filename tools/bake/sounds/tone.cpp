/*
 * Makes a single tone from the keys of a layer. MakeTone fixes the length first, since glides,
 * vowels, filter sweeps and swells are all spread over the whole buffer. An oscillator then fills
 * it, and the vowel, the filters and the envelope reshape it in turn. Bringing the peak to 1 at
 * the end means that levels inside a tone matter only relative to one another, and that loudness
 * is left to the gains used in mixing.
 */
#include "bake/sounds/tone.h"

namespace pipkin::bake {

// Layers that make a tone are checked against this list, so a key newly read below has to be added
// here too.
const Keys kToneKeys = {"wave",  "partials", "pitch",   "fm",       "vibrato",  "breath",
                        "vowel", "throat",   "length",  "attack",   "decay",    "release",
                        "swell", "tremolo",  "lowpass", "bandpass", "highpass", "resonance"};

namespace {

constexpr float kTurn = 2.0f * kPi;
constexpr float kSampleSeconds = 1.0f / kSampleRate;
// Filters and pitch are set once in this many samples.
constexpr size_t kControlSamples = 16;

// What a sound that falls 40 dB in `seconds` is multiplied by at each sample.
float DecayFactor(float seconds) { return seconds > 0.0f ? std::pow(0.01f, kSampleSeconds / seconds) : 1.0f; }

// Stops short of the denormal numbers, which are very slow.
float Decayed(float level, float factor) { return level > 1e-6f ? level * factor : 0.0f; }

// Whole turns are dropped in double precision, so that a long tone does not lose accuracy when its
// phase becomes a float.
float Sine(double turns) { return std::sin(kTurn * static_cast<float>(turns - static_cast<int64_t>(turns))); }

// Values spread evenly over the length of a tone.
template <class T>
struct Course {
  // Must not be empty, as At counts back from the size; ReadCourse sees to that.
  std::vector<T> values;

  // With three values, a progress of 0.75 gives place 1.5, which lies between the second and the
  // third. A single value holds throughout.
  T At(float progress) const {
    const float place = Clamp01(progress) * (values.size() - 1);
    const size_t index = static_cast<size_t>(place);
    return Lerp(values[index], values[std::min(index + 1, values.size() - 1)], Smooth01(place - index));
  }
};

template <class Read>
auto ReadCourse(const DataNode& value, const Read& read) {
  Course<decltype(read(value))> course;
  for (const DataNode& item : OneOrMany(value)) course.values.push_back(read(item));
  if (course.values.empty()) value.Fail("expected at least one value");
  return course;
}

// Frequencies glide in octaves, as the ear hears them.
float ReadOctaves(const DataNode& value) {
  // A note name is tried first, then a number in hertz. Both end as octaves: A4 and 440 give
  // log2(440) = 8.78.
  const std::optional<int> note = NotePitch(value.Text());
  const float hertz = note ? kConcertPitch * PitchRatio(*note) : value.Float();
  if (!(hertz >= 1.0f && hertz < kSampleRate / 2)) value.Fail("a frequency must be 1 to 22000");
  return std::log2(hertz);
}

// The three resonances of a grown person's mouth, in hertz.
Vec3 ReadVowel(const DataNode& value) {
  // The rows are in the order of the letters passed to Choice below, and the two must change
  // together.
  const Vec3 formants[] = {{800, 1250, 2700}, {520, 1900, 2600}, {300, 2300, 3000},
                           {480, 850, 2600},  {320, 750, 2400},  {250, 1100, 2200}};
  return formants[Choice(value, {"a", "e", "i", "o", "u", "m"})];
}

class Oscillator {
 public:
  explicit Oscillator(const DataNode& layer) {
    if (const DataNode* wave = layer.Find("wave")) {
      // The position in the list is cast straight to Wave, so the names must keep the order of the
      // enum.
      wave_ = Wave(Choice(*wave, {"sine", "triangle", "saw", "square", "noise"}));
    }
    if (const DataNode* partials = layer.Find("partials")) {
      for (const DataNode& partial : partials->Items()) partials_.push_back(ReadPartial(partial));
    }
    if (const DataNode* fm = layer.Find("fm")) modulator_ = ReadPartial(*fm);
    breath_ = FloatOr(layer, "breath", 0.0f);
  }

  // `step` is the frequency in turns per sample.
  float Next(float step, RandomGenerator& random) {
    // Noise has no phase, so partials, fm and breath have no effect on it.
    if (wave_ == Wave::Noise) return random.Float(-1.0f, 1.0f);
    phase_ += step;
    // The modulator pushes the phase to and fro. Its level is in radians, and the division turns
    // it into turns. As that level decays, the tone grows plainer.
    const double phase = phase_ + modulator_.Next(phase_, step) / kTurn;
    // Partials replace the wave rather than add to it.
    float sample = partials_.empty() ? Shape(phase - std::floor(phase), step) : 0.0f;
    for (Partial& partial : partials_) sample += partial.Next(phase, step);
    return breath_ > 0.0f ? sample + breath_ * random.Float(-1.0f, 1.0f) : sample;
  }

 private:
  enum class Wave { Sine, Triangle, Saw, Square, Noise };

  struct Partial {
    float ratio = 1.0f;
    // At 0 the modulator does nothing, which is how a layer without `fm` is left unmodulated.
    float level = 0.0f;
    float decay = 1.0f;

    float Next(double phase, float step) {
      level = Decayed(level, decay);
      // A partial at or above half the sample rate is left out, as it would fold back to a wrong
      // pitch. At 5000 Hz a ratio of 5 gives 0.567 turns per sample and is silent.
      return level > 0.0f && step * ratio < 0.5f ? level * Sine(phase * ratio) : 0.0f;
    }
  };

  static Partial ReadPartial(const DataNode& value) {
    const Vec3 numbers = value.Vector3();
    return {numbers.x, numbers.y, DecayFactor(numbers.z)};
  }

  // Its jump is rounded over two samples, or high notes would alias.
  static float Saw(float phase, float step) {
    // Each term acts within one sample of the jump, on its own side. At phase 0 `after` is 1, so
    // the result is -1 + 1 = 0, midway through the jump.
    const float after = std::max(1.0f - phase / step, 0.0f),
                before = std::max(1.0f - (1.0f - phase) / step, 0.0f);
    return 2.0f * phase - 1.0f + after * after - before * before;
  }

  float Shape(float phase, float step) const {
    if (wave_ == Wave::Triangle) return 4.0f * std::abs(phase - 0.5f) - 1.0f;
    if (wave_ == Wave::Saw) return Saw(phase, step);
    // Two saws half a turn apart: their slopes cancel and leave -1 in the first half and 1 in the
    // second, with both edges rounded.
    if (wave_ == Wave::Square) return Saw(phase, step) - Saw(Wrap(phase + 0.5f, 1.0f), step);
    return Sine(phase);
  }

  Wave wave_ = Wave::Sine;
  std::vector<Partial> partials_;
  Partial modulator_;
  float breath_;
  // Counted in turns and not wrapped, because a partial with a ratio such as 1.5 would jump if the
  // phase went back to 0.
  double phase_ = 0.0;
};

float Progress(size_t sample, const Signal& tone) { return static_cast<float>(sample) / tone.size(); }

void Oscillate(Signal& tone, const DataNode& layer, float semitones, RandomGenerator& random) {
  const DataNode* pitch = layer.Find("pitch");
  // Without a `pitch` the tone starts from concert A, so the stroke's semitones alone decide the
  // note.
  const auto octaves = pitch ? ReadCourse(*pitch, ReadOctaves) : Course<float>{{std::log2(kConcertPitch)}};
  const Vec2 vibrato = Vector2Or(layer, "vibrato", Vec2());
  Oscillator oscillator(layer);
  float step = 0.0f;
  for (size_t i = 0; i < tone.size(); ++i) {
    if (i % kControlSamples == 0) {
      // Vibrato is a rate in hertz and a depth in semitones.
      const float bend = semitones + vibrato.y * Sine(i * kSampleSeconds * vibrato.x);
      // Hertz times seconds per sample gives turns per sample: 440 / 44100 is about 0.01. The
      // phase runs on across the change, so a glide does not click.
      step = std::exp2(octaves.At(Progress(i, tone))) * PitchRatio(bend) * kSampleSeconds;
    }
    tone[i] = oscillator.Next(step, random);
  }
}

void Pronounce(Signal& tone, const Course<Vec3>& vowels, float throat) {
  // Wide resonances: a small creature's overtones lie far apart, and would slip between narrow ones.
  const Vec3 resonances{4.0f, 6.0f, 7.0f}, gains{1.0f, 0.8f, 0.35f};
  Filter formants[3];
  for (size_t i = 0; i < tone.size(); ++i) {
    float sum = 0.0f;
    for (int f = 0; f < 3; ++f) {
      // `throat` scales the resonances together: at 2, one at 800 Hz moves to 1600, as in a
      // smaller mouth.
      if (i % kControlSamples == 0) formants[f].Tune(vowels.At(Progress(i, tone))[f] * throat, resonances[f]);
      sum += formants[f](tone[i]) * gains[f];
    }
    // Written only once the three filters have read the original sample, since they work side by
    // side.
    tone[i] = sum;
  }
}

// The filter is taken by value, so changes to its state stay within this sweep.
void Sweep(Signal& tone, Filter filter, const Course<float>& octaves, float ratio, float resonance) {
  for (size_t i = 0; i < tone.size(); ++i) {
    if (i % kControlSamples == 0) filter.Tune(std::exp2(octaves.At(Progress(i, tone))) * ratio, resonance);
    tone[i] = filter(tone[i]);
  }
}

// Attack and release are quarter sines, so noise that overlaps itself by their length keeps its power.
void Envelop(Signal& tone, const DataNode& layer, size_t release) {
  const size_t attack = SamplesIn(SecondsOr(layer, "attack", 0.003f));
  const float decay = DecayFactor(SecondsOr(layer, "decay", 0.0f));
  const Vec2 tremolo = Vector2Or(layer, "tremolo", Vec2());
  const DataNode* swell = layer.Find("swell");
  const auto levels = swell ? ReadCourse(*swell, std::mem_fn(&DataNode::Float)) : Course<float>{{1.0f}};
  float level = 1.0f;
  for (size_t i = 0; i < tone.size(); ++i) {
    const size_t left = tone.size() - 1 - i;
    // Decay begins only when the attack is over, so a slow attack still reaches full level.
    if (i >= attack) level = Decayed(level, decay);
    tone[i] *= i < attack ? Sine(0.25 * i / attack) : level;
    // `left` is 0 at the last sample, so a tone with a release ends on zero.
    if (left < release) tone[i] *= Sine(0.25 * left / release);
    if (swell) tone[i] *= levels.At(Progress(i, tone));
    // The depth is the share taken away at the lowest point: 0.3 moves the gain between 1 and 0.7.
    if (tremolo.y > 0.0f) tone[i] *= 1.0f - tremolo.y * (0.5f - 0.5f * Sine(i * kSampleSeconds * tremolo.x));
  }
}

}  // namespace

Signal MakeTone(const DataNode& layer, const Stroke& stroke, RandomGenerator& random) {
  // Without a `length` the tone lasts as long as its decay, by when it has fallen 40 dB.
  const float written = SecondsOr(layer, "length", SecondsOr(layer, "decay", 0.2f));
  const size_t release = SamplesIn(SecondsOr(layer, "release", 0.02f));
  // The release is added after the held time, so a note fades beneath the start of the next one.
  Signal tone(SamplesIn(stroke.held_seconds.value_or(written)) + release);
  Oscillate(tone, layer, stroke.semitones, random);
  if (const DataNode* vowel = layer.Find("vowel")) {
    Pronounce(tone, ReadCourse(*vowel, ReadVowel), FloatOr(layer, "throat", 1.0f));
  }
  using enum Filter::Pass;
  for (const auto& [key, pass] : {std::pair{"lowpass", Low}, {"bandpass", Band}, {"highpass", High}}) {
    const DataNode* cutoff = layer.Find(key);
    if (!cutoff) continue;
    // Cutoffs move with the note, so it keeps its character at other pitches: 12 semitones up
    // doubles them.
    Sweep(tone, Filter(pass), ReadCourse(*cutoff, ReadOctaves), PitchRatio(stroke.semitones),
          FloatOr(layer, "resonance", Filter::kFlat));
  }
  Envelop(tone, layer, release);
  // A silent tone is left as it is, as there is no peak to divide by.
  if (const float peak = Peak(tone); peak > 0.0f) Amplify(tone, 1.0f / peak);
  return tone;
}

}  // namespace pipkin::bake
