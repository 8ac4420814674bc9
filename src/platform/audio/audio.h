#pragma once

#include <array>
#include <span>

#include "platform/scene/event.h"

// The final mix: all that the player hears.
namespace pipkin::Audio {

inline constexpr int kRate = 44100;
inline constexpr int kBands = 64;

// 0 to 1. It survives scene loads.
float Volume();
void SetVolume(float volume);

// The newest moment of the left channel, in bands of equal width from 0 Hz to half of kRate. A full-scale
// tone reads about 1.
std::array<float, kBands> Spectrum();

// Raised at the end of each frame with what was mixed since the last, left and right interleaved.
Event<std::span<const float>>& Mixed();

// Holds every sound where it is, as while the application is paused.
void SetPaused(bool paused);

}  // namespace pipkin::Audio
