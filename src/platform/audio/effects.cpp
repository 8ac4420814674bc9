/*
 * Turns EffectSettings into processors that rewrite blocks of stereo frames in place. Most effects
 * are small callables that map one frame to the next and keep their own delay lines, phases or
 * filter states; EachFrame wraps them as a SoundEffect. Pitch shifting works on whole blocks
 * instead, because its library returns sound in bursts. State carries over between calls, so one
 * effect must serve one continuous stream.
 */
#include "platform/audio/effects.h"

#include <soundtouch/SoundTouch.h>

#include "platform/audio/audio.h"
#include "platform/audio/mixer.h"

namespace pipkin {
namespace {

// At least one frame, since a DelayLine of none would have nothing to read.
int FramesIn(float seconds) { return std::max(1, RoundToInt(seconds * Audio::kRate)); }

// A tail that dies away would otherwise end in numbers so small that the processor crawls over them.
Vec2 Flushed(Vec2 frame) { return PeakOf(frame) < 1e-12f ? Vec2(0.0f) : frame; }

// A ring in which next_ marks the oldest frame, the one that Push overwrites. Calling Oldest
// before Push therefore delays by the full length; after Push, Ago(1) is the frame just pushed.
class DelayLine {
 public:
  explicit DelayLine(int frames) : frames_(frames, Vec2(0.0f)) {}

  Vec2 Oldest() const { return frames_[next_]; }
  // From 1 for the newest up to the line's length.
  Vec2 Ago(int frames) const { return frames_[(next_ + frames_.size() - frames) % frames_.size()]; }
  void Push(Vec2 frame) {
    frames_[next_] = Flushed(frame);
    if (++next_ == frames_.size()) next_ = 0;
  }

 private:
  std::vector<Vec2> frames_;
  size_t next_ = 0;
};

class Oscillator {
 public:
  explicit Oscillator(float hertz) : step_(hertz / Audio::kRate) {}

  float Next() {
    phase_ = Wrap(phase_ + step_, 1.0f);
    return std::sin(2.0f * kPi * phase_);
  }

 private:
  float step_;
  float phase_ = 0.0f;
};

// An effect that turns each frame into one frame.
template <class Step>
std::unique_ptr<SoundEffect> EachFrame(Step step) {
  struct Effect : SoundEffect {
    explicit Effect(Step made) : step(std::move(made)) {}
    void Process(std::span<Vec2> frames) override {
      for (Vec2& frame : frames) frame = step(frame);
    }
    Step step;
  };
  return std::make_unique<Effect>(std::move(step));
}

class PitchShift : public SoundEffect {
 public:
  explicit PitchShift(float ratio) {
    shifter_.setSampleRate(Audio::kRate);
    shifter_.setChannels(2);
    shifter_.setPitch(ratio);
    // Short pieces suit speech.
    shifter_.setSetting(SETTING_SEQUENCE_MS, 40);
    shifter_.setSetting(SETTING_SEEKWINDOW_MS, 15);
    shifter_.setSetting(SETTING_OVERLAP_MS, 8);
    reserve_ = shifter_.getSetting(SETTING_NOMINAL_OUTPUT_SEQUENCE) + 2 * kLongestBlock;
  }

  void Process(std::span<Vec2> frames) override {
    shifter_.putSamples(&frames[0].x, frames.size());
    // The shifter delivers in bursts; a reserve bridges the gaps between them.
    flowing_ = shifter_.numSamples() >= (flowing_ ? frames.size() : reserve_);
    if (flowing_) {
      shifter_.receiveSamples(&frames[0].x, frames.size());
    } else {
      std::ranges::fill(frames, Vec2(0.0f));
    }
  }

 private:
  soundtouch::SoundTouch shifter_;
  size_t reserve_;
  bool flowing_ = false;
};

// Damped echoes side by side, then smeared by all-pass stages.
class Reverb {
 public:
  Reverb(float seconds, float wet) : wet_(wet) {
    // The lengths are all prime, so the echoes of different lines seldom fall together and ring as
    // one note.
    for (const int frames : {1201, 1327, 1433, 1549, 1667, 1787, 1907, 2039}) {
      // Falls by 60 dB in `seconds`.
      const float feedback = std::pow(0.001f, frames / (seconds * Audio::kRate));
      combs_.push_back({DelayLine(frames), feedback, std::sqrt(1.0f - feedback * feedback)});
    }
    for (const int frames : {593, 421, 307, 199}) smears_.emplace_back(frames);
  }

  Vec2 operator()(Vec2 dry) {
    constexpr float kBrightness = 0.7f;
    constexpr float kSmear = 0.5f;
    Vec2 room(0.0f);
    Vec2 sides(1.0f);
    for (Comb& comb : combs_) {
      // Blending with the previous value is a gentle low-pass inside the loop, so high notes die
      // away sooner than low ones.
      comb.damped = Flushed(Lerp(comb.damped, comb.line.Oldest(), kBrightness));
      comb.line.Push(dry * comb.intake + comb.damped * comb.feedback);
      room += comb.damped * sides;
      sides.y = -sides.y;  // Makes the ears differ, which is heard as width.
    }
    for (DelayLine& line : smears_) {
      const Vec2 delayed = line.Oldest();
      const Vec2 fed = room + delayed * kSmear;
      line.Push(fed);
      // Feeding forward with the opposite sign to the feedback makes the stage all-pass: it
      // spreads echoes in time without colouring the tone.
      room = delayed - fed * kSmear;
    }
    // The eight lines are largely unrelated, so their sum grows by about the square root of eight.
    // The dry sound stays at full level.
    return dry + room * (wet_ / std::sqrt(static_cast<float>(combs_.size())));
  }

 private:
  struct Comb {
    DelayLine line;
    float feedback;
    float intake;  // Keeps a long room as loud as a short one.
    Vec2 damped{0.0f};
  };

  std::vector<Comb> combs_;
  std::vector<DelayLine> smears_;
  float wet_;
};

auto Echo(const EffectSettings& s) {
  return [s, line = DelayLine(FramesIn(s.amount))](Vec2 dry) mutable {
    const Vec2 repeat = line.Oldest();
    // The repeat goes back in, so feedback must stay below 1 to die away. With feedback 0.4 and
    // wet 0.5 the repeats are heard at 0.5, 0.2 and 0.08.
    line.Push(dry + repeat * s.feedback);
    return dry + repeat * s.wet;
  };
}

auto Distortion(const EffectSettings& s) {
  // Sound of this level comes out as loud as it went in.
  constexpr float kSpeechLevel = 0.3f;
  // With amount 6 the level is 0.3 / tanh(1.8), about 0.317. An input of 0.3 comes out as 0.3,
  // while a full-scale one is squashed to about 0.317.
  return [s, level = kSpeechLevel / std::tanh(kSpeechLevel * s.amount)](Vec2 dry) {
    return Lerp(dry, glm::tanh(dry * s.amount) * level, s.wet);
  };
}

auto Ring(const EffectSettings& s) {
  return [s, tone = Oscillator(s.amount)](Vec2 dry) mutable { return Lerp(dry, dry * tone.Next(), s.wet); };
}

auto Vibrato(const EffectSettings& s) {
  const int reach = FramesIn(s.depth);
  // The two spare frames cover the furthest read. A depth of 0.003 s gives a reach of 132, so
  // `ago` runs from 1 to 133 and its neighbour is at most 134, the line's length.
  return [s, reach, sway = Oscillator(s.amount), line = DelayLine(reach + 2)](Vec2 dry) mutable {
    line.Push(dry);
    const float ago = 1.0f + reach * 0.5f * (1.0f + sway.Next());
    const int whole = static_cast<int>(ago);
    return Lerp(dry, Lerp(line.Ago(whole), line.Ago(whole + 1), ago - whole), s.wet);
  };
}

// A state-variable filter with a flat pass band, falling by 12 dB an octave.
auto LowPass(const EffectSettings& s) {
  // The tangent makes the cutoff land on the requested frequency despite the sampling. The amount
  // must stay below half of kRate, where the tangent has its pole.
  const float g = std::tan(kPi * s.amount / Audio::kRate);
  // The square root of two is the damping that keeps the pass band flat. Dividing by this sum
  // solves the filter's feedback within the same frame, without a frame of delay.
  const float scale = 1.0f / (1.0f + g * (g + std::sqrt(2.0f)));
  return [s, g, scale, band_state = Vec2(0.0f), low_state = Vec2(0.0f)](Vec2 dry) mutable {
    const Vec2 band = (band_state + (dry - low_state) * g) * scale;
    const Vec2 low = low_state + band * g;
    band_state = Flushed(band * 2.0f - band_state);
    low_state = Flushed(low * 2.0f - low_state);
    return Lerp(dry, low, s.wet);
  };
}

// Measures each frame as it enters the delay line and has 64 calls to lower the gain before that
// frame comes out. A peak of 1.94 sets the target to 0.5, so the gain falls by about 0.0078 a
// frame.
class Limiter {
 public:
  Vec2 operator()(Vec2 frame) {
    const float peak = PeakOf(frame);
    if (peak > kCeiling && kCeiling / peak < target_) {
      target_ = kCeiling / peak;
      // Keeps the steeper of two overlapping falls, so that a later, milder peak cannot slow the
      // one under way.
      fall_ = std::max(fall_, (gain_ - target_) / kLookAhead);
    }
    // Peaks that still come near the ceiling renew the hold, so the gain does not rise and fall
    // within each cycle. The hold also has to outlast the look-ahead, or recovery would begin
    // before the peak left the line.
    if (peak * target_ > kCeiling * kNearCeiling) hold_ = kHold;
    if (hold_ > 0) {
      --hold_;
    } else {
      target_ = std::min(1.0f, target_ + kRecovery);
    }
    // Moves down by steps but follows a rising target at once; the slow recovery, a quarter of a
    // second from 0.5 to 1, smooths the way up.
    gain_ = std::max(target_, gain_ - fall_);
    if (gain_ == target_) fall_ = 0.0f;
    const Vec2 delayed = line_.Oldest();
    line_.Push(frame);
    return delayed * gain_;
  }

 private:
  static constexpr float kCeiling = 0.97f;
  static constexpr float kNearCeiling = 0.98f;
  static constexpr int kLookAhead = 64;
  static constexpr int kHold = Audio::kRate / 40;  // Outlasts a cycle of the lowest notes.
  static constexpr float kRecovery = 2.0f / Audio::kRate;

  DelayLine line_{kLookAhead};
  float gain_ = 1.0f;
  float target_ = 1.0f;
  float fall_ = 0.0f;
  int hold_ = 0;
};

}  // namespace

std::unique_ptr<SoundEffect> SoundEffect::Make(const EffectSettings& settings) {
  using enum EffectSettings::Type;
  switch (settings.type) {
    case Pitch:
      return std::make_unique<PitchShift>(settings.amount);
    case Echo:
      // The qualifier is needed because `using enum` makes the bare name mean the enumerator.
      return EachFrame(pipkin::Echo(settings));
    case Reverb:
      return EachFrame(pipkin::Reverb(settings.amount, settings.wet));
    case Distortion:
      return EachFrame(pipkin::Distortion(settings));
    case Ring:
      return EachFrame(pipkin::Ring(settings));
    case Vibrato:
      return EachFrame(pipkin::Vibrato(settings));
    case LowPass:
      return EachFrame(pipkin::LowPass(settings));
  }
  return nullptr;
}

std::unique_ptr<SoundEffect> MakeLimiter() { return EachFrame(Limiter()); }

}  // namespace pipkin
