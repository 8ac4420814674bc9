/*
 * Copies a mesh's vertices through a kernel into a buffer of fixed layout, and casts rays against
 * that buffer. Both constructors end in `setupBaker`, which fills in missing normals and tangents,
 * makes `bakedMesh` and bakes once. After that a skinned mesh needs a new bake for each pose,
 * while a rigid one keeps its first. A null `bakedMesh` marks a baker with nothing to work on, and
 * the other methods test for it.
 */
#include "fur/render/mesh_baker.h"

#include "fur/data/shader_id.h"
#include "platform/base/log.h"
#include "platform/compute/compute_program.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"

namespace pipkin::TuftwickGroomingTool {
namespace {

constexpr int kBakeKernel = 0;
constexpr int kRayCastKernel = 1;
constexpr int kHitCapacity = 10;
constexpr int kHitsRead = 6;
constexpr Mat4 indentity{1.0f};

// Built from the matrix's forward and up columns alone, so that scale does not get into the
// rotation.
Quat rotationOf(const Mat4& matrix) { return Facing(Vec3(matrix[2]), Vec3(matrix[1])); }

// Every vertex has room for every attribute, so one that a mesh lacks is the same in all of them.
template <class T>
bool isEverywhere(const Mesh& mesh, T Vertex::*attribute, const T& value) {
  return std::ranges::all_of(mesh.Vertices(),
                             [&](const Vertex& vertex) { return vertex.*attribute == value; });
}

void supplyMissingAttributes(Mesh& mesh) {
  // One vertex with a normal is enough for the mesh to count as having them, and its normals are
  // then left alone.
  const bool lacksNormals = isEverywhere(mesh, &Vertex::normal, kZero);
  if (lacksNormals) Log::Info("Tuftwick: Source mesh was missing normal. Recalculating and adding Normals.");
  if (isEverywhere(mesh, &Vertex::uv, Vec2())) {
    Log::Info("Tuftwick: Source mesh was missing UVs. Recalculating and adding UVs.");
  }
  // New normals always bring new tangents, which depend on them. Otherwise tangents are worked out
  // only when every vertex still holds the default one.
  if (!lacksNormals && !isEverywhere(mesh, &Vertex::tangent, Vertex().tangent)) return;
  MeshData data = mesh.Data();
  if (lacksNormals) data.WorkOutNormals();
  data.WorkOutTangents();
  // This changes the source mesh itself, so whatever else draws that mesh gets the new attributes
  // too.
  mesh.Set(std::move(data));
}

}  // namespace

MeshBaker::MeshBaker(SceneObject& source, std::unique_ptr<ComputeProgram> program)
    : sourceTransform(&source),
      skinnedMeshRenderer(source.Find<SkinnedRenderer>()),
      computeShader(std::move(program)),
      rayCastHitsBuffer(std::make_unique<GpuBuffer>(kHitCapacity, MeshBufferStride)) {
  if (const auto* renderer = source.Find<MeshRenderer>()) sourceMesh = renderer->mesh;
  setupBaker();
}

// With no source object, `getSourceMatrix` gives the identity and `rayCast` returns at once, so no
// hits buffer is made.
MeshBaker::MeshBaker(Mesh& mesh, std::unique_ptr<ComputeProgram> program, int meshStride)
    : sourceMesh(&mesh), computeShader(std::move(program)), stride(meshStride) {
  setupBaker();
}

MeshBaker::~MeshBaker() = default;

void MeshBaker::setupBaker() {
  // On a mesh with no vertices every attribute would pass for missing, since a test of all of none
  // is true.
  if (!sourceMesh || sourceMesh->Vertices().empty()) return;
  supplyMissingAttributes(*sourceMesh);
  bakedMesh = std::make_unique<GpuBuffer>(sourceMesh->VertexCount(), stride);
  computeShader->Bind(kBakeKernel, "bakedMesh", bakedMesh.get());
  bakeMesh(false);
}

bool MeshBaker::bakeMesh(bool isCreateMeshPass) {
  if (!sourceMesh || !bakedMesh) return false;
  // Without a skinned renderer, or in the create-mesh pass, the mesh's own vertices are read
  // instead of the posed ones.
  const bool posed = skinnedMeshRenderer && !isCreateMeshPass;
  const GpuBuffer* vertices = posed ? skinnedMeshRenderer->SkinnedVertices() : &sourceMesh->VertexBuffer();
  if (!vertices) return false;

  // Posed vertices go from the skin's frame to the world and from there into the object's space.
  // The mesh's own are in that space already and need no change.
  const Mat4 transform = posed ? getSourceMatrix() * skinnedMeshRenderer->SkinFrame() : indentity;
  computeShader->Bind(kBakeKernel, "sourceMeshData", vertices);
  computeShader->Set(ShaderID::VERTEX_BUFFER_STRIDE, sourceMesh->Layout().stride);
  computeShader->Set("transformMatrix", transform);
  // Sent apart from the full matrix so that directions can be turned without being scaled.
  computeShader->Set("rotationMatrix", glm::mat4_cast(rotationOf(transform)));
  computeShader->Set("verticesCount", sourceMesh->VertexCount());
  computeShader->Dispatch(kBakeKernel, CSThread::toCsGroups(sourceMesh->VertexCount()));
  return true;
}

bool MeshBaker::bakeSkinnedMesh(bool isCreateMeshPass) {
  // A rigid mesh gets false here and keeps its earlier bake, except in the create-mesh pass.
  return (skinnedMeshRenderer || isCreateMeshPass) && bakeMesh(isCreateMeshPass);
}

GpuBuffer* MeshBaker::getIndexBuffer() const { return sourceMesh ? &sourceMesh->IndexBuffer() : nullptr; }

bool MeshBaker::isSkinnedMesh() const { return skinnedMeshRenderer && skinnedMeshRenderer->root_bone; }

Vec3 MeshBaker::getObjectPosition() const {
  // The bones can carry a skinned body away from its object, so the root bone tells better where
  // it is.
  if (isSkinnedMesh()) return skinnedMeshRenderer->root_bone->Position();
  return sourceTransform ? sourceTransform->Position() : kZero;
}

Mat4 MeshBaker::getSourceMatrix() const {
  return sourceTransform ? glm::inverse(sourceTransform->WorldMatrix()) : indentity;
}

Mat4 MeshBaker::createTransAndRotationMatrix(const Mat4& matrix, const Vec3& scale) {
  return PoseMatrix(Vec3(matrix[3]), rotationOf(matrix), scale);
}

std::optional<MeshProperties> MeshBaker::rayCast(const Ray& worldRay) {
  if (!sourceMesh || !bakedMesh || !sourceTransform) return std::nullopt;
  computeShader->Bind(kRayCastKernel, "bakedMesh", bakedMesh.get());
  computeShader->Bind(kRayCastKernel, ShaderID::MESH_INDEX_BUFFER, getIndexBuffer());
  computeShader->Bind(kRayCastKernel, "rayCastHits", rayCastHitsBuffer.get());
  // The bake is in the object's space and the ray in the world's, so the kernel gets the way from
  // one to the other.
  computeShader->Set("transformMatrix", sourceTransform->WorldMatrix());
  computeShader->Set("rotationMatrix", glm::mat4_cast(sourceTransform->Rotation()));
  computeShader->Set("origin", worldRay.origin);
  computeShader->Set("direction", worldRay.direction);
  std::vector<MeshProperties> hits(kHitsRead);
  rayCastHitsBuffer->ResetCounter();
  // Zeros are written first, so that a slot the kernel does not fill reads as empty rather than as
  // a hit from an earlier cast.
  rayCastHitsBuffer->Write(hits);
  computeShader->Dispatch(kRayCastKernel, CSThread::toCsGroupsEditor(sourceMesh->TriangleCount()));
  rayCastHitsBuffer->ReadBytes(hits.data(), kHitsRead * sizeof(MeshProperties));

  const auto isEmpty = [](const MeshProperties& hit) { return AlmostEqual(hit.sourceVertex, kZero); };
  if (isEmpty(hits.front())) return std::nullopt;
  std::erase_if(hits, isEmpty);
  // Hits arrive in no promised order, so distance decides: of hits 5, 2 and 9 units from the
  // origin, the one at 2 is kept. A miss returns before this and leaves `currentHit` as it was.
  return currentHit = std::ranges::min(hits, {}, [&](const MeshProperties& hit) {
           return Distance(hit.sourceVertex, worldRay.origin);
         });
}

}  // namespace pipkin::TuftwickGroomingTool
