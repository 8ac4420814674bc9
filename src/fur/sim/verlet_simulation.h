#pragma once

#include <memory>

#include "fur/data/fur_settings.h"

namespace pipkin {
class ComputeProgram;
class GpuBuffer;
}  // namespace pipkin

namespace pipkin::TuftwickGroomingTool {

// Only kernels look inside these two: see kernels/fur/shared/nodes.glsl.
struct VerletNodeStruct {
  Vec4 now, before, skin, side;
};
struct RestPositionStruct {
  Vec4 place, row;
};
static_assert(sizeof(VerletNodeStruct) == 64 && sizeof(RestPositionStruct) == 32);

// One step of a run of equal strands, for either solver kernel.
struct VerletStep {
  void send(ComputeProgram& program, int kernel, const GpuBuffer& nodes,
            const VerletSimulationSettings& settings, float deltaTime) const;

  int strandsCount = 0;
  int strandNodesCount = 0;
  int layerNodeStartIndex = 0;
  Vec3 worldSpaceCameraPos;
  float normalPercent = 0.0f;
  // The body's distance field has been handed to the kernel in this frame.
  bool hasBodyField = false;
};

// Sways the cards of one fur renderer. There is one node for each card row, and so for every two vertices.
class VerletSimulation {
 public:
  // The settings must outlive it.
  VerletSimulation(int verticesCount, const FurRendererSettings& furRendererSettings);
  ~VerletSimulation();

  // Absent until a layer has moved.
  std::unique_ptr<GpuBuffer> verletNodesBuffer;

  void setFurMeshBuffer(const GpuBuffer& furMeshBuffer, int furMeshBufferStride);
  // Zeroed nodes made ahead, for the first layer that moves. Either is dropped unless it has one record for
  // each node.
  void useNodeBuffers(std::unique_ptr<GpuBuffer> nodes, std::unique_ptr<GpuBuffer> restPositions);
  static void setupWind(ComputeProgram& compute, int kernel, FurRendererSettings& furRendererSettings);

  // For each layer, before and after its card kernel. A layer without settings stands still.
  void setupVerlet(ComputeProgram& furSetupComputeShader, int kernel,
                   const VerletSimulationSettings* settings);
  void update(const VerletStep& step, const VerletSimulationSettings* settings);
  // For a frame that goes by without a step: the strands start again from rest, wherever the body is by then.
  void loseTrack() { hasLostTrack = true; }

  ComputeProgram& program() const { return *compute; }
  int getKernel() const { return verletKernel; }

 private:
  void stepRelaxAndCollision(const VerletStep& step, const VerletSimulationSettings& settings);

  std::unique_ptr<ComputeProgram> compute;
  std::unique_ptr<GpuBuffer> verletRestPositionsBuffer;
  int nodesCount;
  const FurRendererSettings& furRendererSettings;
  int verletKernel;
  int framesCount = 0;
  bool hasLostTrack = false;
};

}  // namespace pipkin::TuftwickGroomingTool
