#pragma once

#include <memory>
#include <optional>

#include "platform/math/shapes.h"
#include "platform/scene/scene_object.h"

namespace pipkin {
class ComputeProgram;
class GpuBuffer;
class Mesh;
class SkinnedRenderer;
}  // namespace pipkin

namespace pipkin::TuftwickGroomingTool {

// One baked vertex, or where a ray met the mesh.
struct MeshProperties {
  static MeshProperties zero() { return {}; }

  Vec3 sourceVertex;
  Vec3 sourceNormal;
  Vec4 sourceTangent;
};

// One baked vertex of a card. Only kernels look inside: see kernels/fur/shared/card.glsl.
struct CardMeshVertexStruct {
  Vec4 place, normal, tangent, uvs;
};

// Keeps a mesh's vertices, in their present pose and in their object's own space, where kernels can read
// them. Without a mesh it has no buffer, bakes nothing and is never hit.
class MeshBaker {
 public:
  static constexpr int MeshBufferStride = sizeof(MeshProperties);
  static constexpr int FullMeshBufferStride = sizeof(CardMeshVertexStruct);
  static_assert(MeshBufferStride == 40 && FullMeshBufferStride == 64);

  // Both bake once. The first takes the mesh that the object draws; the second cannot cast rays.
  MeshBaker(SceneObject& source, std::unique_ptr<ComputeProgram> program);
  MeshBaker(Mesh& mesh, std::unique_ptr<ComputeProgram> program, int meshStride);
  ~MeshBaker();

  Ref<Mesh> sourceMesh;
  std::unique_ptr<GpuBuffer> bakedMesh;
  MeshProperties currentHit;

  // The create-mesh pass bakes a skinned mesh as it was modelled. False when nothing was baked.
  bool bakeMesh(bool isCreateMeshPass);
  // The same, but a mesh that cannot have changed is left alone.
  bool bakeSkinnedMesh(bool isCreateMeshPass);

  GpuBuffer* getIndexBuffer() const;
  bool isSkinnedMesh() const;
  // That of the root bone, when there is one.
  Vec3 getObjectPosition() const;
  // From the world to the source object's space.
  Mat4 getSourceMatrix() const;
  // The position and rotation of `matrix`, with another scale.
  static Mat4 createTransAndRotationMatrix(const Mat4& matrix, const Vec3& scale);

  // The nearest hit, in world space.
  std::optional<MeshProperties> rayCast(const Ray& worldRay);

 private:
  void setupBaker();

  Ref<SceneObject> sourceTransform;
  Ref<SkinnedRenderer> skinnedMeshRenderer;
  std::unique_ptr<ComputeProgram> computeShader;
  int stride = MeshBufferStride;
  std::unique_ptr<GpuBuffer> rayCastHitsBuffer;
};

}  // namespace pipkin::TuftwickGroomingTool
