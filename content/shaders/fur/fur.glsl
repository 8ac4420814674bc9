// Fur cards and hair ribbons, from both sides: cut out or, with a blend, soft. Cards are a few pixels across and
// lie several deep, so all the light is worked out at their vertices.
//   _StrandAtlas  four tufts; alpha is their shape and red their shading
//   _Sheen        how much the sky shines through the outline
//   SHORT_COAT    drops the cards on the far side of the body, which hides them anyway
//   SHOW_WIND     red where the wind is felt and blue where it is not
#include "common/light.glsl"
#include "common/mesh.glsl"

// Each pipeline has its own names for the fur's colour and for a picture laid out like the skin's.
#if defined(HIGH_DEFINITION)
#define COLOR _BaseColor
#define SKIN_PICTURE _BaseColorMap
#elif defined(UNIVERSAL)
#define COLOR _MainColor
#define SKIN_PICTURE _MainColorTexture
#else
#define COLOR _MainColorB
#define SKIN_PICTURE _MainColorTextureB
#endif

#ifdef VERTEX
layout(location = 6) in vec2 on_skin;
layout(location = 7) in vec2 wind_share;

uniform vec4 COLOR;
uniform sampler2D SKIN_PICTURE;
uniform float _Sheen;

out vec3 shown;
out vec2 uv;

const float kFarSide = -0.4;

vec3 Albedo() {
#ifdef SHOW_WIND
  return mix(vec3(0.08, 0.25, 0.8), vec3(0.9, 0.15, 0.1), wind_share.x);
#else
  // A dye is premultiplied, and its alpha is how much it covers.
  vec3 undyed = COLOR.rgb * ToLinear(textureLod(SKIN_PICTURE, on_skin, 0.0).rgb);
  return (undyed * (1.0 - vertex_color.a) + vertex_color.rgb) * instance_tint.rgb;
#endif
}

void main() {
  vec3 world = WorldPosition();
  vec3 normal = WorldNormal();
  vec3 albedo = Albedo();
  vec3 to_eye = normalize(frame.camera_position - world);
  vec3 rim = RimLight(normal, to_eye) * (1.0 + _Sheen);
  shown = Finish(albedo * LightOn(world, normal, Sunlit(world, normal)) + (albedo * 0.8 + 0.2) * rim, world);
  uv = vertex_uv;
  gl_Position = ToClip(world);
#ifdef SHORT_COAT
  if (dot(normal, to_eye) < kFarSide) gl_Position.z = 2.0 * gl_Position.w;
#endif
}
#endif

#ifdef FRAGMENT
uniform sampler2D _StrandAtlas;

in vec3 shown;
in vec2 uv;
out vec4 pixel;

// White in the atlas is a glint, a little brighter than the fur's own colour.
const float kBrightest = 1.14;
// Filtering mixes in the black between the hairs.
const float kDarkest = 0.79;
const float kCutOff = 0.35;

void main() {
  vec4 tuft = texture(_StrandAtlas, uv);
  pixel = vec4(shown * (max(tuft.r, kDarkest) * kBrightest), 1.0);
#ifdef BLENDED
  pixel.a = tuft.a;
#else
  if (tuft.a < kCutOff) discard;
#endif
}
#endif
