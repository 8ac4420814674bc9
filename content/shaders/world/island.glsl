// The level ground of the generated island and the water in and around it, from IslandPainter's picture.
#include "common/mesh.glsl"
#include "common/ripples.glsl"
#include "common/surface.glsl"

PASSED vec2 uv;
flat PASSED vec3 sand_color, shallow_color, deep_color, foam_color;

#ifdef VERTEX
uniform float _IslandSpan;
uniform vec4 _SandColor;
uniform vec4 _ShallowColor;
uniform vec4 _DeepColor;
uniform vec4 _FoamColor;

void main() {
  PlaceSurface(WorldPosition(), kUp);
  uv = world.xz / _IslandSpan + 0.5;
  sand_color = _SandColor.rgb;
  shallow_color = _ShallowColor.rgb;
  deep_color = _DeepColor.rgb;
  foam_color = _FoamColor.rgb;
  water_time = frame.time;
  // The sides of the floor's slabs lie hidden under their neighbours and the sea, and would only cost time.
  if (vertex_normal.y <= 0.5) gl_Position = vec4(2.0, 2.0, 2.0, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _IslandMap;

out vec4 pixel;

// Heights, as the picture's alpha has them.
const float kWaterline = 0.52;
const float kGrassline = 0.9;

vec3 Land(vec3 turf, float height) {
  vec2 drift = Wave(world.zx * vec2(0.071, 0.093) + world.xz * 0.031);
  vec2 tufts = Wave(world.xz * vec2(0.23, 0.29) + drift * 0.55);
  float patches = tufts.x + tufts.y + drift.x * 0.6;
  turf *= 1.0 + 0.09 * smoothstep(0.7, 0.85, patches) - 0.07 * smoothstep(0.9, 1.05, -patches);
  vec3 sand = sand_color * mix(0.8, 1.0, smoothstep(kWaterline + 0.08, kWaterline + 0.16, height));
  return mix(sand, turf, smoothstep(kGrassline - 0.012, kGrassline + 0.012, height + patches * 0.012));
}

vec3 Water(float height, float below_surf) {
  vec2 swell = Wave(world.zx * vec2(0.13, 0.17) + world.xz * 0.05 + water_time * vec2(0.09, -0.07));
  vec2 ripple = Wave(world.xz * vec2(0.35, 0.8) + swell * 0.45 + water_time * vec2(-0.13, 0.19));
  float crest = smoothstep(1.5, 1.85, ripple.x * 0.6 + ripple.y + swell.x * 0.4) * 0.45;
  float foam = 1.0 - smoothstep(0.05, 0.07, below_surf + swell.y * 0.025);
  vec3 water = mix(deep_color, shallow_color, height / kWaterline) * (1.0 + 0.04 * swell.y);
  return mix(water, foam_color, max(crest, foam));
}

void main() {
  vec4 map = texture(_IslandMap, uv);
  float surf = kWaterline + 0.035 * Wave(vec2(water_time * 0.2 + (world.x + world.z) * 0.04)).x;
  vec3 albedo = mix(Water(map.a, surf - map.a), Land(ToLinear(map.rgb), map.a),
                    smoothstep(surf - 0.005, surf + 0.005, map.a));
  pixel = vec4(FinishSurface(albedo * SurfaceLight(SurfaceSunlit())), 1.0);
}
#endif
