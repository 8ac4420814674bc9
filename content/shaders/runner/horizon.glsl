// A painted distance for a camera that looks along +z. The picture's foot must have the colour of the fog.
#include "common/backdrop.glsl"

#ifdef VERTEX
void main() { CoverTarget(); }
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;

out vec4 pixel;

void main() {
  // What the picture covers one metre ahead. It lies low, because the track bends down out of sight.
  const vec2 kCorner = vec2(-0.44, -0.2);
  const vec2 kSize = vec2(0.88, 0.44);
  vec2 at = (view_ray.xy / max(view_ray.z, 0.01) - kCorner) / kSize;
  // A wide window sees it mirrored.
  at.x = 1.0 - abs(mod(at.x, 2.0) - 1.0);
  pixel = vec4(textureLod(_MainTex, at, 0.0).rgb, 1.0);
}
#endif
