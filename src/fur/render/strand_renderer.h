#pragma once

#include <string>

#include "fur/render/renderers_controller.h"
#include "fur/sim/collider_helper.h"

namespace pipkin {
class Camera;
}

namespace pipkin::TuftwickGroomingTool {

class MeshBaker;
class SDFCollider;
class SDFColliderCommon;
struct VerletSimulationSettings;

// What fur cards and curve hair share: the body they grow on, which is this object's mesh, their materials,
// the mesh they are drawn as and the things they bump into.
class StrandRenderer : public Component {
 public:
  StrandRenderer();
  ~StrandRenderer() override;

  // The camera that the strands face and are thinned out for; otherwise the main one.
  Ref<Camera> lodCamera;
  // Both are given the pipeline's own when absent.
  Ref<Material> material;
  Ref<Material> motionVectorMaterial;
  bool motionVectors = true;
  // Neither list counts until both are given. The colliders need not be enabled.
  ColliderList<SphereCollider> sphereColliders;
  ColliderList<CapsuleCollider> capsuleColliders;
  std::vector<Ref<SDFCollider>> sdfColliders;
  SERIALISED(lodCamera, material, motionVectorMaterial, motionVectors, sphereColliders, capsuleColliders,
             sdfColliders);

  // That of the body.
  Ref<Renderer> CurrentRenderer;
  TuftwickRenderersController renderersController;
  std::unique_ptr<MeshBaker> meshBaker;

  // After the body's mesh has changed size.
  void recreateSdfCollider();

 protected:
  virtual const VerletSimulationSettings& motionSettings() const = 0;

  void bakeBody();
  void loadMaterials(const std::string& postfix);
  void createRendererObject(int verticesCount, const std::vector<uint32_t>& triangleIndices,
                            std::unique_ptr<GpuBuffer> vertices = nullptr,
                            std::unique_ptr<GpuBuffer> indices = nullptr);
  void setupCollidersBuffer() { colliders.setupCollidersBuffer(sphereColliders, capsuleColliders); }
  void releaseBodyAndMesh() {
    releaseMesh();
    releaseBody();
  }
  void releaseBody();
  // With the colliders' buffer.
  void releaseMesh();

  // The strands are objects of their own, which would hang in the air when the body is hidden.
  bool isBodyHidden() const { return CurrentRenderer && !CurrentRenderer->Enabled(); }
  void sendPlacement(ComputeProgram& program) const;
  void sendColliders(ComputeProgram& program, int kernel);
  void collideWithOtherSDFColliders(const GpuBuffer* nodes);

  bool isHighDefinitionPipeline = false;
  bool isUniversalPipeline = false;
  std::unique_ptr<SDFColliderCommon> sdfColliderCommon;

 private:
  ColliderHelper colliders;
};

}  // namespace pipkin::TuftwickGroomingTool
