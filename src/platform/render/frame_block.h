/*
 * Lays out the per-frame camera, light, shadow and fog values in the order in which the shaders'
 * uniform block reads them.
 */
#pragma once

#include "platform/render/lights.h"

namespace pipkin {

// The uniform block of shaders/common/frame.glsl, which says what each member holds.
struct FrameBlock {
  Mat4 world_to_clip;
  Mat4 world_to_shadow;
  // Uniform blocks align a vec3 to 16 bytes, so a float follows each Vec3 here to fill the gap.
  Vec3 camera_position;
  float time = 0.0f;
  Vec3 camera_right;
  float half_view_width = 0.0f;
  Vec3 camera_up;
  float half_view_height = 0.0f;
  Vec3 camera_forward;
  float shadow_distance = 0.0f;
  Vec3 to_sun = kUp;
  float shadow_strength = 0.0f;
  Vec3 sun_light;
  float shadow_texel = 0.0f;
  Vec3 sky_light;
  float fog_start = 0.0f;
  Vec3 ground_light;
  float fog_rate = 0.0f;
  Vec4 fog_color;
  Vec2 bend;
  Vec2 pixel_size;
  Vec4 lamp_places[PointLight::kMostInView];
  Vec4 lamp_lights[PointLight::kMostInView];
};

}  // namespace pipkin
