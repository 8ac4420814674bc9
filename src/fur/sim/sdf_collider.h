#pragma once

#include <memory>

#include "fur/data/fur_settings.h"
#include "platform/math/shapes.h"
#include "platform/scene/scene_object.h"

namespace pipkin {
class ComputeProgram;
class GpuBuffer;
class Renderer;
}  // namespace pipkin

namespace pipkin::TuftwickGroomingTool {

class MeshBaker;

// The signed distance field of one mesh: a grid that tells a strand how deep inside it is, and the way out.
class SDFColliderCommon {
 public:
  // Bounds that would need more cells get no field.
  static constexpr float kMostCells = 4e6f;

  // The baker and the settings must outlive it. The renderer's bounds size the grid.
  SDFColliderCommon(Renderer* renderer, const MeshBaker& meshBaker, const VerletSimulationSettings& settings);
  ~SDFColliderCommon();

  // Of the mesh as it was last baked, placed as `transform` is. It is also handed to the kernel of
  // `additionalCompute`, unless that is null. False when there is no field.
  bool createSDF(const SceneObject& transform, ComputeProgram* additionalCompute, int additionalKernel);
  // Moves the nodes that are inside, and their vertices, out of it.
  void collideWith(const GpuBuffer* verletNodes, const GpuBuffer* furMeshBuffer, int vertexBufferStride);

 private:
  bool fitGrid();
  void sendValuesToCompute(ComputeProgram& compute, int kernel) const;

  std::unique_ptr<ComputeProgram> computeShader;
  std::unique_ptr<GpuBuffer> sdf;
  Ref<Renderer> renderer;
  int initializeSignedDistanceFieldKernel;
  int constructSignedDistanceFieldKernel;
  int finalizeSignedDistanceFieldKernel;
  int collideWithVerletNodesKernel;
  const MeshBaker& meshBaker;
  const VerletSimulationSettings& settings;

  Vec3 origin;
  float cellSize = 0.0f;
  Int3 numCells;
};

// Makes its object's mesh something that the fur and hair which list it cannot enter.
class SDFCollider : public Component {
 public:
  SDFCollider();
  ~SDFCollider() override;

  VerletSimulationSettings verletSimulationSettings;
  // Its field is built once instead of in every frame.
  bool isStatic = false;
  SERIALISED(verletSimulationSettings, isStatic);

  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;

  // Does nothing for strands whose bounds are far away.
  void collideWith(const GpuBuffer* nodesBuffer, const Bounds& furOrHairRendererBounds,
                   const GpuBuffer* furMeshBuffer, int vertexBufferStride);
  // For a static one that has moved, or another mesh.
  void recreateSDF();

 private:
  std::unique_ptr<MeshBaker> meshBaker;
  std::unique_ptr<SDFColliderCommon> sdfColliderCommon;
  bool isFirst = true;
  Ref<Renderer> currentRenderer;
};

// Removes a collider, and then itself, in its first frame.
class DestroyObject : public Component {
 public:
  Ref<SDFCollider> destroyTarget;
  SERIALISED(destroyTarget);

  void OnFrame() override;
};

}  // namespace pipkin::TuftwickGroomingTool
