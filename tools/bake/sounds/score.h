#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "bake/recipe.h"

namespace pipkin::bake {

// Pitches are counted in semitones from this A.
inline constexpr float kConcertPitch = 440.0f;
inline float PitchRatio(float semitones) { return std::exp2(semitones / 12.0f); }

// "C5", "F#3" or "Bb4". Nothing for any other text.
std::optional<int> NotePitch(std::string_view name);

// A time from the recipe, which must be 0 to two minutes.
float ReadSeconds(const DataNode& value);
float SecondsOr(const DataNode& map, std::string_view key, float fallback);

// One playing of a layer.
struct Stroke {
  double start_seconds = 0.0;
  float semitones = 0.0f;
  float gain = 1.0f;
  // When set, it replaces the length of the tones played.
  std::optional<float> held_seconds;
};

// The tempo, bars and chords of a recipe, against which its layers' notes are read.
class Score {
 public:
  explicit Score(const DataNode& sound);

  // Of all the chords; 0 without any.
  double Seconds() const { return chords_.size() * bar_beats_ * beat_seconds_; }

  // The `notes` of a layer. Under chords they go round until the tune ends.
  std::vector<Stroke> Read(const DataNode& layer) const;

 private:
  struct Chord {
    // Semitones above C.
    int root;
    bool minor;
  };

  std::vector<std::string> Steps(const DataNode& notes, double step_beats) const;
  int Pitch(const DataNode& layer, const std::string& name, double beat) const;
  double SecondsAt(double beat) const;

  double beat_seconds_;
  int bar_beats_;
  float swing_;
  std::vector<Chord> chords_;
};

}  // namespace pipkin::bake
