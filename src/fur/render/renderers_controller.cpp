/*
 * Owns the mesh that the kernels fill and up to two scene objects that show it, one for the
 * picture and one for its motion. `createRendererObject` has to run first: it makes the mesh, then
 * the objects, and sets `hairMeshBuffer` for the kernels to bind. `setupRenderers` then refreshes
 * material, bounds and layer each frame, and `destroy` takes everything down. Both renderers share
 * the one mesh, so a single dispatch serves both.
 */
#include "fur/render/renderers_controller.h"

#include "fur/data/fur_mesh_creator.h"
#include "platform/gpu/gpu_buffer.h"
#include "platform/render/material.h"

namespace pipkin::TuftwickGroomingTool {
namespace {

constexpr float kBoundsFactor = 3.0f;

// Each entry gives an attribute's number, its count of components and its offset. Offsets and
// stride come from the struct, so the layout follows when a field moves, but the kernels that
// write these bytes must be changed to match.
VertexLayout furVertexLayout() {
  using Data = FurMeshCreator::MeshBufferData;
  return {sizeof(Data),
          {{0, 3, offsetof(Data, vertices)},
           {1, 3, offsetof(Data, normals)},
           {2, 4, offsetof(Data, tangents)},
           {3, 4, offsetof(Data, colors)},
           {4, 2, offsetof(Data, uv1)},
           {5, 2, offsetof(Data, uv2)},
           {6, 2, offsetof(Data, uv3)},
           {7, 2, offsetof(Data, uv4)}}};
}

// The bounds are given outright because the real vertices exist only in the graphics buffer; those
// the mesh was made with are all zero and would enclose nothing.
void standAtOrigin(Renderer& renderer, const Bounds& bounds) {
  renderer.Owner().SetPose(kZero, kNoRotation);
  renderer.SetWorldBounds(bounds);
}

}  // namespace

void FurMeshRenderer::Submit(DrawList& list) {
  // A new renderer has no material until `setupRenderers` supplies one, and until then it is left
  // out of the draw list.
  if (motionVectorMode != Motion::Object && SharedMaterial()) MeshRenderer::Submit(list);
}

TuftwickRenderersController::TuftwickRenderersController() = default;
TuftwickRenderersController::~TuftwickRenderersController() = default;

void TuftwickRenderersController::createRendererObject(bool isHighDefinition, bool isUniversal,
                                                       Material* motionVectorMaterial, int verticesCount,
                                                       const std::vector<uint32_t>& triangleIndices,
                                                       std::unique_ptr<GpuBuffer> vertices,
                                                       std::unique_ptr<GpuBuffer> indices) {
  // The mesh comes first, since `showMeshOn` gives it to each renderer.
  createFurMesh(verticesCount, triangleIndices, std::move(vertices), std::move(indices));
  hairMeshMeshRenderer = showMeshOn(hairMeshRendererObject, "FurRenderer");
  hairMeshMeshRenderer->tracesDynamicGeometry = isHighDefinition;
  // Leaves `motionVectorMeshRenderer` null, which the later methods take as the sign that there is
  // no motion pass to look after.
  if (isUniversal) return;
  motionVectorMeshRenderer = showMeshOn(motionVectorRendererObject, "MotionVectorRenderer");
  motionVectorMeshRenderer->motionVectorMode = FurMeshRenderer::Motion::Object;
  motionVectorMeshRenderer->SetMaterial(motionVectorMaterial);
}

FurMeshRenderer* TuftwickRenderersController::showMeshOn(Ref<SceneObject>& object, const char* objectName) {
  // An object that already exists is used again, so a second call changes its mesh without adding
  // another object to the scene.
  if (!object) object = SceneObject::Create(std::string("TuftwickRenderer") + objectName);
  FurMeshRenderer* renderer = getMeshRenderer(*object);
  renderer->SetMesh(hairMesh.get());
  // The body's own shadow is much the same, at a fraction of the triangles.
  renderer->casts_shadows = false;
  return renderer;
}

Mesh& TuftwickRenderersController::createFurMesh(int verticesCount,
                                                 const std::vector<uint32_t>& triangleIndices,
                                                 std::unique_ptr<GpuBuffer> vertices,
                                                 std::unique_ptr<GpuBuffer> indices) {
  hairMesh = std::make_unique<Mesh>(furVertexLayout(), verticesCount, triangleIndices);
  hairMesh->UseBuffers(std::move(vertices), std::move(indices));
  // Taken after `UseBuffers`, so that it points to the buffer the mesh ends up with.
  hairMeshBuffer = &hairMesh->VertexBuffer();
  return *hairMesh;
}

void TuftwickRenderersController::setupRenderers(bool isCreateMeshPass, Material* material,
                                                 const Vec3& position, const Renderer* source,
                                                 bool isUniversal, bool motionVectors) {
  // An export or a missing material leaves the renderers with the pose, bounds and material of the
  // last ordinary frame.
  if (isCreateMeshPass || !material || !hairMeshMeshRenderer) return;
  hairMeshMeshRenderer->SetMaterial(material);
  standAtOrigin(*hairMeshMeshRenderer, calculateBounds(position, source));
  SceneObject& object = *hairMeshRendererObject;
  // Follows the body's layer, so that a camera which leaves out the body leaves out its fur as
  // well.
  if (source && source->Owner().Layer() != object.Layer()) object.SetLayer(source->Owner().Layer());
  if (isUniversal || !motionVectorMeshRenderer) return;
  // Reads back the bounds just set on the main renderer, so the two are culled alike.
  standAtOrigin(*motionVectorMeshRenderer, getRendererBounds());
  setMotionVectorEnabledState(false, motionVectors);
}

Bounds TuftwickRenderersController::calculateBounds(const Vec3& position, const Renderer* source) {
  // With no body to measure, a box of size 1 around `position` stands in, which comes out as 3 on
  // each side. A body of 2 by 1 by 4 gives 6 by 3 by 12 about the same centre.
  const Bounds body = source ? source->WorldBounds() : Bounds::Around(position, kOne);
  return Bounds::Around(body.Centre(), body.Size() * kBoundsFactor);
}

void TuftwickRenderersController::setMotionVectorEnabledState(bool isUniversal, bool motionVectors) {
  const bool wanted = motionVectors && !isUniversal;
  // The motion object's active state doubles as the record of the last choice, so nothing is
  // touched until the wish changes.
  if (!isReady() || !motionVectorMeshRenderer || motionVectorRendererObject->Active() == wanted) return;
  motionVectorRendererObject->SetActive(wanted);
  // While the motion object is active it supplies the strands' own movement, and the main renderer
  // is set to the camera's.
  hairMeshMeshRenderer->motionVectorMode =
      wanted ? FurMeshRenderer::Motion::Camera : FurMeshRenderer::Motion::None;
}

void TuftwickRenderersController::setRendererEnabled(bool enabled) {
  if (hairMeshMeshRenderer) hairMeshMeshRenderer->SetEnabled(enabled);
}

// Needs the mesh, so call it only after `createRendererObject` or `createFurMesh`.
int TuftwickRenderersController::getVertexBufferStride() const { return hairMesh->Layout().stride; }

void TuftwickRenderersController::clearObjects() {
  hairMeshRendererObject = nullptr;
  motionVectorRendererObject = nullptr;
  hairMeshMeshRenderer = nullptr;
  motionVectorMeshRenderer = nullptr;
}

void TuftwickRenderersController::destroy() {
  for (SceneObject* object : {hairMeshRendererObject.Get(), motionVectorRendererObject.Get()}) {
    if (!object) continue;
    object->SetActive(false);
    object->Destroy();
  }
  // With the references null, the next `createRendererObject` makes new objects instead of reusing
  // those just destroyed.
  clearObjects();
  hairMesh.reset();
}

}  // namespace pipkin::TuftwickGroomingTool
