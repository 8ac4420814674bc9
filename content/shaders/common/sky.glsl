// A clear sky, from the fog's colour at the horizon to _Color overhead.
#include "common/backdrop.glsl"

flat PASSED vec3 zenith, horizon;

#ifdef VERTEX
uniform vec4 _Color;

void main() {
  CoverTarget();
  zenith = _Color.rgb;
  horizon = frame.fog_color.rgb;
}
#endif

#ifdef FRAGMENT
out vec4 pixel;

void main() {
  float low = 1.0 - max(normalize(view_ray).y, 0.0);
  low *= low;
  pixel = vec4(ToDisplay(mix(zenith, horizon, low * low * low)), 1.0);
}
#endif
