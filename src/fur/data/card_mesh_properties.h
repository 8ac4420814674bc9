#pragma once

#include <algorithm>

#include "platform/math/curve.h"
#include "platform/scene/serialised.h"

namespace pipkin::TuftwickGroomingTool {

// Full width for most of the way, then quickly to a point.
Curve taperingCurve();

// The card that every strand of a layer is drawn as. Curves run from the root at 0 to the tip at 1.
struct CardMeshProperties {
  int _tempCardSubdivisionsY = -1;
  int RedoWatcherCardSubdivisionsY = 0;
  // Cards of more than one column are drawn, but do not move. Less than 1 counts as 1.
  int cardSubdivisionsX = 1;
  int cardSubdivisionsY = 4;
  float curveSum = -1.0f;
  Curve shapeCurve = taperingCurve();
  Curve moveCurve = Curve::Line(0.0f, 0.0f, 1.0f, 1.0f);
  SERIALISED(_tempCardSubdivisionsY, cardSubdivisionsX, cardSubdivisionsY, curveSum, shapeCurve, moveCurve);

  int getCardMeshVerticesX() const { return std::max(cardSubdivisionsX, 1) + 1; }
  int getCardMeshVerticesY() const { return std::max(cardSubdivisionsY, 1) + 1; }

  // The number of rows that is being chosen but has not been applied.
  int getTempSubdivisionsY();
  void setTempSubdivisionsY(int value) { _tempCardSubdivisionsY = value; }

  // Whether `sum` is the fingerprint last seen, or the first. It is the last seen from now on.
  bool isSameCurve(float sum);

  // The copy has the usual rows, and this card's as its pending choice.
  CardMeshProperties Clone() const;
};

}  // namespace pipkin::TuftwickGroomingTool
