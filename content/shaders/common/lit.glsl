// Vertex colour times _Color times _MainTex, in the scene's light.
//   GLOSSY         highlights
//   UNLIT          the colour as it is, but for fog
//   VERTEX_ALPHA   vertex alpha counts too; in most models it is the length of fur
//   _ALPHATEST_ON  cuts away what is less than half opaque
#include "common/mesh.glsl"
#include "common/surface.glsl"

PASSED vec4 color;
PASSED vec2 uv;
PASSED vec3 rim_color;
PASSED float eye_facing;

#ifdef VERTEX
uniform vec4 _Color;
uniform vec2 _MainTex_Offset;
uniform vec2 _MainTex_Tiling;  // Unset, it is 1.
uniform float _SnowCover;

// Snow settles on what is green and faces the sky, which leaves paths and animals their colours.
vec3 Snowed(vec3 albedo, vec3 normal) {
  float green = smoothstep(0.0, 0.06, albedo.g - max(albedo.r, albedo.b * 1.3));
  return mix(albedo, vec3(0.86, 0.9, 0.97), _SnowCover * green * smoothstep(0.0, 0.55, normal.y));
}

void main() {
  vec3 normal = WorldNormal();
  PlaceSurface(WorldPosition(), normal);
  rim_color = RimColor(normal);
  eye_facing = dot(normal, normalize(frame.camera_position - world));
  color = vec4(vertex_color.rgb, 1.0) * instance_tint * _Color;
  color.rgb = Snowed(color.rgb, normal);
#ifdef VERTEX_ALPHA
  color.a *= vertex_color.a;
#endif
  uv = vertex_uv * (_MainTex_Tiling == vec2(0.0) ? vec2(1.0) : _MainTex_Tiling) + _MainTex_Offset;
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;

out vec4 pixel;

vec3 Shaded(vec3 albedo) {
  float sunlit = SurfaceSunlit();
  vec3 light = albedo * SurfaceLight(sunlit) + (albedo * 0.8 + 0.2) * rim_color * RimShare(eye_facing);
#ifdef GLOSSY
  vec3 normal = normalize(surface_normal);
  vec3 to_eye = normalize(frame.camera_position - world);
  // The second glint is the sky's, from over the viewer's shoulder: eyes shine in the shade too.
  light += frame.sun_light * (0.7 * sunlit * Glint(normal, to_eye, frame.to_sun, 70.0));
  vec3 overhead = frame.camera_up * 0.8 + to_eye * 0.6;
  light += frame.sky_light * (0.22 * Glint(normal, to_eye, overhead, 16.0));
#endif
  return light;
}

void main() {
  vec4 surface = color;
#ifdef TEXTURED
  vec4 texel = texture(_MainTex, uv);
  surface *= vec4(ToLinear(texel.rgb), texel.a);
#endif
#ifdef _ALPHATEST_ON
  if (surface.a < 0.5) discard;
#endif
#ifndef UNLIT
  surface.rgb = Shaded(surface.rgb);
#endif
  pixel = vec4(FinishSurface(surface.rgb), 1.0);
#ifdef BLENDED
  pixel.a = surface.a;
#endif
#ifdef _ALPHAPREMULTIPLY_ON
  pixel.rgb *= pixel.a;
#endif
}
#endif
