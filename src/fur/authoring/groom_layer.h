#pragma once

#include "fur/authoring/strand_groom.h"
#include "fur/data/extensions.h"
#include "fur/data/hair_strand_layer.h"

namespace pipkin::TuftwickGroomingTool {

// Notices that a spacing is no longer what it was when strands were last placed, as after an undo.
struct SpacingWatch {
  static constexpr float FLOAT_COMPARISON_TOLERANCE = 1e-9f;
  static constexpr float kNothing = -1.0f;

  // Both record `spacing` when nothing is recorded yet.
  float recordedOr(float spacing) { return recorded == kNothing ? recorded = spacing : recorded; }
  bool differsFrom(float spacing) {
    return std::abs(recordedOr(spacing) - spacing) > FLOAT_COMPARISON_TOLERANCE;
  }

  float recorded = kNothing;
};

// The grooms of one clump modifier's guides.
struct ClumpGroomModifier {
  float clumpsSpacing = 0.05f;
  Curve attractionCurve = usualAttractionCurve();
  // One for each guide.
  SharedArray<StrandGroom> strandsGroom;
  float curveSum = -1.0f;
  std::string id = Extensions::newGuid();
  SERIALISED(clumpsSpacing, attractionCurve, strandsGroom, curveSum, id);

  std::shared_ptr<GpuBuffer> clumpGroomBuffer;
  bool needsUpdate = false;
  SpacingWatch _tempClumpsSpacing;

  // Uploads the grooms when asked to, once there are some.
  void update();
  void copyValuesFromComputeBufferToNativeObject();
  ClumpGroomModifier Clone() const;

  float getTempClumpSpacing() { return _tempClumpsSpacing.recordedOr(clumpsSpacing); }
  void setTempClumpSpacing(float spacing) { _tempClumpsSpacing.recorded = spacing; }
  bool isDistanceBetweenClumpsUndoPerformed() { return _tempClumpsSpacing.differsFrom(clumpsSpacing); }
  // Whether `sum` is the fingerprint last seen, or the first. It is the last seen from now on.
  bool isSameCurve(float sum);
};

// How the strands of one fur layer are placed and groomed.
struct GroomLayer {
  float distanceBetweenStrands = 0.0007f;
  // The range of the length and width brushes, in cards.
  float minHeight = 0.0f;
  float maxHeight = 2.0f;
  float minWidth = 0.0f;
  float maxWidth = 0.021f;
  float randomRotation = 1.0f;
  float randomHeight = 1.0f;
  std::vector<ClumpGroomModifier> clumpModifiers;
  // One for each strand of the fur layer.
  SharedArray<StrandGroom> strandsGroomOneToOne;
  // Kept until the next placement, so that it leaves their patch erased.
  SharedArray<StrandGroom> permanentlyDeletedGrooms;
  SharedArray<HairStrand> permanentlyDeletedStrands;
  bool isHidden = false;
  // Strands are placed only where its red is at least half.
  Ref<Texture> maskTexture;
  std::string id = Extensions::newGuid();
  SERIALISED(distanceBetweenStrands, minHeight, maxHeight, minWidth, maxWidth, randomRotation, randomHeight,
             clumpModifiers, strandsGroomOneToOne, permanentlyDeletedGrooms, permanentlyDeletedStrands,
             isHidden, maskTexture, id);

  bool isInApplyTextureMode = false;
  std::shared_ptr<GpuBuffer> strandsGroomBuffer;
  SpacingWatch _tempDistanceBetweenStrands;

  // It and its modifiers have new ids.
  GroomLayer Clone() const;

  // Each is twice as fine as the one before.
  void addClumpModifier();
  void removeClumpModifier(int index);
  bool hasClumpLayer() const { return !clumpModifiers.empty(); }
  bool hasClumpModifier(int index) const { return index >= 0 && index < std::ssize(clumpModifiers); }
  ClumpGroomModifier* getModifierById(const std::string& modifierId);

  // Few, wide cards in place of many fine strands.
  void setCardPreset();

  void recreateGroomBuffer() { strandsGroomBuffer = strandsGroomOneToOne.upload(); }
  void disposeBuffers();
  void copyValuesFromComputeBufferToNativeObject();

  SharedArray<StrandGroom> getExistingGroomsAndPermanentlyDeleted() const;
  std::vector<StrandGroom> getPermanentlyDeletedGrooms() const { return permanentlyDeletedGrooms.items(); }
  std::vector<HairStrand> getPermanentlyDeletedStrands() const { return permanentlyDeletedStrands.items(); }
  void clearPermanentlyDeletedBackup();

  float getTempDistanceBetweenStrands() {
    return _tempDistanceBetweenStrands.recordedOr(distanceBetweenStrands);
  }
  void setTempDistanceBetweenStrands(float distance) { _tempDistanceBetweenStrands.recorded = distance; }
  bool isDistanceBetweenStrandsUndoPerformed() {
    return _tempDistanceBetweenStrands.differsFrom(distanceBetweenStrands);
  }
};

}  // namespace pipkin::TuftwickGroomingTool
