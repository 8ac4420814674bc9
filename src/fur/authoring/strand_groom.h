#pragma once

#include "platform/math/vector.h"

namespace pipkin::TuftwickGroomingTool {

// How one strand or guide is combed, sized and coloured, as kernels read it. kernels/fur/shared/groom.glsl
// says what becomes of each value.
struct StrandGroomStruct {
  // No direction, and the middle of a range.
  static constexpr float kNeutral = 0.49f;

  static constexpr int size() { return 80; }

  Vec2 flowDirectionRoot{kNeutral};
  Vec2 flowDirectionBend{kNeutral};
  Vec2 flowDirectionOrientation{kNeutral};
  Vec2 scale{kNeutral};  // Width and length.
  float raise = 1.0f;
  float isErased = 0.0f;
  float windContribution = 1.0f;
  float clumpMask = 1.0f;
  Vec4 twist;
  Vec4 overrideColor{0.0f, 0.0f, 0.0f, 1.0f};
};
static_assert(sizeof(StrandGroomStruct) == StrandGroomStruct::size());

struct StrandGroom : StrandGroomStruct {
  using Record = StrandGroomStruct;

  StrandGroom() = default;
  explicit StrandGroom(const StrandGroomStruct& record) : StrandGroomStruct(record) {}

  // That of a strand nobody has touched.
  static StrandGroom zero() { return {}; }
  static StrandGroom convertFromStruct(const StrandGroomStruct& record) { return StrandGroom(record); }
  StrandGroomStruct convertToStruct() const { return *this; }

  // For a guide, which must stand even where the strands are erased.
  StrandGroom Clone() const {
    StrandGroom copy = *this;
    copy.isErased = 0.0f;
    return copy;
  }
};

}  // namespace pipkin::TuftwickGroomingTool
