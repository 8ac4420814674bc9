// A clear sky, from the fog's colour at the horizon to _Color overhead.
#include "common/backdrop.glsl"

#ifdef FRAGMENT
uniform vec4 _Color;

out vec4 pixel;

void main() {
  float low = 1.0 - max(normalize(view_ray).y, 0.0);
  low *= low;
  pixel = vec4(ToDisplay(mix(_Color.rgb, frame.fog_color.rgb, low * low * low)), 1.0);
}
#endif
