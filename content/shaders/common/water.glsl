// Level water with drifting ripples.
#include "common/mesh.glsl"
#include "common/ripples.glsl"
#include "common/surface.glsl"

PASSED vec3 toward_eye;
flat PASSED vec4 color;
flat PASSED vec3 crest_color;

#ifdef VERTEX
uniform vec4 _Color;
uniform vec4 _CrestColor;

void main() {
  PlaceSurface(WorldPosition(), kUp);
  toward_eye = frame.camera_position - world;
  color = _Color;
  crest_color = _CrestColor.rgb;
  water_time = frame.time;
}
#endif

#ifdef FRAGMENT
out vec4 pixel;

void main() {
  vec2 ripples = Ripples(world);
  vec3 to_eye = normalize(toward_eye);
  // Seen edge-on, ripples would only flicker.
  float calm = min(abs(to_eye.y) * 4.0, 1.0);
  float crest = ripples.y * calm;
  vec3 albedo = mix(color.rgb * (1.0 + 0.08 * calm * ripples.x), crest_color, crest * 0.7);
  vec3 light = albedo * SurfaceLight(SurfaceSunlit());
  float mirror = (1.0 - to_eye.y) * (1.0 - to_eye.y) * 0.3;
  pixel = vec4(FinishSurface(mix(light, fog_color, mirror)), mix(color.a, 1.0, max(crest, mirror)));
}
#endif
