#pragma once

#include "platform/assets/assets.h"
#include "platform/math/color.h"

namespace pipkin::TuftwickGroomingTool {

// The numbers are those of kernels/fur/FurCreatorCompute.glsl.
enum class BrushKind {
  None = -1,
  Erase,
  Length,
  Width,
  Comb,
  Orient,
  Bend,
  Wind,
  ClumpMask,
  Twist,
  Colour,
  Reset,
  Smooth
};

// The settings of the grooming brush.
class PainterProperties : public Asset {
 public:
  bool isBrushMenuExpanded = true;
  float brushSize = 0.1f;     // Its radius in the world.
  float brushFalloff = 0.5f;  // The share of the radius over which it fades.
  float brushOpacity = 0.5f;
  float brushFalloffPercentOfBrushSize = 0.5f;
  // Also reaches the strands on the far side of a thin shape.
  bool isNormalIgnored = false;
  bool isSelectionLocked = false;
  bool isMirrorMode = false;
  int mirrorAxisTab = 0;  // x, y or z.
  BrushKind type = BrushKind::Length;
  // What a value is painted toward, and how far a comb lays the strands down: 0 to 1.
  float painterMagnitudeIntensity = 1.0f;
  float clumpMaskIntensity = 0.0f;
  // False brings erased strands back.
  bool maskErase = true;
  // Twists the guides instead of the strands.
  bool isClumpTwistSelected = false;
  float twistAmount = 1.0f;
  float twistSpread = 0.3f;
  Color overrideColor = kBlack;
  float overrideIntensity = 1.0f;
  float resetWidthAmount = 0.5f;
  float resetLengthAmount = 0.5f;
  float resetBendAmount = 0.5f;
  float resetOrientAmount = 0.5f;
  bool isGroomAllLayerAtOnce = false;
  SERIALISED(isBrushMenuExpanded, brushSize, brushFalloff, brushOpacity, brushFalloffPercentOfBrushSize,
             isNormalIgnored, isSelectionLocked, isMirrorMode, mirrorAxisTab, type, painterMagnitudeIntensity,
             clumpMaskIntensity, maskErase, isClumpTwistSelected, twistAmount, twistSpread, overrideColor,
             overrideIntensity, resetWidthAmount, resetLengthAmount, resetBendAmount, resetOrientAmount,
             isGroomAllLayerAtOnce);

  float getMagnitudeIntensity() const {
    return type == BrushKind::ClumpMask ? clumpMaskIntensity : painterMagnitudeIntensity;
  }
  Vec4 getResetValuesAsVector() const {
    return {resetLengthAmount, resetWidthAmount, resetOrientAmount, resetBendAmount};
  }
};

}  // namespace pipkin::TuftwickGroomingTool
