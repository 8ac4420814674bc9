// What every shader can know of the camera and the scene's light. Lights and colours are linear.
#ifndef FRAME_GLSL
#define FRAME_GLSL

// Declares what goes from the vertex stage to the fragment stage. The software renderer fetches a uniform anew for
// every pixel, at four times the cost of a `flat PASSED` value, so what covers much of the screen passes them all.
#ifdef VERTEX
#define PASSED out
#else
#define PASSED in
#endif

const int kLamps = 4;
const vec3 kUp = vec3(0.0, 1.0, 0.0);

layout(std140, binding = 0) uniform Frame {
  mat4 world_to_clip;
  mat4 world_to_shadow;
  vec3 camera_position;
  float time;
  vec3 camera_right;
  float half_view_width;  // One metre ahead.
  vec3 camera_up;
  float half_view_height;
  vec3 camera_forward;
  float shadow_distance;
  vec3 to_sun;
  float shadow_strength;
  vec3 sun_light;
  float shadow_texel;  // Metres.
  vec3 sky_light;
  float fog_start;
  vec3 ground_light;
  float fog_rate;
  vec4 fog_color;
  vec2 bend;
  vec2 pixel_size;           // As a share of the target.
  vec4 lamp_places[kLamps];  // w is 1 over the range.
  vec4 lamp_lights[kLamps];
} frame;

// Both follow the sRGB curve to within a step of 255 or two, at a fraction of the cost of pow.
vec3 ToLinear(vec3 shown) { return shown * (shown * (shown * 0.305306 + 0.682171) + 0.012523); }
vec3 ToDisplay(vec3 light) {
  light = clamp(light, 0.0, 1.0);
  return min(light * 12.92, 1.13005 * sqrt(max(light - 0.00228, 0.00085)) - 0.13448 * light + 0.005719);
}

// For gl_Position. Light and shadow are worked out in the straight world, and only the picture bends.
vec4 ToClip(vec3 world) {
  float ahead = max(world.z - frame.camera_position.z, 0.0);
  world.xy += frame.bend * (ahead * ahead);
  return frame.world_to_clip * vec4(world, 1.0);
}

float DepthOf(vec3 world) { return dot(world - frame.camera_position, frame.camera_forward); }

// Up to 0 in clear air, from 1 where only fog is seen.
float FogDepth(vec3 world) { return (DepthOf(world) - frame.fog_start) * frame.fog_rate; }

vec3 Fogged(vec3 light, vec3 fog_color, float fog_depth) {
  float fog = clamp(fog_depth, 0.0, 1.0);
  return ToDisplay(mix(light, fog_color, fog * fog));
}

// The last step of shading: from linear light to what the target stores.
vec3 Finish(vec3 light, vec3 world) { return Fogged(light, frame.fog_color.rgb, FogDepth(world)); }

#endif
