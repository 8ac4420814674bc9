#pragma once

#include "platform/math/color.h"
#include "platform/render/renderer.h"

namespace pipkin {

class GpuBuffer;
class Mesh;
struct MeshData;
struct MeshDraw;

// Draws a mesh at its object's pose.
//
//   MeshRenderer: {mesh: sphere, materials: [common/glossy], tint: red}
class MeshRenderer : public Renderer {
 public:
  Ref<Mesh> mesh;
  // Multiplies the colours. Unlike a material of its own, it still lets equal meshes be drawn together.
  Color tint = kWhite;
  SERIALISED_AFTER(Renderer, mesh, tint);

  void SetMesh(Mesh* new_mesh);

 protected:
  Bounds MeasureBounds() const override;
  void Submit(DrawList& list) override;
  // Adds `draw` once for each material slot.
  void SubmitSlots(DrawList& list, MeshDraw draw);

 private:
  Color converted_tint_ = kWhite;
  Vec4 linear_tint_{1.0f};
};

// Draws a mesh that follows bones; models bring them. Copying `mesh`, `bones` and `root_bone` to another one
// draws the same pose again, as an outline does.
class SkinnedRenderer : public MeshRenderer {
 public:
  SkinnedRenderer();
  ~SkinnedRenderer() override;

  std::vector<Ref<SceneObject>> bones;  // One for each bind pose of the mesh.
  Ref<SceneObject> root_bone;
  SERIALISED_AFTER(MeshRenderer, bones, root_bone);

  // The root bone's position and rotation without its scale; without a root bone, this object's.
  Mat4 SkinFrame() const;
  // The mesh's vertices in the present pose and in SkinFrame, laid out as Vertex. The same buffer for as long
  // as the vertex count stays the same; null without a mesh.
  GpuBuffer* SkinnedVertices();
  // The present pose as a plain mesh in this object's own space.
  MeshData BakePose() const;

 protected:
  Bounds MeasureBounds() const override;
  bool Restless() const override { return true; }
  void Submit(DrawList& list) override;

 private:
  // For each bone, from the mesh's space to the space that `from_world` leads to.
  std::vector<Mat4> BoneMatrices(const Mat4& from_world) const;

  std::unique_ptr<GpuBuffer> skinned_;
  Ref<Mesh> skinned_mesh_;
  std::vector<Mat4> skinned_pose_;
};

}  // namespace pipkin
