// Level water with drifting ripples.
#include "common/light.glsl"
#include "common/mesh.glsl"
#include "common/ripples.glsl"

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

void main() {
  vec2 ripples = Ripples(world);
  vec3 to_eye = normalize(frame.camera_position - world);
  // Seen edge-on, ripples would only flicker.
  float calm = min(abs(to_eye.y) * 4.0, 1.0);
  float crest = ripples.y * calm;
  vec3 albedo = mix(_Color.rgb * (1.0 + 0.08 * calm * ripples.x), _CrestColor.rgb, crest * 0.7);
  const vec3 kUp = vec3(0.0, 1.0, 0.0);
  vec3 light = albedo * LightOn(world, kUp, Sunlit(world, kUp));
  float mirror = (1.0 - to_eye.y) * (1.0 - to_eye.y) * 0.3;
  pixel = vec4(Finish(mix(light, frame.fog_color.rgb, mirror), world), mix(_Color.a, 1.0, max(crest, mirror)));
}
#endif
