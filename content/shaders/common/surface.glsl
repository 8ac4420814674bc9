// The light and fog on a surface, prepared at its vertices and finished in its pixels, which then read no uniform.
// The vertex stage calls PlaceSurface; the rest is for the fragment stage.
#include "common/light.glsl"

PASSED vec3 world;
PASSED vec3 surface_normal;
PASSED vec3 ambient;
PASSED float sun_facing;
PASSED float fog_depth;
PASSED vec4 shadow_probe;
flat PASSED float shadow_strength;
flat PASSED vec3 sunshine;
flat PASSED vec3 fog_color;

// A lamp's pool of light could fall between the vertices of a coarse mesh.
#if defined(LAMPS) && defined(COARSE)
#define LAMPS_BY_PIXEL
flat PASSED vec4 lamp_places[kLamps];
flat PASSED vec3 lamp_lights[kLamps];
#endif

#ifdef VERTEX
void PlaceSurface(vec3 place, vec3 normal) {
  world = place;
  surface_normal = normal;
  ambient = AmbientLight(normal);
  sun_facing = SunFacing(normal);
  fog_depth = FogDepth(place);
  shadow_probe = ShadowProbe(place, normal);
  shadow_strength = frame.shadow_strength;
  sunshine = frame.sun_light * kSunShare;
  fog_color = frame.fog_color.rgb;
#ifdef LAMPS_BY_PIXEL
  for (int i = 0; i < kLamps; ++i) {
    lamp_places[i] = frame.lamp_places[i];
    lamp_lights[i] = frame.lamp_lights[i].rgb;
  }
#else
  ambient += LampsLight(place, normal);
#endif
  gl_Position = ToClip(place);
}
#endif

#ifdef FRAGMENT
// These three are Sunlit, LightOn and Finish for this pixel.
float SurfaceSunlit() { return Unshadowed(shadow_probe, shadow_strength); }

vec3 SurfaceLight(float sunlit) {
  vec3 light = ambient + sunshine * (Eased(sun_facing) * sunlit);
#ifdef LAMPS_BY_PIXEL
  for (int i = 0; i < kLamps; ++i) light += lamp_lights[i] * LampShare(lamp_places[i], world, surface_normal);
#endif
  return light;
}

vec3 FinishSurface(vec3 light) { return Fogged(light, fog_color, fog_depth); }
#endif
