// Level ground under a picture that is laid out by world position. What is painted blue ripples, so one flat sheet
// is land, shore and water.
#include "common/light.glsl"
#include "common/mesh.glsl"
#include "common/ripples.glsl"

#ifdef VERTEX
uniform vec4 _Area;  // x and z of the picture's bottom left corner, then its width and height in metres.

out vec3 world;
out vec2 uv;

void main() {
  world = WorldPosition();
  uv = (world.xz - _Area.xy) / _Area.zw;
  gl_Position = ToClip(world);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;

in vec3 world;
in vec2 uv;
out vec4 pixel;

void main() {
  const float kInset = 0.002;  // Beyond the picture, its edge goes on for ever.
  vec3 albedo = ToLinear(textureLod(_MainTex, clamp(uv, kInset, 1.0 - kInset), 0.0).rgb);
  vec2 ripples = Ripples(world);
  float depth = albedo.b - albedo.r;
  float wet = smoothstep(0.25, 0.4, depth);
  albedo = mix(albedo * (1.0 + 0.035 * wet * ripples.x), vec3(0.85, 0.96, 1.0), 0.6 * wet * ripples.y);
  const vec3 kUp = vec3(0.0, 1.0, 0.0);
  pixel = vec4(Finish(albedo * LightOn(world, kUp, Sunlit(world, kUp)), world), 1.0);
}
#endif
