/*
 * Converts strands between the form kept on the CPU, whose scale is three numbers, and the record
 * that kernels read, whose scale is a 4x4 matrix. Both directions share one field-by-field copy
 * and differ just in how they supply the scale.
 */
#include "fur/data/hair_strand.h"

#include <fmt/format.h>

#include <span>

namespace pipkin::TuftwickGroomingTool {
namespace {

// The values are matched to StrandFields by position, so their order must be that of its
// declaration. Swapping neighbours of one type, such as uv and uvOffset, would still compile.
template <class To, class From>
StrandFields<To> withScale(const StrandFields<From>& s, const To& scale) {
  return {s.bend,
          scale,
          s.rootAndOrientationMatrix,
          s.uv,
          s.uvOffset,
          s.triangles,
          s.barycentricCoordinates,
          s.windContribution,
          s.clumpIndices,
          s.clumpMask,
          s.twist,
          s.overrideColor};
}

// Enough to recover the scale, because convertToStruct() builds the matrix without shift or
// rotation.
Vec3 diagonalOf(const Mat4& matrix) { return {matrix[0][0], matrix[1][1], matrix[2][2]}; }

template <class Floats>
std::string listed(const Floats& value) {
  // Works for types made up of floats alone: a Vec3 gives 3 numbers, a Mat4 16.
  const std::span numbers(reinterpret_cast<const float*>(&value), sizeof value / sizeof(float));
  return fmt::format("({})", fmt::join(numbers, ", "));
}

}  // namespace

HairStrand HairStrandStruct::convertToObject() const { return HairStrand(*this); }

HairStrand::HairStrand(const HairStrandStruct& record)
    : StrandFields(withScale(record, diagonalOf(record.scaleMatrix))) {}

HairStrandStruct HairStrand::convertToStruct() const {
  return {withScale(*this, PoseMatrix(kZero, kNoRotation, scaleMatrix))};
}

std::string HairStrand::ToString() const {
  return fmt::format(
      "bend: {}, scaleMatrix: {}, rootAndOrientationMatrix: {}, uv: {}, uvOffset: {}, triangles: {}, "
      "barycentricCoordinates: {}, windContribution: {}",
      listed(bend), listed(scaleMatrix), listed(rootAndOrientationMatrix), listed(uv), listed(uvOffset),
      listed(triangles), listed(barycentricCoordinates), windContribution);
}

}  // namespace pipkin::TuftwickGroomingTool
