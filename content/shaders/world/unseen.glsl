// Draws nothing, for what must have a renderer and should not be seen.
#ifdef VERTEX
void main() { gl_Position = vec4(2.0, 2.0, 2.0, 1.0); }
#endif

#ifdef FRAGMENT
out vec4 pixel;

void main() { pixel = vec4(0.0); }
#endif
