// The grooming brush on a quad: a ring at its reach, and a wash as strong as its touch.
#include "common/mesh.glsl"

#ifdef VERTEX
out vec2 place;

void main() {
  place = vertex_uv * 2.0 - 1.0;
  gl_Position = ToClip(WorldPosition());
}
#endif

#ifdef FRAGMENT
uniform float _Falloff;
uniform float _Opacity;

in vec2 place;
out vec4 pixel;

void main() {
  float inside = 1.0 - length(place);
  float pixels = inside / fwidth(inside);
  float ring = smoothstep(0.0, 1.0, pixels) - smoothstep(2.5, 3.5, pixels);
  float wash = 0.35 * _Opacity * smoothstep(0.0, max(_Falloff, 1e-4), inside);
  pixel = vec4(1.0, 1.0, 1.0, max(ring, wash));
}
#endif
