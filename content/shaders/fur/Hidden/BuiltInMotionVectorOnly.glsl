// For the renderer that stands for the fur's motion. It adds nothing to the picture.
#ifdef VERTEX
void main() { gl_Position = vec4(2.0, 2.0, 2.0, 1.0); }
#endif

#ifdef FRAGMENT
void main() { discard; }
#endif
