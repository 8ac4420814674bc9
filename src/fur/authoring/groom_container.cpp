/*
 * Keeps the list of groom layers and the active index usable while layers are added, copied and
 * removed, and moves grooms between the CPU and the GPU. Requests for an upload only raise flags,
 * on the container and on each modifier, and a later update() acts on them. Read-backs go the
 * other way, layer by layer. Asking for the active layer clamps the index, which needs at least
 * one layer, so loading fills an empty list and removal spares the last.
 */
#include "fur/authoring/groom_container.h"

namespace pipkin::TuftwickGroomingTool {

void GroomContainer::OnLoaded() {
  if (layers.empty()) layers.emplace_back();
}

PainterProperties& GroomContainer::getPainterProperties() {
  if (!_painterProperties) _painterProperties = Assets::Keep(std::make_unique<PainterProperties>(), this);
  return *_painterProperties;
}

// The clamped value is stored as well as returned: with three layers, 7 becomes 2 and -1 becomes
// 0.
int GroomContainer::getActiveLayerIndex() {
  return activeLayerIndex = Clamp(activeLayerIndex, 0, layerCount() - 1);
}

GroomLayer* GroomContainer::getLayerById(const std::string& id) {
  const int index = getLayerIndexById(id);
  return hasLayer(index) ? &layers[index] : nullptr;
}

int GroomContainer::getLayerIndexById(const std::string& id) const {
  const auto found = std::ranges::find(layers, id, &GroomLayer::id);
  return found == layers.end() ? -1 : static_cast<int>(found - layers.begin());
}

void GroomContainer::update() {
  // While the active layer has no grooms the flag stays up, so the next call tries again. The
  // modifiers below go by their own flags and do not wait for this.
  if (needsUpdate && !getActiveLayer().strandsGroomOneToOne.empty()) {
    recreateGroomBuffer();
    needsUpdate = false;
  }
  for (GroomLayer& layer : layers) {
    for (ClumpGroomModifier& modifier : layer.clumpModifiers) modifier.update();
  }
}

void GroomContainer::recreateGroomBuffer() {
  for (GroomLayer& layer : layers) layer.recreateGroomBuffer();
}

void GroomContainer::invalidate() {
  for (GroomLayer& layer : layers) {
    for (ClumpGroomModifier& modifier : layer.clumpModifiers) modifier.needsUpdate = true;
  }
  needsUpdate = true;
}

void GroomContainer::addNewLayer() {
  // Only the two random amounts are taken over. They are copied before the list grows, which may
  // move the layers and leave this reference dangling.
  const GroomLayer& active = getActiveLayer();
  appendAsActive({.randomRotation = active.randomRotation, .randomHeight = active.randomHeight});
}

void GroomContainer::duplicateLayer(int index) {
  if (hasLayer(index)) appendAsActive(layers[index].Clone());
}

void GroomContainer::appendAsActive(GroomLayer layer) {
  // Applied to copies too, so a duplicate loses its own spacing, maximum width and random rotation
  // while the preset is in use.
  if (isUsingCardPreset) layer.setCardPreset();
  layers.push_back(std::move(layer));
  activeLayerIndex = layerCount() - 1;
}

void GroomContainer::removeLayer(int index) {
  if (hasLayer(index) && layerCount() > 1) layers.erase(layers.begin() + index);
}

void GroomContainer::copyValuesFromComputeBufferToNativeObject() {
  for (GroomLayer& layer : layers) layer.copyValuesFromComputeBufferToNativeObject();
}

void GroomContainer::disposeBuffers() {
  for (GroomLayer& layer : layers) layer.disposeBuffers();
}

// Null means either that there is no such layer or that its grooms have not been uploaded.
GpuBuffer* GroomContainer::getLayerGroomBuffer(int index) const {
  return hasLayer(index) ? layers[index].strandsGroomBuffer.get() : nullptr;
}

bool GroomContainer::hasHiddenLayers() const { return std::ranges::any_of(layers, &GroomLayer::isHidden); }

void GroomContainer::clearApplyTextureState() {
  for (GroomLayer& layer : layers) layer.isInApplyTextureMode = false;
}

}  // namespace pipkin::TuftwickGroomingTool
