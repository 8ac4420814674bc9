#pragma once

#include "fur/data/extensions.h"
#include "fur/data/hair_strand_layer.h"
#include "platform/scene/event.h"

namespace pipkin::TuftwickGroomingTool {

struct FurLodProperties {
  float strandsScale = 1.0f;  // Widens the strands that are left.
  int skipStrandsCount = 1;   // One strand in this many is drawn.
  float startDistance = 0.0f;
  SERIALISED(strandsScale, skipStrandsCount, startDistance);
};

// The fur of one animal. It holds GPU buffers that its renderer releases, so each renderer needs its own.
class FurContainer : public Asset {
 public:
  // A renderer that finds it changed starts afresh.
  int id = Extensions::newId();
  std::vector<HairStrandLayer> layerStrandsList;
  // The first three are used, nearest first.
  std::vector<FurLodProperties> furLods;
  float culledDistance = 1000.0f;
  std::string groomContainerGuid;
  float worldScale = 1.0f;
  SERIALISED(id, layerStrandsList, furLods, culledDistance, groomContainerGuid, worldScale);

  // Asks the next `update` to rebuild the buffers and the triangles.
  bool NeedsUpdate = false;
  // Raised when the number of strands or the cards have changed.
  Event<> recreateAll;
  // Of the whole fur mesh: layer by layer and strand by strand, a whole card for each.
  std::vector<uint32_t> TriangleIndexArray;

  // What a renderer has made ahead, over several frames, for the strands that the asset holds now.
  struct MadeAhead {
    std::vector<std::shared_ptr<GpuBuffer>> strandsBuffers;  // One for each layer.
    std::vector<uint32_t> triangleIndices;                   // For TriangleIndexArray.
  };
  // A part of `madeAhead` that is missing, or no longer fits, is made again.
  void update(MadeAhead* madeAhead = nullptr);
  void recreateHairStrandsBuffers(MadeAhead* madeAhead = nullptr);
  void updateClumpAttrationCurveBuffer();
  void recreateCardMeshes();
  void disposeBuffers();

  // Gives it the three usual levels unless it has some.
  void initLods();
  void initLodTriangleIndices(std::vector<HairStrandLayer>& layers);
  // Every strand gets its card, whatever is to be skipped: the culling kernels thin them out.
  static std::vector<uint32_t> createProceduralTrianglesIndices(const Mesh& card, int hairStrandsCount,
                                                                int skipStrandCount, int offset);
  // Indices [first, first + count) of a layer's part of the fur mesh, in which strand after strand has a
  // whole card of `cardVertices` vertices, numbered from `offset`.
  static void writeCardIndices(const std::vector<uint32_t>& cardIndices, int cardVertices, uint32_t offset,
                               int first, int count, uint32_t* out);

  int layerCount() const { return static_cast<int>(layerStrandsList.size()); }
  bool hasLayer(int index) const { return index >= 0 && index < layerCount(); }
  // At least 1.
  int getCombinedVerticesCount();
  int combinedIndicesCount();
  // An index past the end means the last layer.
  int getLayerStrandsCount(int index) const;
  // Null before the first `update`.
  GpuBuffer* getLayerStrandsBuffer(int index) const;

  void dispatchClumpsKernel(ComputeProgram& program, int updateClumpsKernel, const GpuBuffer* sourceMesh);

  // Both read back what the groom kernels wrote: the strands, and the guides.
  void copyValuesFromComputeBufferToNativeObject();
  void copyClumpValuesFromComputeBufferToNativeObject();

  // An index out of range does nothing.
  void removeLayer(int index);
  void removeClumpModifier(int layerIndex, int clumpIndex);
  void duplicateLayer(int index);

  void regenerateID() { id = Extensions::newId(); }
};

}  // namespace pipkin::TuftwickGroomingTool
