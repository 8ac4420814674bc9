#pragma once

#include "platform/math/vector.h"

namespace pipkin::runner {

// clang-format off
enum class Ease {
  Linear,
  EaseInQuad, EaseOutQuad, EaseInOutQuad, EaseOutInQuad,
  EaseInCubic, EaseOutCubic, EaseInOutCubic, EaseOutInCubic,
  EaseInQuart, EaseOutQuart, EaseInOutQuart, EaseOutInQuart,
  EaseInQuint, EaseOutQuint, EaseInOutQuint, EaseOutInQuint,
  EaseInSine, EaseOutSine, EaseInOutSine, EaseOutInSine,
  EaseInExpo, EaseOutExpo, EaseInOutExpo, EaseOutInExpo,
  EaseInCirc, EaseOutCirc, EaseInOutCirc, EaseOutInCirc,
  EaseInElastic, EaseOutElastic, EaseInOutElastic, EaseOutInElastic,
  EaseInBack, EaseOutBack, EaseInOutBack, EaseOutInBack,
  EaseInBounce, EaseOutBounce, EaseInOutBounce, EaseOutInBounce,
};
// clang-format on

// Easing curves. Each gives the value at time `t` of a change from `b` by `c` that takes `d`.
namespace Equations {

using Equation = float(float t, float b, float c, float d);

// clang-format off
Equation EaseNone,
    EaseInQuad, EaseOutQuad, EaseInOutQuad, EaseOutInQuad,
    EaseInCubic, EaseOutCubic, EaseInOutCubic, EaseOutInCubic,
    EaseInQuart, EaseOutQuart, EaseInOutQuart, EaseOutInQuart,
    EaseInQuint, EaseOutQuint, EaseInOutQuint, EaseOutInQuint,
    EaseInSine, EaseOutSine, EaseInOutSine, EaseOutInSine,
    EaseInExpo, EaseOutExpo, EaseInOutExpo, EaseOutInExpo,
    EaseInCirc, EaseOutCirc, EaseInOutCirc, EaseOutInCirc,
    EaseInElastic, EaseOutElastic, EaseInOutElastic, EaseOutInElastic,
    EaseInBack, EaseOutBack, EaseInOutBack, EaseOutInBack,
    EaseInBounce, EaseOutBounce, EaseInOutBounce, EaseOutInBounce;
// clang-format on

float ChangeFloat(float t, float b, float c, float d, Ease ease);
Vec3 ChangeVector(float t, const Vec3& b, const Vec3& c, float d, Ease ease);

// The rate of a glide that has come `share` of its way: slow at both ends and quickest in the middle.
inline float GlideRate(float share) { return 0.55f - std::abs(0.5f - share); }

}  // namespace Equations
}  // namespace pipkin::runner
