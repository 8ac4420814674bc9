/*
 * Keeps the GPU buffers and triangle list of a coat in step with its layers. Whoever changes the
 * layers sets `NeedsUpdate`; the next `update` rebuilds strand buffers, then clump buffers, then
 * triangles, taking over what was made ahead where it fits. Groom kernels write to the buffers,
 * and the two copy methods bring their results back to the layers.
 */
#include "fur/data/fur_container.h"

#include <utility>

#include "platform/render/mesh.h"

namespace pipkin::TuftwickGroomingTool {

void FurContainer::update(MadeAhead* madeAhead) {
  // The flag is lowered before the work, so one request gives one rebuild. Without a request,
  // `madeAhead` is left untouched.
  if (!std::exchange(NeedsUpdate, false)) return;
  recreateHairStrandsBuffers(madeAhead);
  for (HairStrandLayer& layer : layerStrandsList) {
    for (ClumpModifierLayer& modifier : layer.clumpsModifiers) {
      modifier.recreateClumpBuffer();
      modifier.createClumpAttractionBuffer(layer.cardMeshProperties.getCardMeshVerticesY());
    }
  }
  // Has to follow the loop above, since it updates the attraction buffers that were just created.
  updateClumpAttrationCurveBuffer();
  // Only the length is compared. A card of 1 by 4 cells has 24 indices, so 100 strands need 2400;
  // any other length means the list is built here.
  if (madeAhead && std::ssize(madeAhead->triangleIndices) == combinedIndicesCount()) {
    initLods();
    TriangleIndexArray = std::move(madeAhead->triangleIndices);
  } else {
    initLodTriangleIndices(layerStrandsList);
  }
}

int FurContainer::combinedIndicesCount() {
  int count = 0;
  for (HairStrandLayer& layer : layerStrandsList) {
    count += std::ssize(layer.CardMesh().Indices()) * layer.layerHairStrands.size();
  }
  return count;
}

void FurContainer::recreateHairStrandsBuffers(MadeAhead* madeAhead) {
  for (size_t i = 0; i < layerStrandsList.size(); ++i) {
    const bool hasOne = madeAhead && i < madeAhead->strandsBuffers.size();
    // Moving empties the entry in `madeAhead`, so its buffers can be handed over only once. A null
    // pointer leaves the layer to make its own.
    layerStrandsList[i].recreateHairStrandsBuffers(hasOne ? std::move(madeAhead->strandsBuffers[i])
                                                          : nullptr);
  }
}

void FurContainer::updateClumpAttrationCurveBuffer() {
  for (HairStrandLayer& layer : layerStrandsList) {
    for (ClumpModifierLayer& modifier : layer.clumpsModifiers) modifier.updateClumpAttractionBuffer();
  }
}

void FurContainer::recreateCardMeshes() {
  for (HairStrandLayer& layer : layerStrandsList) layer.recreateCardMesh();
}

void FurContainer::disposeBuffers() {
  for (HairStrandLayer& layer : layerStrandsList) layer.dispose();
}

void FurContainer::initLods() {
  // From 10 on, one strand in 3 is drawn at twice the width; from 20 on, one in 8 at four times.
  if (furLods.empty()) furLods = {{1.0f, 1, 0.0f}, {2.0f, 3, 10.0f}, {4.0f, 8, 20.0f}};
}

void FurContainer::initLodTriangleIndices(std::vector<HairStrandLayer>& layers) {
  initLods();
  TriangleIndexArray.clear();
  int offset = 0;
  for (HairStrandLayer& layer : layers) {
    const int strands = layer.layerHairStrands.size();
    const std::vector<uint32_t> indices =
        createProceduralTrianglesIndices(layer.CardMesh(), strands, 1, offset);
    TriangleIndexArray.insert(TriangleIndexArray.end(), indices.begin(), indices.end());
    // Counts vertices, not indices. With 10 vertices a card and 100 strands, the next layer's
    // vertices start at 1000, so layer order here must match the order in the vertex buffer.
    offset += layer.CardMesh().VertexCount() * strands;
  }
}

std::vector<uint32_t> FurContainer::createProceduralTrianglesIndices(const Mesh& card, int hairStrandsCount,
                                                                     int /*skipStrandCount*/, int offset) {
  std::vector<uint32_t> indices(card.Indices().size() * std::max(hairStrandsCount, 0));
  // With no strands or an empty card the count is 0, so the division by the card's length is never
  // reached.
  writeCardIndices(card.Indices(), card.VertexCount(), offset, 0, std::ssize(indices), indices.data());
  return indices;
}

void FurContainer::writeCardIndices(const std::vector<uint32_t>& cardIndices, int cardVertices,
                                    uint32_t offset, int first, int count, uint32_t* out) {
  const int perCard = std::ssize(cardIndices);
  // Each index is worked out from its position alone, so a long list can be written in separate
  // pieces. With 24 indices and 10 vertices a card, position 50 is entry 2 of the third card,
  // raised by `offset` + 20. `out` points at the slot for `first`, not at the start of the list.
  for (int at = first; at < first + count; ++at) {
    *out++ = cardIndices[at % perCard] + offset + static_cast<uint32_t>(at / perCard * cardVertices);
  }
}

int FurContainer::getCombinedVerticesCount() {
  int count = 0;
  for (HairStrandLayer& layer : layerStrandsList) {
    count += layer.CardMesh().VertexCount() * layer.layerHairStrands.size();
  }
  return std::max(count, 1);
}

int FurContainer::getLayerStrandsCount(int index) const {
  // With no layers this gives -1, which `hasLayer` turns down, so the count is 0.
  index = std::min(index, layerCount() - 1);
  return hasLayer(index) ? layerStrandsList[index].layerHairStrands.size() : 0;
}

GpuBuffer* FurContainer::getLayerStrandsBuffer(int index) const {
  return hasLayer(index) ? layerStrandsList[index].hairStrandsBuffer.get() : nullptr;
}

void FurContainer::dispatchClumpsKernel(ComputeProgram& program, int kernel, const GpuBuffer* sourceMesh) {
  for (HairStrandLayer& layer : layerStrandsList) {
    // The order of the list is the hierarchy: the first modifier works from the source mesh alone,
    // and each later one also gets the modifier before it, which has been dispatched by then.
    const ClumpModifierLayer* parent = nullptr;
    for (ClumpModifierLayer& modifier : layer.clumpsModifiers) {
      if (parent) {
        modifier.dispatchChildClumpKernel(*parent, program, kernel, sourceMesh, layer.cardMeshProperties);
      } else {
        modifier.dispatchParentClumpKernel(program, kernel, sourceMesh, layer.cardMeshProperties);
      }
      parent = &modifier;
    }
  }
}

void FurContainer::copyValuesFromComputeBufferToNativeObject() {
  for (HairStrandLayer& layer : layerStrandsList) layer.copyValuesFromComputeBufferToNativeObject();
}

void FurContainer::copyClumpValuesFromComputeBufferToNativeObject() {
  for (HairStrandLayer& layer : layerStrandsList) {
    for (ClumpModifierLayer& modifier : layer.clumpsModifiers) modifier.copyFromComputeBufferToNativeObject();
  }
}

// Later layers move down by one index. Like the two methods below, this does not set `NeedsUpdate`
// or raise `recreateAll`; that is left to the caller.
void FurContainer::removeLayer(int index) {
  if (hasLayer(index)) layerStrandsList.erase(layerStrandsList.begin() + index);
}

// The modifier after the erased one gets a new parent: the one before it, or none if the first was
// erased.
void FurContainer::removeClumpModifier(int layerIndex, int clumpIndex) {
  if (!hasLayer(layerIndex)) return;
  std::vector<ClumpModifierLayer>& modifiers = layerStrandsList[layerIndex].clumpsModifiers;
  if (clumpIndex >= 0 && clumpIndex < std::ssize(modifiers)) modifiers.erase(modifiers.begin() + clumpIndex);
}

// The copy goes to the end of the list, so existing indices stay valid.
void FurContainer::duplicateLayer(int index) {
  if (hasLayer(index)) layerStrandsList.push_back(layerStrandsList[index].Clone());
}

}  // namespace pipkin::TuftwickGroomingTool
