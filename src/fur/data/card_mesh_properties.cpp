/*
 * Gives a card its default outline and tracks edits to it: a pending row count and the last curve
 * fingerprint.
 */
#include "fur/data/card_mesh_properties.h"

#include <utility>

namespace pipkin::TuftwickGroomingTool {

Curve taperingCurve() {
  return {{{0.0f, 1.0f, -0.007165052f, -0.007165052f, 0.0f, 0.6583334f, Curve::Weighting::Both},
           {1.0f, 0.0f, -16.49596f, -16.49596f, 0.05833334f, 0.0f, Curve::Weighting::Both}}};
}

// -1 means no choice is pending; the first call then freezes the present row count as the choice.
int CardMeshProperties::getTempSubdivisionsY() {
  if (_tempCardSubdivisionsY == -1) _tempCardSubdivisionsY = cardSubdivisionsY;
  return _tempCardSubdivisionsY;
}

bool CardMeshProperties::isSameCurve(float sum) {
  const float seen = std::exchange(curveSum, sum);
  return seen < 0.0f || seen == sum;
}

// With 7 rows, the copy has 4 and 7 pending.
CardMeshProperties CardMeshProperties::Clone() const {
  return {._tempCardSubdivisionsY = cardSubdivisionsY,
          .cardSubdivisionsX = cardSubdivisionsX,
          .curveSum = curveSum,
          .shapeCurve = shapeCurve,
          .moveCurve = moveCurve};
}

}  // namespace pipkin::TuftwickGroomingTool
