/*
 * Stateless helpers for the fur's classes: a repeatable hash, text for vectors, a curve
 * fingerprint, the choice of a camera, key state and random identities.
 */
#include "fur/data/extensions.h"

#include <fmt/core.h>

#include <random>

#include "platform/compute/compute_program.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace pipkin::TuftwickGroomingTool::Extensions {
namespace {

constexpr Vec2 staticVec{12.9898f, 78.233f};
constexpr float staticFloat = 43758.547f;

}  // namespace

float rand(Vec2 co) {
  // Maths libraries disagree in the last bit of a float sine, and the factor would magnify that.
  const double angle = co.x * staticVec.x + co.y * staticVec.y;
  // The sine is taken in double and only then rounded to float, which hides last-bit differences.
  // `fract` rounds down, so a negative product works too: -2.25 gives 0.75.
  return fract(static_cast<float>(std::sin(angle)) * staticFloat);
}

// Needs no absolute values: for (2, 3, 4) the test is -1 > 3, so 4 wins. A tie, as between 0.5 and
// 1.5, goes to the largest.
float getValueFurthestFromOne(const Vec3& v) {
  const auto [smallest, largest] = std::minmax({v.x, v.y, v.z});
  return 1.0f - smallest > largest - 1.0f ? smallest : largest;
}

std::string toRealString(const Vec2& v) { return fmt::format("x: {}, y: {}", v.x, v.y); }
std::string toRealString(const Vec3& v) { return fmt::format("{}, z: {}", toRealString(Vec2(v)), v.z); }
std::string toRealString(const Vec4& v) { return fmt::format("{}, w: {}", toRealString(Vec3(v)), v.w); }

float getCurveSum(const Curve& curve) {
  float sum = 0.0f;
  for (const Curve::Key& key : curve.keys) {
    // The weighting mode is added as a number, so switching the mode alone also alters the sum.
    for (float term : {key.time, key.value, key.in_slope, key.in_weight, key.out_slope, key.out_weight,
                       static_cast<float>(key.weighting)}) {
      sum += term;
    }
  }
  return sum;
}

Camera* getCamera(Camera* lodCamera) {
  if (lodCamera) return lodCamera;
  if (Camera* main = Camera::Main()) return main;
  const std::vector<Camera*> cameras = Camera::All();
  return cameras.empty() ? nullptr : cameras.front();
}

void setKeywordEnabled(ComputeProgram& program, std::string_view keyword, bool enable) {
  program.SetKeyword(keyword, enable);
}

bool getControlButton() { return Input::Held(Key::LeftControl) || Input::Held(Key::RightControl); }

// Can be negative or zero, so no value is free to mean "none".
int newId() { return static_cast<int>(std::random_device()()); }

std::string newGuid() {
  std::random_device bits;
  const auto half = [&] { return bits() & 0xffff; };
  return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:04x}{:08x}", bits(), half(), half(), half(), half(),
                     bits());
}

}  // namespace pipkin::TuftwickGroomingTool::Extensions
