/*
 * Holds what every strand renderer needs around its own kernels: the baked body and its distance
 * field, the materials, the mesh objects, and the values sent for placement and colliders. A
 * derived class calls `loadMaterials` before `createRendererObject`, because the second uses the
 * pipeline flags and motion material that the first finds. Body and mesh are released separately,
 * so one can be rebuilt while the other stays.
 */
#include "fur/render/strand_renderer.h"

#include "fur/data/shader_id.h"
#include "fur/render/default_material_loader.h"
#include "fur/render/mesh_baker.h"
#include "fur/sim/sdf_collider.h"
#include "platform/compute/compute_program.h"
#include "platform/render/material.h"

namespace pipkin::TuftwickGroomingTool {

StrandRenderer::StrandRenderer() = default;
StrandRenderer::~StrandRenderer() = default;

void StrandRenderer::bakeBody() {
  meshBaker = std::make_unique<MeshBaker>(Owner(), copyProgram(ShaderID::MESH_BAKER_CS_NAME));
  // The collider is built on the baker, so a new baker always calls for a new collider.
  recreateSdfCollider();
}

void StrandRenderer::recreateSdfCollider() {
  // Without a baked body there is nothing to build a field from, and the call does nothing.
  if (!meshBaker) return;
  sdfColliderCommon = std::make_unique<SDFColliderCommon>(Sibling<Renderer>(), *meshBaker, motionSettings());
}

void StrandRenderer::loadMaterials(const std::string& postfix) {
  isHighDefinitionPipeline = DefaultMaterialLoader::isHighDefinitionPipeline();
  isUniversalPipeline = DefaultMaterialLoader::isUniversalPipeline();
  const auto keep = [this](std::unique_ptr<Material> made) {
    return made ? Assets::Keep(std::move(made), this) : nullptr;
  };
  // A material that is already set is kept, so rebuilding does not replace the user's choice. Only
  // an empty slot gets a default, and it stays null if the loader makes none.
  if (!material) material = keep(DefaultMaterialLoader::createFurMaterial(postfix, Sibling<Renderer>()));
  if (!motionVectorMaterial) motionVectorMaterial = keep(DefaultMaterialLoader::createMotionVectorMaterial());
}

void StrandRenderer::createRendererObject(int verticesCount, const std::vector<uint32_t>& triangleIndices,
                                          std::unique_ptr<GpuBuffer> vertices,
                                          std::unique_ptr<GpuBuffer> indices) {
  renderersController.createRendererObject(isHighDefinitionPipeline, isUniversalPipeline,
                                           motionVectorMaterial, verticesCount, triangleIndices,
                                           std::move(vertices), std::move(indices));
}

void StrandRenderer::releaseBody() {
  // The collider was given a reference to the baker, so it goes first.
  sdfColliderCommon.reset();
  meshBaker.reset();
}

void StrandRenderer::releaseMesh() {
  colliders.dispose();
  renderersController.destroy();
}

void StrandRenderer::sendPlacement(ComputeProgram& program) const {
  program.Set(ShaderID::LOCAL_TO_WORLD_MATRIX, Owner().WorldMatrix());
  // The rotation goes separately from the world matrix, which also holds scale and position.
  program.Set(ShaderID::OBJECT_ROTATION_MATRIX, glm::mat4_cast(Owner().Rotation()));
}

void StrandRenderer::sendColliders(ComputeProgram& program, int kernel) {
  colliders.setupColliderProperties(sphereColliders, capsuleColliders, program, kernel);
}

// Call after the strands' own dispatch and after `setupRenderers`: each collider gets the nodes
// and mesh that the one wrote and the bounds that the other set. Empty slots in the list are
// passed over.
void StrandRenderer::collideWithOtherSDFColliders(const GpuBuffer* nodes) {
  if (!motionSettings().isSDFCollisionEnabled()) return;
  for (SDFCollider* collider : sdfColliders) {
    if (!collider) continue;
    collider->collideWith(nodes, renderersController.getRendererBounds(), renderersController.hairMeshBuffer,
                          renderersController.getVertexBufferStride());
  }
}

}  // namespace pipkin::TuftwickGroomingTool
