// For a shader that covers the target behind all else, such as a sky. Its vertex stage calls CoverTarget.
#include "common/frame.glsl"

PASSED vec3 view_ray;  // In the world; not of length 1.

#ifdef VERTEX
void CoverTarget() {
  vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
  view_ray = frame.camera_forward + frame.camera_right * (corner.x * frame.half_view_width) +
             frame.camera_up * (corner.y * frame.half_view_height);
  gl_Position = vec4(corner, 1.0, 1.0);
}
#endif
