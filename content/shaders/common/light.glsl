// The game's soft, toy-like light, for either stage. Normals are of length 1. To light pixels, surface.glsl is quicker.
#include "common/frame.glsl"

const float kSunShare = 0.72;  // With the usual ambient light, white in full sun just reaches white.
const float kWrap = 0.25;      // How far light reaches round a form.
const float kRim = 0.3;

// Where to look in the shadow map, and in w how much shadows count there: none up to 0, fully from 1.
vec4 ShadowProbe(vec3 world, vec3 normal) {
  const float kFadeRate = 6.0;  // Shadows fade over the last sixth of their distance.
  // The map holds the far sides of things. Looking a little deeper narrows the gap where they stand.
  vec3 probe = world + (normal * 1.2 - frame.to_sun) * frame.shadow_texel;
  return vec4((frame.world_to_shadow * vec4(probe, 1.0)).xyz,
              (1.0 - DepthOf(world) / frame.shadow_distance) * kFadeRate);
}

#ifdef SHADOWED
uniform highp sampler2DShadow shadow_map;

float Unshadowed(vec4 probe, float strength) {
  const vec3 kBlur = vec3(0.6, 0.3, 0.0) / 1024.0;
  float lit = 0.5 * (texture(shadow_map, probe.xyz + kBlur) + texture(shadow_map, probe.xyz - kBlur));
  return mix(1.0, lit, strength * clamp(probe.w, 0.0, 1.0));
}
#else
float Unshadowed(vec4 probe, float strength) { return 1.0; }
#endif

// 1 in the sun, less in shadow.
float Sunlit(vec3 world, vec3 normal) { return Unshadowed(ShadowProbe(world, normal), frame.shadow_strength); }

// How much of the light of a lamp at `place`, as frame.lamp_places has it, falls on a surface.
float LampShare(vec4 place, vec3 world, vec3 normal) {
  vec3 to_lamp = (place.xyz - world) * place.w;
  float far = dot(to_lamp, to_lamp);
  float reach = max(1.0 - far, 0.0);
  return reach * reach * (dot(normal, to_lamp) * inversesqrt(far + 1e-4) * 0.5 + 0.5);
}

vec3 LampsLight(vec3 world, vec3 normal) {
  vec3 light = vec3(0.0);
#ifdef LAMPS
  for (int i = 0; i < kLamps; ++i) light += frame.lamp_lights[i].rgb * LampShare(frame.lamp_places[i], world, normal);
#endif
  return light;
}

vec3 AmbientLight(vec3 normal) { return mix(frame.ground_light, frame.sky_light, normal.y * 0.5 + 0.5); }

// 1 facing the sun, 0 where its light ends and less beyond.
float SunFacing(vec3 normal) { return (dot(normal, frame.to_sun) + kWrap) / (1.0 + kWrap); }

float Eased(float share) { return smoothstep(0.0, 1.0, share); }

// All the light that falls on a surface; multiply it by the surface's colour.
vec3 LightOn(vec3 world, vec3 normal, float sunlit) {
  return AmbientLight(normal) + frame.sun_light * (kSunShare * Eased(SunFacing(normal)) * sunlit) +
         LampsLight(world, normal);
}

// A glow of the sky along the outline of a form. Level ground gets none, or the distance would turn pale.
vec3 RimColor(vec3 normal) { return frame.sky_light * (kRim * (1.0 - normal.y * normal.y)); }

float RimShare(float eye_facing) {
  float edge = 1.0 - abs(eye_facing);
  return edge * edge * edge;
}

vec3 RimLight(vec3 normal, vec3 to_eye) { return RimColor(normal) * RimShare(dot(normal, to_eye)); }

// A highlight that narrows as `tightness` grows, from about 10 to 500.
float Glint(vec3 normal, vec3 to_eye, vec3 to_light, float tightness) {
  float off = 1.0 - dot(normal, normalize(to_eye + to_light));
  float glint = max(1.0 - off * tightness * 0.5, 0.0);
  return glint * glint;
}
