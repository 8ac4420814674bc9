// The part of FurMeshCreator that turns a groomed coat into an ordinary mesh.

#include "fur/authoring/fur_creator.h"
#include "fur/data/fur_container.h"
#include "fur/data/shader_id.h"
#include "fur/render/fur_renderer.h"
#include "platform/compute/compute_program.h"

namespace pipkin::TuftwickGroomingTool {
namespace {

using MeshBufferData = FurMeshCreator::MeshBufferData;

constexpr int kCopyKernel = 0;

// The flag is raised on the renderer and in its settings for a single update, then lowered on
// both, so that later frames are drawn in the ordinary way.
void runCreateMeshPass(FurRenderer& renderer) {
  renderer.IsCreateMeshPass = renderer.furRendererSettings.IsCreateMeshPass = true;
  renderer.updateAndRenderFur();
  renderer.IsCreateMeshPass = renderer.furRendererSettings.IsCreateMeshPass = false;
}

// Has a compute kernel copy the GPU vertex buffer into records of a known layout, one for each
// vertex and in the same order, then reads those back.
std::vector<MeshBufferData> readVertices(const Mesh& furMesh) {
  const GpuBuffer copiedData(furMesh.VertexCount(), sizeof(MeshBufferData));
  const std::unique_ptr<ComputeProgram> program = copyProgram("MeshBufferToNativeCode");
  // The kernel is told the stride of the mesh's own layout, which may differ from the size of a
  // MeshBufferData record.
  program->Set(ShaderID::VERTEX_BUFFER_STRIDE, furMesh.Layout().stride);
  program->Bind(kCopyKernel, "sourceMeshData", &furMesh.VertexBuffer());
  program->Bind(kCopyKernel, "copiedData", &copiedData);
  program->Dispatch(kCopyKernel, CSThread::toCsGroups(copiedData.Count()));
  return copiedData.Read<MeshBufferData>();
}

}  // namespace

// The result is never null. When the renderer is not ready, the camera is missing or no vertices
// come back, it is an empty mesh, so callers must look at its contents.
std::unique_ptr<ExportedFurMesh> FurMeshCreator::createProceduralMesh(FurCreator& creator) {
  auto exported = std::make_unique<ExportedFurMesh>();
  FurRenderer* renderer = creator.getFurRenderer();
  if (!renderer || !renderer->areResourcesReadyToRender()) return exported;
  runCreateMeshPass(*renderer);
  // Readiness is asked again because the pass has just run the renderer's update in between.
  if (!renderer->areResourcesReadyToRender() || !Extensions::getCamera(renderer->lodCamera)) return exported;

  const Mesh& furMesh = *renderer->renderersController.hairMesh;
  const std::vector<MeshBufferData> vertices = readVertices(furMesh);
  if (vertices.empty()) return exported;
  // The indices are taken over unchanged, which holds only as long as the vertices below keep
  // their order.
  MeshData data{.indices = furMesh.Indices()};
  for (const MeshBufferData& vertex : vertices) {
    // The first UV set travels inside the vertex. The other three go to separate lists, where
    // entry i belongs to vertex i.
    data.vertices.push_back({vertex.vertices, vertex.normals, vertex.tangents, vertex.colors, vertex.uv1});
    exported->uv2.push_back(vertex.uv2);
    exported->uv3.push_back(vertex.uv3);
    exported->uv4.push_back(vertex.uv4);
  }
  exported->Set(std::move(data));
  return exported;
}

// Gives the vertices of the new mesh the weights of the skin below them. It counts on the mesh
// being laid out layer by layer and strand by strand, one card each. The result is empty when the
// source mesh has no weights.
std::vector<BoneWeights> FurMeshCreator::createBoneWeights(FurCreator& creator, const Mesh& newMesh) {
  std::vector<BoneWeights> weights;
  if (!creator.needsToAddStrandsAutomatically()) return weights;
  const Mesh* source = creator.getFurRenderer()->meshBaker->sourceMesh;
  if (!source || source->Data().weights.empty()) return weights;

  const std::vector<Vertex>& vertices = newMesh.Vertices();
  for (HairStrandLayer& layer : creator.getFurContainer()->layerStrandsList) {
    const int cardVertices = layer.CardMesh().VertexCount();
    // Each strand owns a run of cardVertices vertices: with 8 to a card, i = 17 belongs to strand
    // 2. The second condition stops the walk at the end of the mesh.
    for (int i = 0; i < layer.layerHairStrands.size() * cardVertices && weights.size() < vertices.size();
         ++i) {
      // One weight is added each turn, so weights.size() is also the index of the current vertex,
      // and it runs on across layers while i starts again.
      weights.push_back(
          cetClosestBoneWeight(layer, i / cardVertices, source->Data(), vertices[weights.size()].position));
    }
  }
  return weights;
}

// Takes the whole weight of the nearest corner of the strand's triangle, without blending the
// three. The position must be in the same space as the source vertices.
BoneWeights FurMeshCreator::cetClosestBoneWeight(const HairStrandLayer& layer, int strandIndex,
                                                 const MeshData& source, const Vec3& position) {
  // Keeps corner indices within the source: with 100 vertices, 120 becomes 99. The same index is
  // used on the weights, so there must be one for each vertex.
  const Int3 corners = glm::clamp(Int3(layer.layerHairStrands[strandIndex].triangles), 0,
                                  static_cast<int>(source.vertices.size()) - 1);
  const auto gapTo = [&](int corner) { return Distance(source.vertices[corner].position, position); };
  return source.weights[std::ranges::min({corners.x, corners.y, corners.z}, {}, gapTo)];
}

void FurMeshCreator::setParentAndTransform(SceneObject& sourceObject, SceneObject* parent,
                                           SceneObject& furObject) {
  // The parent is set first because the local pose and scale below are relative to it. Without a
  // given parent, the fur sits on the source object with no offset. Otherwise it copies the
  // source's position and rotation.
  furObject.SetParent(parent ? parent : &sourceObject);
  if (!parent) return furObject.SetLocalPose(kZero, kNoRotation, kOne);
  furObject.SetPose(sourceObject.Position(), sourceObject.Rotation());
  furObject.SetLocalScale(sourceObject.LocalScale());
}

std::string FurMeshCreator::getFurObjectName(const SceneObject& sourceObject) {
  return sourceObject.name + "Fur";
}

}  // namespace pipkin::TuftwickGroomingTool
