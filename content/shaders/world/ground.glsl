// Level ground under a picture that is laid out by world position. What is painted blue ripples, so one flat sheet
// is land, shore and water.
#include "common/mesh.glsl"
#include "common/ripples.glsl"
#include "common/surface.glsl"

PASSED vec2 uv;

#ifdef VERTEX
uniform vec4 _Area;  // x and z of the picture's bottom left corner, then its width and height in metres.

void main() {
  PlaceSurface(WorldPosition(), kUp);
  uv = (world.xz - _Area.xy) / _Area.zw;
  water_time = frame.time;
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;

out vec4 pixel;

void main() {
  const float kInset = 0.002;  // Beyond the picture, its edge goes on for ever.
  vec3 albedo = ToLinear(textureLod(_MainTex, clamp(uv, kInset, 1.0 - kInset), 0.0).rgb);
  vec2 ripples = Ripples(world);
  float depth = albedo.b - albedo.r;
  float wet = smoothstep(0.25, 0.4, depth);
  albedo = mix(albedo * (1.0 + 0.035 * wet * ripples.x), vec3(0.85, 0.96, 1.0), 0.6 * wet * ripples.y);
  pixel = vec4(FinishSurface(albedo * SurfaceLight(SurfaceSunlit())), 1.0);
}
#endif
