/*
 * Holds what a layer and its clump modifiers do with their own grooms: upload, read back, copy and
 * drop. The arrays are the lasting data, while the GPU buffers are made from them and can be
 * discarded and made again. Copies therefore take the arrays but not the buffers, and get fresh
 * ids so that lookups by id tell them apart from their source.
 */
#include "fur/authoring/groom_layer.h"

#include <utility>

namespace pipkin::TuftwickGroomingTool {
namespace {

constexpr float kPresetSpacing = 0.007f;
constexpr float kPresetWidth = 0.19f;

}  // namespace

void ClumpGroomModifier::update() {
  // With no grooms yet the flag is left up, so the upload happens on a later call.
  if (!needsUpdate || strandsGroom.empty()) return;
  needsUpdate = false;
  clumpGroomBuffer = strandsGroom.upload();
}

void ClumpGroomModifier::copyValuesFromComputeBufferToNativeObject() {
  strandsGroom.readBack("GPU readback error detected for clumps.");
}

// The id, buffer and recorded spacing are left out and so take their defaults, a new id among
// them. The raised flag gets the copy a buffer of its own at its next update.
ClumpGroomModifier ClumpGroomModifier::Clone() const {
  return {.clumpsSpacing = clumpsSpacing,
          .attractionCurve = attractionCurve,
          .strandsGroom = strandsGroom,
          .curveSum = curveSum,
          .needsUpdate = true};
}

// Starting from -1, the sums 3, 3, 4, 4 give true, true, false, true: a change is reported once.
bool ClumpGroomModifier::isSameCurve(float sum) {
  const float seen = std::exchange(curveSum, sum);
  return seen == -1.0f || seen == sum;
}

GroomLayer GroomLayer::Clone() const {
  GroomLayer copy = *this;
  copy.id = Extensions::newGuid();
  for (ClumpGroomModifier& modifier : copy.clumpModifiers) modifier = modifier.Clone();
  copy.isInApplyTextureMode = false;
  // The member-wise copy shares the source's buffer through its pointer. Without this, both layers
  // would use the same one.
  copy.strandsGroomBuffer.reset();
  copy._tempDistanceBetweenStrands = {};
  return copy;
}

void GroomLayer::addClumpModifier() {
  ClumpGroomModifier modifier;
  // From the default of 0.05, successive modifiers get 0.05, 0.025 and 0.0125.
  if (hasClumpLayer()) modifier.clumpsSpacing = clumpModifiers.back().clumpsSpacing / 2.0f;
  clumpModifiers.push_back(std::move(modifier));
}

void GroomLayer::removeClumpModifier(int index) {
  if (hasClumpModifier(index)) clumpModifiers.erase(clumpModifiers.begin() + index);
}

ClumpGroomModifier* GroomLayer::getModifierById(const std::string& modifierId) {
  const auto found = std::ranges::find(clumpModifiers, modifierId, &ClumpGroomModifier::id);
  return found == clumpModifiers.end() ? nullptr : &*found;
}

void GroomLayer::setCardPreset() {
  distanceBetweenStrands = kPresetSpacing;
  maxWidth = kPresetWidth;
  randomRotation = 0.0f;
}

void GroomLayer::disposeBuffers() {
  strandsGroomBuffer.reset();
  for (ClumpGroomModifier& modifier : clumpModifiers) modifier.clumpGroomBuffer.reset();
}

void GroomLayer::copyValuesFromComputeBufferToNativeObject() {
  for (ClumpGroomModifier& modifier : clumpModifiers) modifier.copyValuesFromComputeBufferToNativeObject();
  strandsGroomOneToOne.readBack("GPU readback error detected for Strands.");
}

// The grooms in place come first, so they keep their indices in the joined array.
SharedArray<StrandGroom> GroomLayer::getExistingGroomsAndPermanentlyDeleted() const {
  return strandsGroomOneToOne.followedBy(permanentlyDeletedGrooms);
}

void GroomLayer::clearPermanentlyDeletedBackup() {
  permanentlyDeletedGrooms = {};
  permanentlyDeletedStrands = {};
}

}  // namespace pipkin::TuftwickGroomingTool
