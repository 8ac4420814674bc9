#pragma once

#include <string>
#include <vector>

#include "bake/models/model.h"
#include "platform/math/color.h"

namespace pipkin::bake {

struct ModelView {
  Int2 size{256, 256};
  // Where the camera stands: 0, 0 is in front (on +z); yaw goes toward +x and pitch up.
  float yaw = 30.0f;
  float pitch = 15.0f;
  // The model's lean in the picture, clockwise.
  float roll = 0.0f;
  // At 1 the model just fits.
  float zoom = 1.0f;
  // The point of the model's outline box that is in the middle of the picture; 0, 0 is its bottom left.
  Vec2 focus{0.5f, 0.5f};
  // Empty for the rest pose.
  std::string clip;
  // How far through the clip, 0 to 1.
  float phase = 0.0f;
  // Frame everything that the clip reaches, so that its moments can be compared.
  bool frame_whole_clip = false;
};

// Draws a model without a GPU: lit, smoothed and on a transparent ground. The top row comes first. Throws
// std::invalid_argument when the model lacks the clip.
std::vector<Color> DrawModel(const Model& model, const ModelView& view);

}  // namespace pipkin::bake
