// A graded sky with a sun and soft clouds; with NIGHT, also stars and a moon.
#include "common/backdrop.glsl"

flat PASSED vec3 zenith, horizon, glow_color, cloud_color, cloud_shade;
flat PASSED vec4 sun_disc, moon_disc;
flat PASSED vec2 drift;
flat PASSED float cover, time;

#ifdef VERTEX
uniform vec4 _Zenith, _Glow, _Cloud, _CloudShade;
uniform vec4 _SunDisc, _MoonDisc;  // The direction, and how much shows.
uniform vec2 _Drift;
uniform float _Cover;

void main() {
  CoverTarget();
  zenith = _Zenith.rgb;
  horizon = frame.fog_color.rgb;
  glow_color = _Glow.rgb;
  cloud_color = _Cloud.rgb;
  cloud_shade = _CloudShade.rgb;
  sun_disc = _SunDisc;
  moon_disc = _MoonDisc;
  drift = _Drift;
  cover = _Cover;
  time = frame.time;
}
#endif

#ifdef FRAGMENT
out vec4 pixel;

vec4 Hash(vec4 x, vec4 y) {
  vec4 h = fract(x * 0.3183 + y * 0.3679 + 0.71) * 17.0;
  return fract(h * (h + fract(y * 0.618) * 13.0));
}

// Repeats every 64 units.
float Noise(vec2 at) {
  vec2 f = fract(at);
  f *= f * (3.0 - 2.0 * f);
  vec4 cell = mod(floor(at).xyxy + vec4(0.0, 0.0, 1.0, 1.0), 64.0);
  vec4 corners = Hash(cell.xzxz, cell.yyww);
  return mix(mix(corners.x, corners.y, f.x), mix(corners.z, corners.w, f.x), f.y);
}

float Disc(vec3 ray, vec3 centre, float radius) {
  return 1.0 - smoothstep(radius * 0.92, radius, distance(ray, centre));
}

vec3 NightLights(vec3 ray) {
  vec2 at = ray.xz / (1.0 + abs(ray.y)) * 60.0;
  vec4 star = Hash(floor(at.x) + vec4(0.0, 7.0, 19.0, 31.0), vec4(floor(at.y)));
  float shine = max(1.0 - distance(fract(at), star.xy * 0.6 + 0.2) * 9.0, 0.0) * step(0.6, star.z);
  shine *= (0.6 + abs(fract(star.w + time * 0.3) - 0.5) * 1.6) * smoothstep(0.02, 0.2, ray.y);
  float moon = Disc(ray, moon_disc.xyz, 0.045) * (1.0 - Disc(ray, moon_disc.xyz + vec3(0.022, 0.012, 0.0), 0.04));
  float halo = max(1.0 - distance(ray, moon_disc.xyz) * 5.0, 0.0);
  return (vec3(1.0, 0.93, 0.7) * (moon + shine) + vec3(0.05, 0.06, 0.1) * halo * halo) * moon_disc.w;
}

void main() {
  vec3 ray = normalize(view_ray);
  float height = max(ray.y, 0.0);
  float low = (1.0 - height) * (1.0 - height);
  vec3 light = mix(zenith, horizon, low * low * low);

  // All fades toward the horizon, where the sky must meet the fog unseen.
  float above = smoothstep(0.0, 0.09, height);
  float glow = max(1.0 - distance(ray, sun_disc.xyz) * 1.3, 0.0);
  light = mix(light, glow_color, glow * glow * glow * sun_disc.w * above);
  light += (glow_color + 0.4) * (Disc(ray, sun_disc.xyz, 0.05) * sun_disc.w * above);
#ifdef NIGHT
  light += NightLights(ray);
#endif

  vec2 at = ray.xz / (height + 0.28) * 2.4 + drift;
  float mass = Noise(at);
  float billow = Noise(at * 3.0 + 11.0);
  float depth = mass * 0.66 + billow * 0.25 + Noise(at * 7.0) * 0.09 - mix(0.78, 0.1, cover);
  vec3 cloud = mix(cloud_color, cloud_shade, smoothstep(0.05, 0.5, depth + (0.5 - billow) * 0.15));
  pixel = vec4(ToDisplay(mix(light, cloud, smoothstep(0.0, 0.1, depth) * above)), 1.0);
}
#endif
