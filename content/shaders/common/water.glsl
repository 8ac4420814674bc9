// Level water with drifting ripples, laid out by world position so that tiles join.
#include "common/light.glsl"
#include "common/mesh.glsl"

#ifdef VERTEX
out vec3 world;

void main() {
  world = WorldPosition();
  gl_Position = ToClip(world);
}
#endif

#ifdef FRAGMENT
uniform vec4 _Color;
uniform vec4 _CrestColor;

in vec3 world;
out vec4 pixel;

// Like a sine of period 1, but cheaper.
vec2 Wave(vec2 phase) {
  vec2 slope = abs(fract(phase) * 2.0 - 1.0);
  return slope * slope * (6.0 - 4.0 * slope) - 1.0;
}

void main() {
  vec2 swell = Wave(world.zx * vec2(0.13, 0.17) + world.xz * 0.05 + frame.time * vec2(0.09, -0.07));
  vec2 ripple = Wave(world.xz * vec2(0.6, 1.1) + swell * 0.45 + frame.time * vec2(-0.13, 0.19));
  vec3 to_eye = normalize(frame.camera_position - world);
  // Seen edge-on, ripples would only flicker.
  float calm = min(abs(to_eye.y) * 4.0, 1.0);
  float crest = smoothstep(1.35, 1.8, ripple.x * 0.6 + ripple.y + swell.x * 0.4) * calm;
  vec3 albedo = mix(_Color.rgb * (1.0 + 0.08 * calm * (ripple.y + swell.y)), _CrestColor.rgb, crest * 0.7);
  const vec3 kUp = vec3(0.0, 1.0, 0.0);
  vec3 light = albedo * LightOn(world, kUp, Sunlit(world, kUp));
  float mirror = (1.0 - to_eye.y) * (1.0 - to_eye.y) * 0.3;
  pixel = vec4(Finish(mix(light, frame.fog_color.rgb, mirror), world), mix(_Color.a, 1.0, max(crest, mirror)));
}
#endif
