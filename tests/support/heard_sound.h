#pragma once

#include <vector>

namespace pipkin {

// A stretch of the final mix, in mono at Audio::kRate.
struct HeardSound {
  float Seconds() const;
  HeardSound Between(float from_seconds, float to_seconds) const;

  // Root mean square. Silence is 0, and speech about 0.1.
  float Loudness() const;
  float Peak() const;
  // How much of it, judged in fiftieths of a second, is louder than that.
  float SecondsLouderThan(float loudness = 0.01f) const;
  // In hertz, from 50 to 1500, of its loudest moment. 0 for silence.
  float Pitch() const;

  std::vector<float> samples;
};

// Something like a spoken phrase, at Audio::kRate: four vowels a second on one note.
std::vector<float> Babble(float seconds, float pitch);

}  // namespace pipkin
