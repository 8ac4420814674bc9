/*
 * Fills the GPU buffers of a fur's next build in slices, so that the cost spreads over many
 * frames. The constructor sizes one fill for each buffer from the strands and card shapes of the
 * layers, advance spends a byte budget on them in turn, and a last step has a kernel write the
 * culling records from the finished vertices and indices. Only then do the take methods give
 * anything out. The shapes kept in `layers` serve both to compute indices and to tell, in fits,
 * whether the asset has changed since.
 */
#include "fur/render/fur_rebuild.h"

#include <cstring>

#include "fur/data/fur_mesh_creator.h"
#include "fur/render/cull_and_sort_controller.h"
#include "fur/sim/verlet_simulation.h"
#include "platform/render/mesh.h"

namespace pipkin::TuftwickGroomingTool {

FurRebuild::LayerShape FurRebuild::shapeOf(const HairStrandLayer& layer) {
  const std::unique_ptr<Mesh> card = FurMeshCreator::CreateHairCard(layer.cardMeshProperties);
  return {layer.layerHairStrands, cardGrid(layer.cardMeshProperties), card->VertexCount(), card->Indices()};
}

// A card's vertices and triangles follow from its columns and rows alone.
Int2 FurRebuild::cardGrid(const CardMeshProperties& card) {
  return {card.getCardMeshVerticesX(), card.getCardMeshVerticesY()};
}

FurRebuild::FurRebuild(const FurContainer& furContainer, bool moves) {
  int vertexCount = 0;
  int indexCount = 0;
  for (const HairStrandLayer& layer : furContainer.layerStrandsList) {
    // `shape` points into `layers` and holds only until the next emplace_back, which may move the
    // elements. That is why the writer below captures the strands by value.
    const LayerShape& shape = layers.emplace_back(shapeOf(layer));
    vertexCount += shape.cardVertices * shape.strands.size();
    indexCount += std::ssize(shape.cardIndices) * shape.strands.size();
    strandsFills.push_back(std::make_unique<GpuBufferFill>(
        shape.strands.size(), sizeof(HairStrand::Record),
        [strands = shape.strands](int first, int count, std::byte* out) {
          strands.recordsInto(first, count, reinterpret_cast<HairStrand::Record*>(out));
        }));
  }
  // As FurContainer::getCombinedVerticesCount has it.
  vertexCount = std::max(vertexCount, 1);
  vertices = std::make_unique<GpuBufferFill>(vertexCount, sizeof(FurMeshCreator::MeshBufferData));
  // The list must have its full size before the first slice, because the writer below stores each
  // slice at its final place in it and then copies it to the buffer. The writer also captures
  // `this`, so the object must stay where it is.
  meshIndices.resize(indexCount);
  indices = std::make_unique<GpuBufferFill>(indexCount, sizeof(uint32_t),
                                            [this](int first, int count, std::byte* out) {
                                              writeIndices(first, count, &meshIndices[first]);
                                              std::memcpy(out, &meshIndices[first], count * sizeof(uint32_t));
                                            });
  cullTriangles = std::make_unique<GpuBufferFill>(indexCount / 3, CullAndSortController::TriangleRecordBytes);
  if (moves) {
    // One node serves two vertices, the pair in a row of a ribbon card: 16 vertices of a card with
    // 8 rows make 8 nodes. Without motion both fills stay null, and so do the buffers taken from
    // them.
    nodes = std::make_unique<GpuBufferFill>(vertexCount / 2, sizeof(VerletNodeStruct));
    restPositions = std::make_unique<GpuBufferFill>(vertexCount / 2, sizeof(RestPositionStruct));
  }
}

FurRebuild::~FurRebuild() = default;

void FurRebuild::writeIndices(int first, int count, uint32_t* out) const {
  int layerFirst = 0;
  uint32_t vertexOffset = 0;
  for (const LayerShape& layer : layers) {
    const int layerCount = std::ssize(layer.cardIndices) * layer.strands.size();
    // How much of the wanted range lies in this layer; 0 when the layer ends before it or nothing
    // is left to write. With layers of 12 and 6 indices, first = 10 and count = 5 give 2 here,
    // from the layer's index 10, and then 3 from index 0 of the second layer.
    const int here = std::clamp(layerFirst + layerCount - first, 0, count);
    FurContainer::writeCardIndices(layer.cardIndices, layer.cardVertices, vertexOffset, first - layerFirst,
                                   here, out);
    first += here;
    count -= here;
    out += here;
    layerFirst += layerCount;
    vertexOffset += layer.cardVertices * layer.strands.size();
  }
}

std::vector<GpuBufferFill*> FurRebuild::fills() const {
  std::vector<GpuBufferFill*> all;
  for (const auto& fill : strandsFills) all.push_back(fill.get());
  // Node fills that were never made are left out, so callers can follow each pointer.
  for (const auto* fill : {&vertices, &indices, &cullTriangles, &nodes, &restPositions}) {
    if (*fill) all.push_back(fill->get());
  }
  return all;
}

size_t FurRebuild::bytes() const {
  size_t total = 0;
  for (const GpuBufferFill* fill : fills()) total += fill->Bytes();
  return total;
}

// The culling records take a frame of their own, since a kernel writes them.
void FurRebuild::advance(size_t budget) {
  if (isCulledReady) return;
  if (isWritten()) {
    std::vector<Int2> cardRuns;
    int first = 0;
    for (const LayerShape& layer : layers) {
      // Cards of 12 indices have 4 triangles, so after 100 strands of them the next layer's run
      // starts at triangle 400.
      cardRuns.emplace_back(first, std::ssize(layer.cardIndices) / 3);
      first += cardRuns.back().y * layer.strands.size();
    }
    CullAndSortController::initializeTriangles(*indices->Written(), *vertices->Written(),
                                               *cullTriangles->Written(), cardRuns);
    isCulledReady = true;
    return;
  }
  const std::vector<GpuBufferFill*> all = fills();
  // Every fill is prepared before any is written, so a buffer late in the list need not wait for
  // the budget to reach it.
  for (GpuBufferFill* fill : all) fill->Prepare();
  for (GpuBufferFill* fill : all) {
    while (!fill->Done() && budget > 0) {
      const size_t written = fill->Advance(budget);
      // Nothing written means this buffer can't take data yet. The budget then goes to the next
      // one instead of looping here.
      if (written == 0) break;
      // The budget is unsigned and would wrap round if a fill wrote more than it was given.
      budget -= std::min(budget, written);
    }
  }
}

void FurRebuild::finish() {
  // With the fills complete, a budget of 0 is enough: advance goes straight to the culling
  // records.
  for (GpuBufferFill* fill : fills()) fill->Finish();
  advance(0);
}

bool FurRebuild::isWritten() const {
  return std::ranges::all_of(fills(), [](const GpuBufferFill* fill) { return fill->Done(); });
}

bool FurRebuild::fits(const FurContainer& furContainer) const {
  if (furContainer.layerStrandsList.size() != layers.size()) return false;
  for (size_t i = 0; i < layers.size(); ++i) {
    const HairStrandLayer& layer = furContainer.layerStrandsList[i];
    // Strands are compared by the array they share, not one by one, and cards by their grid, which
    // settles their vertex count and indices.
    if (!layers[i].strands.sharesItemsWith(layer.layerHairStrands) ||
        layers[i].cardGrid != cardGrid(layer.cardMeshProperties)) {
      return false;
    }
  }
  return true;
}

std::unique_ptr<GpuBuffer> FurRebuild::take(const std::unique_ptr<GpuBufferFill>& fill) const {
  return fill && isReady() ? fill->Take() : nullptr;
}

FurContainer::MadeAhead FurRebuild::takeStrands() {
  FurContainer::MadeAhead made;
  for (const auto& fill : strandsFills) made.strandsBuffers.push_back(take(fill));
  // Moving the list out is possible only now, as the index writer, which stores into it, has run
  // for the last time.
  if (isReady()) made.triangleIndices = std::move(meshIndices);
  return made;
}

std::unique_ptr<GpuBuffer> FurRebuild::takeVertices() { return take(vertices); }
std::unique_ptr<GpuBuffer> FurRebuild::takeIndices() { return take(indices); }
std::unique_ptr<GpuBuffer> FurRebuild::takeCullTriangles() { return take(cullTriangles); }
std::unique_ptr<GpuBuffer> FurRebuild::takeNodes() { return take(nodes); }
std::unique_ptr<GpuBuffer> FurRebuild::takeRestPositions() { return take(restPositions); }

}  // namespace pipkin::TuftwickGroomingTool
