#pragma once

#include <span>
#include <string>

// A 16-bit WAV file is a header followed by samples.
namespace pipkin {

// `sample_count` counts every channel's.
std::string WavHeader(int channels, int rate, size_t sample_count);
// Clipped to the range from -1 to 1.
std::string WavSamples(std::span<const float> samples);

}  // namespace pipkin
