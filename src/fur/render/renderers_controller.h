#pragma once

#include <memory>
#include <vector>

#include "platform/render/mesh_renderer.h"

namespace pipkin::TuftwickGroomingTool {

// Draws a fur mesh, and says what a pass that records motion or traces rays is to make of it.
class FurMeshRenderer : public MeshRenderer {
 public:
  enum class Motion { None, Camera, Object };

  // With Object it exists only for its motion, and adds nothing to the picture.
  Motion motionVectorMode = Motion::Camera;
  bool tracesDynamicGeometry = false;

 private:
  void Submit(DrawList& list) override;
};

// The mesh that the kernels write and the objects that draw it. They stand at the origin, since the vertices
// are in world space.
class TuftwickRenderersController {
 public:
  TuftwickRenderersController();
  ~TuftwickRenderersController();

  Ref<SceneObject> hairMeshRendererObject;
  Ref<FurMeshRenderer> hairMeshMeshRenderer;
  // Absent in the universal pipeline.
  Ref<SceneObject> motionVectorRendererObject;
  Ref<FurMeshRenderer> motionVectorMeshRenderer;
  std::unique_ptr<Mesh> hairMesh;
  Ref<GpuBuffer> hairMeshBuffer;

  // The two buffers, if given, were made ahead for this mesh: see Mesh::UseBuffers.
  void createRendererObject(bool isHighDefinition, bool isUniversal, Material* motionVectorMaterial,
                            int verticesCount, const std::vector<uint32_t>& triangleIndices,
                            std::unique_ptr<GpuBuffer> vertices = nullptr,
                            std::unique_ptr<GpuBuffer> indices = nullptr);
  // Its vertices are FurMeshCreator::MeshBufferData, all zero.
  Mesh& createFurMesh(int verticesCount, const std::vector<uint32_t>& triangleIndices,
                      std::unique_ptr<GpuBuffer> vertices = nullptr,
                      std::unique_ptr<GpuBuffer> indices = nullptr);

  // For each frame in which the fur has moved. `source` may be null.
  void setupRenderers(bool isCreateMeshPass, Material* material, const Vec3& position, const Renderer* source,
                      bool isUniversal, bool motionVectors);
  // Wide enough for any strand.
  static Bounds calculateBounds(const Vec3& position, const Renderer* source);
  void setMotionVectorEnabledState(bool isUniversal, bool motionVectors);

  void enableRenderer() { setRendererEnabled(true); }
  void disableRenderer() { setRendererEnabled(false); }
  bool isReady() const { return hairMeshMeshRenderer != nullptr; }
  // These two are for one that is ready.
  int getVertexBufferStride() const;
  Bounds getRendererBounds() const { return hairMeshMeshRenderer->WorldBounds(); }
  static FurMeshRenderer* getMeshRenderer(SceneObject& object) { return object.FindOrAdd<FurMeshRenderer>(); }

  // Forgets the objects without destroying them.
  void clearObjects();
  void destroy();

 private:
  void setRendererEnabled(bool enabled);
  FurMeshRenderer* showMeshOn(Ref<SceneObject>& object, const char* objectName);
};

}  // namespace pipkin::TuftwickGroomingTool
