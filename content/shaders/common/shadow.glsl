// Depth alone, for the shadow map.
#include "common/mesh.glsl"

#ifdef VERTEX
void main() { gl_Position = frame.world_to_clip * vec4(WorldPosition(), 1.0); }
#endif

#ifdef FRAGMENT
void main() {}
#endif
