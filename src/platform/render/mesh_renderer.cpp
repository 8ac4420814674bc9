/*
 * Hands meshes to the draw list, one entry for each material slot, and bends skinned ones on the
 * CPU first. Both Submit methods choose a matrix and leave the rest to SubmitSlots. BoneMatrices
 * gives a pose in the space it is asked for: SkinFrame for drawing, the object's own for baking,
 * the world for bounds.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/gpu/gpu_buffer.h"
#include "platform/render/draw_list.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace pipkin {
namespace {

// `bones` must hold at least one matrix; the first moves the whole mesh if there are no weights.
std::vector<Vertex> Skinned(const MeshData& mesh, const std::vector<Mat4>& bones) {
  std::vector<Vertex> vertices = mesh.vertices;
  for (size_t i = 0; i < vertices.size(); ++i) {
    Mat4 blend = bones[0];
    if (!mesh.weights.empty()) {
      const auto& [bone, weight] = mesh.weights[i];
      blend = bones[bone[0]] * weight[0];
      // Weights must come heaviest first, as the first zero ends the blend: 0.7, 0.3, 0, 0 mixes
      // two matrices.
      for (int n = 1; n < 4 && weight[n] > 0.0f; ++n) blend += bones[bone[n]] * weight[n];
    }
    const Mat3 axes(blend);
    // Clips squash bones, so normals cannot simply follow the axes.
    const Mat3 faces(Cross(axes[1], axes[2]), Cross(axes[2], axes[0]), Cross(axes[0], axes[1]));
    Vertex& vertex = vertices[i];
    vertex.position = ApplyToPoint(blend, vertex.position);
    vertex.normal = faces * vertex.normal;
    vertex.normal /= std::max(Length(vertex.normal), std::numeric_limits<float>::min());
    vertex.tangent = Vec4(Normalised(axes * Vec3(vertex.tangent)), vertex.tangent.w);
  }
  return vertices;
}

}  // namespace

void MeshRenderer::SetMesh(Mesh* new_mesh) {
  mesh = new_mesh;
  BoundsChanged();
}

Bounds MeshRenderer::MeasureBounds() const {
  return (mesh ? mesh->LocalBounds() : Bounds()).Transformed(Owner().WorldMatrix());
}

void MeshRenderer::Submit(DrawList& list) { SubmitSlots(list, {.matrix = Owner().WorldMatrix()}); }

void MeshRenderer::SubmitSlots(DrawList& list, MeshDraw draw) {
  if (!mesh) return;
  if (std::exchange(converted_tint_, tint) != tint) linear_tint_ = tint.Linear();
  draw.mesh = mesh;
  draw.tint = linear_tint_;
  draw.casts_shadows = casts_shadows;
  draw.receives_shadows = receives_shadows;
  const int parts = static_cast<int>(mesh->Data().parts.size());
  for (int slot = 0; slot < std::max<int>(parts, materials.size()); ++slot) {
    // Spare materials draw the last part again: 2 parts and 3 materials give parts 0, 1, 1.
    draw.part = std::min(slot, parts - 1);
    draw.material = SharedMaterial(slot);
    list.Add(draw);
  }
}

SkinnedRenderer::SkinnedRenderer() = default;
SkinnedRenderer::~SkinnedRenderer() = default;

Mat4 SkinnedRenderer::SkinFrame() const {
  const SceneObject& root = root_bone ? *root_bone : Owner();
  return PoseMatrix(root.Position(), root.Rotation(), kOne);
}

std::vector<Mat4> SkinnedRenderer::BoneMatrices(const Mat4& from_world) const {
  const MeshData& data = mesh->Data();
  // What has no bone rests where the object is.
  std::vector<Mat4> matrices(std::max<size_t>(data.bind_poses.size(), 1), from_world * Owner().WorldMatrix());
  for (size_t i = 0; i < std::min(bones.size(), data.bind_poses.size()); ++i) {
    // Read from the right: mesh to bone, bone to world, world to the wanted space.
    if (bones[i]) matrices[i] = from_world * bones[i]->WorldMatrix() * data.bind_poses[i];
  }
  return matrices;
}

GpuBuffer* SkinnedRenderer::SkinnedVertices() {
  if (!mesh) return nullptr;
  std::vector<Mat4> pose = BoneMatrices(glm::inverse(SkinFrame()));
  const int count = static_cast<int>(mesh->Vertices().size());
  const bool fits = skinned_ && skinned_->Count() == count;
  // This destroys the old buffer, so pointers returned earlier end here.
  if (!fits) skinned_ = std::make_unique<GpuBuffer>(count, sizeof(Vertex));
  if (!fits || skinned_mesh_.Get() != mesh.Get() || pose != skinned_pose_) {
    skinned_->Write(Skinned(mesh->Data(), pose));
    skinned_mesh_ = mesh;
    skinned_pose_ = std::move(pose);
  }
  return skinned_.get();
}

MeshData SkinnedRenderer::BakePose() const {
  if (!mesh) return {};
  const MeshData& data = mesh->Data();
  // The inverse takes out the object's scale too, so drawing the result with its world matrix puts
  // every vertex back in place.
  return {Skinned(data, BoneMatrices(glm::inverse(Owner().WorldMatrix()))), data.indices, data.parts};
}

Bounds SkinnedRenderer::MeasureBounds() const {
  if (!mesh || mesh->Data().weights.empty()) return MeshRenderer::MeasureBounds();
  const std::vector<Mat4> pose = BoneMatrices(Mat4());
  Bounds bounds = Bounds::Nothing();
  for (size_t i = 0; i < pose.size(); ++i) {
    const Bounds& moved = mesh->BoneBounds()[i];
    // With weights that sum to one, a vertex lies between the places its bones would take it, so
    // these boxes together hold it.
    if (moved != Bounds::Nothing()) bounds.Include(moved.Transformed(pose[i]));
  }
  return bounds;
}

void SkinnedRenderer::Submit(DrawList& list) {
  SubmitSlots(list, {.matrix = SkinFrame(), .vertices = SkinnedVertices()});
}

}  // namespace pipkin
