#pragma once

#include "fur/data/fur_settings.h"
#include "fur/render/strand_renderer.h"

namespace pipkin::TuftwickGroomingTool {

class HairContainer;

// Draws curve hair as ribbons that face the camera. Skinned hair follows this object's mesh.
class HairRenderer : public StrandRenderer {
 public:
  HairRenderer();
  ~HairRenderer() override;

  // It may be given later. After changing it or its points, call `recreate`.
  Ref<HairContainer> hairContainer;
  // The motion, the wind and the normals count.
  FurRendererSettings settings{.sourceMeshNormalToStrandNormalPercent = 0.9f};
  SERIALISED_AFTER(StrandRenderer, hairContainer, settings);

  void OnEnable() override;
  void OnDisable() override;

  // One frame's work. It runs by itself before each frame is drawn.
  void updateAndRenderHair();
  float getStrandsWidth() const;

  void recreate();
  // After the asset's shape curve has changed.
  void rebuildShapeBuffer();

 private:
  const VerletSimulationSettings& motionSettings() const override {
    return settings.verletSimulationSettings;
  }
  void initialize();
  void clearResources();
  void swingHair(const Camera& camera);

  std::unique_ptr<ComputeProgram> hairRendererCompute;
  int allInOneKernel = 0;
  std::unique_ptr<GpuBuffer> hairStrandPointsBuffer;
  std::unique_ptr<GpuBuffer> verletNodesBuffer;
  std::unique_ptr<GpuBuffer> strandShapeBuffer;
};

}  // namespace pipkin::TuftwickGroomingTool
