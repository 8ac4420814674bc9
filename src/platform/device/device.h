#pragma once

#include <string>

#include "platform/math/vector.h"

// The machine that the game runs on. Microphone:: has the one permission that the game asks for.
namespace pipkin::Device {

enum class Graphics { OpenGlEs, Vulkan };

struct Description {
  Graphics graphics = Graphics::OpenGlEs;
  // Ten times the shader model. 45 is the first with compute kernels.
  int shader_level = 45;
  int storage_buffers_per_kernel = 0;
  int threads_per_group = 0;
  // The pixels lost to notches and system bars: left and bottom, right and top.
  Vec2 unsafe_low{0.0f};
  Vec2 unsafe_high{0.0f};
};
const Description& Describe();

// Where preferences, saved games and screenshots go. It exists, and has no slash at its end.
const std::string& DataFolder();
bool Headless();

// Ends the run when this frame is over.
void Quit();
bool QuitWanted();

// The game stands still while its window is out of sight. Components hear of it through OnAppPause.
bool Minimised();

// For tests.
void Pretend(const Description& description);
void PretendMinimised(bool minimised);

}  // namespace pipkin::Device
