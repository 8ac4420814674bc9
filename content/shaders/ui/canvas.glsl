// Interface quads: PLAIN colour, a tinted PICTURE, or GLYPHS from a distance field. Colours stay as a colour
// picker shows them, which is how the pictures were drawn.

#ifdef VERTEX
layout(location = 0) in vec3 pixel;  // Homogeneous.
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 field;  // The level at the ink's edge, and the pixels over which it changes by 1.
uniform vec2 screen_size;
out vec2 v_uv;
flat out vec4 v_color;
flat out vec2 v_field;

void main() {
  gl_Position = vec4(pixel.xy / screen_size * 2.0 - pixel.z, 0.0, pixel.z);
  v_uv = uv;
  v_color = color;
  v_field = field;
}
#endif

#ifdef FRAGMENT
uniform sampler2D picture;
in vec2 v_uv;
flat in vec4 v_color;
flat in vec2 v_field;
out vec4 result;

void main() {
  result = v_color;
#if defined(PICTURE)
  result *= texture(picture, v_uv);
#elif defined(GLYPHS)
  result.a *= clamp((texture(picture, v_uv).r - v_field.x) * v_field.y + 0.5, 0.0, 1.0);
#endif
}
#endif
