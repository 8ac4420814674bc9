#pragma once

#include <optional>

#include "fur/data/card_mesh_properties.h"
#include "fur/data/fur_settings.h"
#include "fur/data/hair_strand.h"
#include "fur/data/shared_array.h"

namespace pipkin {
class ComputeProgram;
class Mesh;
}  // namespace pipkin

namespace pipkin::TuftwickGroomingTool {

class GroomContainer;
class MeshBaker;

// A point of a guide, and the guide's length.
using ClumpPointStruct = Vec4;

// All the way at the tip, and not at all at the root.
Curve usualAttractionCurve();

// Guides that draw the strands near them, or the guides of a finer modifier, into tufts.
class ClumpModifierLayer {
 public:
  SharedArray<HairStrand> clumps;
  // From the tip at 0 to the root at 1. Without keys it is the usual one.
  Curve attractionCurve;
  SERIALISED(clumps, attractionCurve);

  std::shared_ptr<GpuBuffer> clumpsBuffer;
  std::shared_ptr<GpuBuffer> clumpsPositionBuffer;
  std::shared_ptr<GpuBuffer> clumpAttractionBuffer;

  // Does nothing without guides.
  void recreateClumpBuffer();
  void createClumpAttractionBuffer(int attractionPointsCount);
  void updateClumpAttractionBuffer();

  // Both work out the guides' points on `sourceMesh`; a child's follow those of its parent.
  void dispatchParentClumpKernel(ComputeProgram& program, int kernel, const GpuBuffer* sourceMesh,
                                 const CardMeshProperties& card);
  void dispatchChildClumpKernel(const ClumpModifierLayer& parent, ComputeProgram& program, int kernel,
                                const GpuBuffer* sourceMesh, const CardMeshProperties& card);

  void copyFromComputeBufferToNativeObject();
  void disposePositionAndAttractionBuffers();
  void dispose();
  ClumpModifierLayer Clone() const;

 private:
  void dispatch(bool asChild, ComputeProgram& program, int kernel, const GpuBuffer* sourceMesh, int rows);
};

// Strands that share a card and their clumps.
class HairStrandLayer {
 public:
  SharedArray<HairStrand> layerHairStrands;
  // The coarsest first. Each one's guides follow those before, and the strands follow the last.
  std::vector<ClumpModifierLayer> clumpsModifiers;
  CardMeshProperties cardMeshProperties;
  // These two count when the renderer asks for each layer's own. Without settings the layer stands still.
  std::optional<VerletSimulationSettings> verletSimulationSettings;
  float sourceMeshNormalToStrandNormalPercent = -1.0f;
  std::string layerName;
  SERIALISED(layerHairStrands, clumpsModifiers, cardMeshProperties, verletSimulationSettings,
             sourceMeshNormalToStrandNormalPercent, layerName);

  std::shared_ptr<GpuBuffer> hairStrandsBuffer;

  // Made on first use.
  const Mesh& CardMesh();
  void recreateCardMesh();
  // `madeAhead`, if it holds one record for each strand, is taken in place of a new upload.
  void recreateHairStrandsBuffers(std::shared_ptr<GpuBuffer> madeAhead = nullptr);
  void passCardMeshPropertiesToComputeShader(int kernel, ComputeProgram& program);

  bool hasClumps() const { return !clumpsModifiers.empty(); }
  // These three are for a layer that has clumps.
  const ClumpModifierLayer& getLastClumpModifier() const { return clumpsModifiers.back(); }
  GpuBuffer* getLastClumpModifierBuffer() const { return getLastClumpModifier().clumpsPositionBuffer.get(); }
  GpuBuffer* getLastClumpAttractionBuffer() const {
    return getLastClumpModifier().clumpAttractionBuffer.get();
  }

  void copyValuesFromComputeBufferToNativeObject();
  // Gives it plain, wide cards when the groom asks for them.
  HairStrandLayer& setupCardShape(const GroomContainer& groomContainer);
  void dispose();
  // Without its name and its own motion and normals.
  HairStrandLayer Clone() const;

 private:
  std::shared_ptr<Mesh> cardMesh;
  std::shared_ptr<MeshBaker> meshBaker;
};

}  // namespace pipkin::TuftwickGroomingTool
