// The game's soft, toy-like light, for either stage. Normals are of length 1.
#include "common/frame.glsl"

const float kSunShare = 0.72;  // With the usual ambient light, white in full sun just reaches white.
const float kWrap = 0.25;      // How far light reaches round a form.
const float kRim = 0.3;

#ifdef SHADOWED
uniform highp sampler2DShadow shadow_map;

// 1 in the sun, less in shadow.
float Sunlit(vec3 world, vec3 normal) {
  const float kBlur = 0.6 / 1024.0;
  const float kFadeRate = 6.0;  // Shadows fade over the last sixth of their distance.
  // The map holds the far sides of things. Looking a little deeper narrows the gap where they stand.
  vec3 probe = world + (normal * 1.2 - frame.to_sun) * frame.shadow_texel;
  vec3 at = (frame.world_to_shadow * vec4(probe, 1.0)).xyz;
  float lit = 0.5 * (texture(shadow_map, at + vec3(kBlur, kBlur * 0.5, 0.0)) +
                     texture(shadow_map, at - vec3(kBlur, kBlur * 0.5, 0.0)));
  float near = clamp((1.0 - DepthOf(world) / frame.shadow_distance) * kFadeRate, 0.0, 1.0);
  return mix(1.0, lit, frame.shadow_strength * near);
}
#else
float Sunlit(vec3 world, vec3 normal) { return 1.0; }
#endif

vec3 LampLight(int lamp, vec3 world, vec3 normal) {
  vec3 to_lamp = (frame.lamp_places[lamp].xyz - world) * frame.lamp_places[lamp].w;
  float far = dot(to_lamp, to_lamp);
  float reach = max(1.0 - far, 0.0);
  float facing = dot(normal, to_lamp) * inversesqrt(far + 1e-4) * 0.5 + 0.5;
  return frame.lamp_lights[lamp].rgb * (reach * reach * facing);
}

// All the light that falls on a surface; multiply it by the surface's colour.
vec3 LightOn(vec3 world, vec3 normal, float sunlit) {
  float facing = clamp((dot(normal, frame.to_sun) + kWrap) / (1.0 + kWrap), 0.0, 1.0);
  facing *= facing * (3.0 - 2.0 * facing);
  vec3 light = mix(frame.ground_light, frame.sky_light, normal.y * 0.5 + 0.5) +
               frame.sun_light * (kSunShare * facing * sunlit);
#ifdef LAMPS
  light += LampLight(0, world, normal) + LampLight(1, world, normal) + LampLight(2, world, normal) +
           LampLight(3, world, normal);
#endif
  return light;
}

// A glow of the sky along the outline of a form. Level ground gets none, or the distance would turn pale.
vec3 RimLight(vec3 normal, vec3 to_eye) {
  float edge = 1.0 - abs(dot(normal, to_eye));
  return frame.sky_light * (kRim * edge * edge * edge * (1.0 - normal.y * normal.y));
}

// A highlight that narrows as `tightness` grows, from about 10 to 500.
float Glint(vec3 normal, vec3 to_eye, vec3 to_light, float tightness) {
  float off = 1.0 - dot(normal, normalize(to_eye + to_light));
  float glint = max(1.0 - off * tightness * 0.5, 0.0);
  return glint * glint;
}
