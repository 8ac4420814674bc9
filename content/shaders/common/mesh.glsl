// The inputs of a vertex shader that draws meshes.
#include "common/frame.glsl"

#ifdef VERTEX
layout(location = 0) in vec3 vertex_position;
layout(location = 1) in vec3 vertex_normal;
layout(location = 2) in vec4 vertex_tangent;
layout(location = 3) in vec4 vertex_color;
layout(location = 4) in vec2 vertex_uv;
layout(location = 12) in vec4 instance_x;
layout(location = 13) in vec4 instance_y;
layout(location = 14) in vec4 instance_z;
layout(location = 15) in vec4 instance_tint;

vec3 WorldPosition() { return vec4(vertex_position, 1.0) * mat3x4(instance_x, instance_y, instance_z); }

vec3 WorldNormal() {
  mat3 rows = mat3(instance_x.xyz, instance_y.xyz, instance_z.xyz);
  vec3 scale_squared = rows[0] * rows[0] + rows[1] * rows[1] + rows[2] * rows[2];
  return normalize((vertex_normal / max(scale_squared, 1e-12)) * rows);
}
#endif
