#pragma once

#include <memory>
#include <vector>

#include "fur/data/fur_container.h"
#include "platform/gpu/gpu_buffer_fill.h"

namespace pipkin::TuftwickGroomingTool {

// The large buffers of a fur renderer's next build, written a slice at a time over several frames while the
// fur that is there stays drawn. Once all are written, the renderer swaps them in within one frame. Tens of
// thousands of strands need over a hundred megabytes, which one frame cannot fill without a visible stop. The
// largest buffers are made on another thread meanwhile (GpuBufferMaker), and those of zeros need no writing.
class FurRebuild {
 public:
  // `moves`: some layer sways, and so needs the solver's nodes.
  FurRebuild(const FurContainer& furContainer, bool moves);
  ~FurRebuild();

  size_t bytes() const;
  // Writes up to `budget` bytes more, or, once all are written, readies the culling records. Buffers still
  // being made elsewhere are written in a later frame.
  void advance(size_t budget);
  // All that is left, within this frame.
  void finish();
  bool isReady() const { return isCulledReady; }
  // Whether the asset still holds the strands and the cards that these buffers are made for.
  bool fits(const FurContainer& furContainer) const;

  // Each hands over what it has made, once, and nothing before everything is written.
  FurContainer::MadeAhead takeStrands();
  std::unique_ptr<GpuBuffer> takeVertices();
  std::unique_ptr<GpuBuffer> takeIndices();
  std::unique_ptr<GpuBuffer> takeCullTriangles();
  std::unique_ptr<GpuBuffer> takeNodes();
  std::unique_ptr<GpuBuffer> takeRestPositions();

 private:
  struct LayerShape {
    SharedArray<HairStrand> strands;
    Int2 cardGrid;  // Columns and rows of vertices.
    int cardVertices = 0;
    std::vector<uint32_t> cardIndices;
  };
  static LayerShape shapeOf(const HairStrandLayer& layer);
  static Int2 cardGrid(const CardMeshProperties& card);
  // The fur mesh's indices [first, first + count), as FurContainer lays them out.
  void writeIndices(int first, int count, uint32_t* out) const;
  std::vector<GpuBufferFill*> fills() const;
  bool isWritten() const;
  std::unique_ptr<GpuBuffer> take(const std::unique_ptr<GpuBufferFill>& fill) const;

  std::vector<LayerShape> layers;
  // The same indices as the index buffer's, for the fur mesh's own list.
  std::vector<uint32_t> meshIndices;
  bool isCulledReady = false;
  std::vector<std::unique_ptr<GpuBufferFill>> strandsFills;
  std::unique_ptr<GpuBufferFill> vertices, indices, cullTriangles, nodes, restPositions;
};

}  // namespace pipkin::TuftwickGroomingTool
