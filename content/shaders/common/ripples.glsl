// Drifting ripples, laid out by world position so that all waters join.
#include "common/frame.glsl"

flat PASSED float water_time;  // The vertex stage sets it to frame.time.

#ifdef FRAGMENT
// Like a sine of period 1, but cheaper.
vec2 Wave(vec2 phase) {
  vec2 slope = abs(fract(phase) * 2.0 - 1.0);
  return slope * slope * (6.0 - 4.0 * slope) - 1.0;
}

// The water's height, from -2 to 2, and how much of a crest there is, from 0 to 1.
vec2 Ripples(vec3 world) {
  vec2 swell = Wave(world.zx * vec2(0.13, 0.17) + world.xz * 0.05 + water_time * vec2(0.09, -0.07));
  vec2 ripple = Wave(world.xz * vec2(0.6, 1.1) + swell * 0.45 + water_time * vec2(-0.13, 0.19));
  return vec2(ripple.y + swell.y, smoothstep(1.35, 1.8, ripple.x * 0.6 + ripple.y + swell.x * 0.4));
}
#endif
