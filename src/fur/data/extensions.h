#pragma once

#include <string>

#include "platform/math/curve.h"
#include "platform/math/vector.h"

namespace pipkin {
class Camera;
class ComputeProgram;
}  // namespace pipkin

// Small things that all of the fur's classes use.
namespace pipkin::TuftwickGroomingTool::Extensions {

inline float fract(float x) { return x - std::floor(x); }
// From 0 up to 1, and the same for the same input on every machine.
float rand(Vec2 co);

inline Vec3 AbsVec3(const Vec3& v) { return glm::abs(v); }
// Of the smallest and the largest component, the one farther from 1.
float getValueFurthestFromOne(const Vec3& v);

// For a setting that needs fine steps at its low end: beyond `knee` it grows `rate` times as fast.
constexpr float quickenedBeyond(float value, float knee, float rate) {
  return value > knee ? (value - knee) * rate + knee : value;
}

// "x: 1, y: 2".
std::string toRealString(const Vec2& v);
std::string toRealString(const Vec3& v);
std::string toRealString(const Vec4& v);

// A fingerprint, for noticing that a curve was edited.
float getCurveSum(const Curve& curve);

// `lodCamera`, or else the main camera, or else the first that will draw. Null when there is none.
Camera* getCamera(Camera* lodCamera);

void setKeywordEnabled(ComputeProgram& program, std::string_view keyword, bool enable);

// Both hand `value` to `block` within an expression. The first gives the value, the second the block's
// result.
template <class T>
T also(T value, auto&& block) {
  block(value);
  return value;
}
auto let(auto&& value, auto&& block) { return block(value); }

// Whether a Control key is held.
bool getControlButton();

// Identities. Neither draws on the game's seeded generator.
int newId();
std::string newGuid();

}  // namespace pipkin::TuftwickGroomingTool::Extensions
