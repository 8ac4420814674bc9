/*
 * Builds the easing equations from a few ease-in shapes. Out mirrors a shape, Halves joins two at
 * half size, and FAMILY turns the results into functions of time, start, change and duration. They
 * divide by the duration, so it must not be zero. ChangeFloat picks an equation by its Ease value.
 */
#include "runner/play/equations.h"

namespace pipkin::runner::Equations {
namespace {

// A curve from (0, 0) to (1, 1). Each family is made from the one that eases in.
using Shape = float (*)(float);

constexpr float kOvershoot = 1.70158f;

template <int kPower>
float Power(float x) {
  return std::pow(x, static_cast<float>(kPower));
}
float Sine(float x) { return 1.0f - std::cos(x * kPi / 2.0f); }
// The max keeps an x slightly above 1 from taking the root of a negative number.
float Circ(float x) { return 1.0f - std::sqrt(std::max(1.0f - x * x, 0.0f)); }
float Doubling(float x) { return std::exp2(10.0f * (x - 1.0f)); }

float Wobble(float x, float period) {
  // The ends are returned exactly, because Doubling(0) is 1/1024 rather than 0.
  if (x == 0.0f || x == 1.0f) return x;
  return -Doubling(x) * std::sin((x - 1.0f - period / 4.0f) * 2.0f * kPi / period);
}
float Elastic(float x) { return Wobble(x, 0.3f); }
float HalfElastic(float x) { return Wobble(x, 0.45f); }

// Dips below 0 until x reaches overshoot / (overshoot + 1), about 0.63 for kOvershoot.
float WindUp(float x, float overshoot) { return x * x * ((overshoot + 1.0f) * x - overshoot); }
float Back(float x) { return WindUp(x, kOvershoot); }
// Halves also halves the dip; with this larger overshoot it still reaches about 0.1 of the change,
// as in Back.
float HalfBack(float x) { return WindUp(x, kOvershoot * 1.525f); }

float Bounce(float x) {
  const float t = (1.0f - x) * 2.75f;
  // Each depth is the square of half the arc's width, such as 0.25 for the arc from 1 to 2, so
  // neighbouring arcs meet at 0.
  const auto arc = [t](float middle, float depth) { return depth - (t - middle) * (t - middle); };
  return t < 1.0f   ? arc(0.0f, 1.0f)
         : t < 2.0f ? arc(1.5f, 0.25f)
         : t < 2.5f ? arc(2.25f, 0.0625f)
                    : arc(2.625f, 0.015625f);
}

template <Shape in>
float Out(float x) {
  // For Power<2>, an x of 0.5 gives 1 - 0.25 = 0.75.
  return 1.0f - in(1.0f - x);
}
template <Shape first, Shape second>
float Halves(float x) {
  // InOut of Power<2> gives 0.125 at 0.25 and 0.875 at 0.75.
  return x < 0.5f ? first(2.0f * x) / 2.0f : 0.5f + second(2.0f * x - 1.0f) / 2.0f;
}
template <Shape in>
float InOut(float x) {
  return Halves<in, Out<in>>(x);
}

// Doubling never reaches 0, so these three are nudged toward their ends.
float Expo(float x) { return x == 0.0f ? 0.0f : Doubling(x) - 0.001f; }
// Unscaled, the curve would stop at 1 - 1/1024.
float ExpoOut(float x) { return x == 1.0f ? 1.0f : 1.001f * Out<Doubling>(x); }
float ExpoInOut(float x) {
  return x < 0.5f ? Expo(2.0f * x) / 2.0f : x == 1.0f ? 1.0f : 1.0005f * InOut<Doubling>(x);
}

}  // namespace

float EaseNone(float t, float b, float c, float d) { return c * t / d + b; }

// clang-format off
#define FAMILY(Name, in, out, in_out)                                                             \
  float EaseIn##Name(float t, float b, float c, float d) { return b + c * in(t / d); }            \
  float EaseOut##Name(float t, float b, float c, float d) { return b + c * out(t / d); }          \
  float EaseInOut##Name(float t, float b, float c, float d) { return b + c * in_out(t / d); }     \
  float EaseOutIn##Name(float t, float b, float c, float d) { return b + c * Halves<out, in>(t / d); }
// The in-out shape is passed separately because Elastic and Back use their Half variants there;
// EaseOutIn is joined from the first two.
FAMILY(Quad, Power<2>, Out<Power<2>>, InOut<Power<2>>)
FAMILY(Cubic, Power<3>, Out<Power<3>>, InOut<Power<3>>)
FAMILY(Quart, Power<4>, Out<Power<4>>, InOut<Power<4>>)
FAMILY(Quint, Power<5>, Out<Power<5>>, InOut<Power<5>>)
FAMILY(Sine, Sine, Out<Sine>, InOut<Sine>)
FAMILY(Expo, Expo, ExpoOut, ExpoInOut)
FAMILY(Circ, Circ, Out<Circ>, InOut<Circ>)
FAMILY(Elastic, Elastic, Out<Elastic>, InOut<HalfElastic>)
FAMILY(Back, Back, Out<Back>, InOut<HalfBack>)
FAMILY(Bounce, Bounce, Out<Bounce>, InOut<Bounce>)
#undef FAMILY
// clang-format on

float ChangeFloat(float t, float b, float c, float d, Ease ease) {
#define FAMILY(Name) EaseIn##Name, EaseOut##Name, EaseInOut##Name, EaseOutIn##Name
  // The order must match Ease: EaseInCubic is 5, and so is its place here.
  static constexpr Equation* kByEase[] = {EaseNone,        FAMILY(Quad), FAMILY(Cubic), FAMILY(Quart),
                                          FAMILY(Quint),   FAMILY(Sine), FAMILY(Expo),  FAMILY(Circ),
                                          FAMILY(Elastic), FAMILY(Back), FAMILY(Bounce)};
#undef FAMILY
  const auto index = static_cast<size_t>(ease);
  // A value outside the table, even a negative one that wraps to a huge index, falls back to
  // EaseNone.
  return kByEase[index < std::size(kByEase) ? index : 0](t, b, c, d);
}

Vec3 ChangeVector(float t, const Vec3& b, const Vec3& c, float d, Ease ease) {
  // One curve value scales the whole change, so the axes stay in step.
  return b + c * ChangeFloat(t, 0.0f, 1.0f, d, ease);
}

}  // namespace pipkin::runner::Equations
