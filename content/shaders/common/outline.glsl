// A shell _Width pixels outside a mesh. With its front culled, only a line round the mesh shows.
#include "common/mesh.glsl"

#ifdef VERTEX
uniform float _Width;

void main() {
  vec3 world = WorldPosition();
  float metres_per_pixel = DepthOf(world) * 2.0 * frame.half_view_height * frame.pixel_size.y;
  gl_Position = ToClip(world + WorldNormal() * _Width * metres_per_pixel);
}
#endif

#ifdef FRAGMENT
uniform vec4 _OutlineColor;

out vec4 pixel;

void main() { pixel = vec4(ToDisplay(_OutlineColor.rgb), 1.0); }
#endif
