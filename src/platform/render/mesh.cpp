/*
 * Checks mesh data, finds meshes by name, works out bounds and makes GPU buffers on first use. A
 * mesh either has its vertices in main memory, through Set, or has only a layout and a count while
 * the vertices live on the GPU. Both kinds pass through Checked, so stored indices and parts stay
 * in range. Set drops the layout and both buffers, which turns a mesh of the second kind into the
 * first.
 */
#include "platform/render/mesh.h"

#include "platform/gpu/gpu_buffer.h"
#include "platform/render/built_in_meshes.h"
#include "platform/render/model.h"
#include "platform/scene/per_run.h"

namespace pipkin {
namespace {

PerRun<std::map<std::string, Ref<Mesh>>> built_in;

// Also gives the one part to a mesh that names none.
MeshData Checked(MeshData data, size_t vertex_count) {
  const int index_count = static_cast<int>(data.indices.size());
  if (data.parts.empty()) data.parts = {{0, index_count}};
  const auto has_vertex = [&](uint32_t index) { return index < vertex_count; };
  const auto has_indices = [&](const MeshPart& part) {
    // Subtracting avoids the overflow that first + count could cause. Of 36 indices, a part from
    // 30 may have 6 but not 7.
    return part.first >= 0 && part.count >= 0 && part.count <= index_count - part.first;
  };
  const auto has_bones = [&](const BoneWeights& weights) {
    // As an unsigned number a negative bone becomes huge and fails too. All four bones are
    // checked, even those without weight.
    return glm::all(glm::lessThan(glm::uvec4(weights.bones), glm::uvec4(data.bind_poses.size())));
  };
  const bool skin_fits = data.weights.size() == vertex_count && std::ranges::all_of(data.weights, has_bones);
  if (!std::ranges::all_of(data.indices, has_vertex) || !std::ranges::all_of(data.parts, has_indices) ||
      !(data.weights.empty() || skin_fits)) {
    throw std::invalid_argument("a mesh names a vertex, an index or a bone that it does not have");
  }
  return data;
}

}  // namespace

const VertexLayout& VertexLayout::Usual() {
  static const VertexLayout layout{sizeof(Vertex),
                                   {{0, 3, offsetof(Vertex, position)},
                                    {1, 3, offsetof(Vertex, normal)},
                                    {2, 4, offsetof(Vertex, tangent)},
                                    {3, 4, offsetof(Vertex, color)},
                                    {4, 2, offsetof(Vertex, uv)}}};
  return layout;
}

Mesh* Mesh::Locate(const std::string& name) {
  // Built-in shapes are made once and then shared by name. They also win over a model of the same
  // name.
  if (const auto made = built_in->find(name); made != built_in->end()) return made->second;
  if (std::optional<MeshData> shape = BuiltInMesh(name)) {
    Mesh* mesh = Assets::Keep(std::make_unique<Mesh>(std::move(*shape)));
    mesh->asset_name = name;
    return (*built_in)[name] = mesh;
  }
  const size_t colon = name.find(':');
  // Without a colon the position is npos, so this takes the whole name.
  const Model* model = Assets::Find<Model>(name.substr(0, colon));
  if (!model) return nullptr;
  for (const Model::Node& node : model->Nodes()) {
    if (node.mesh && (colon == name.npos || node.name == name.substr(colon + 1))) return node.mesh;
  }
  return nullptr;
}

Mesh::Mesh(MeshData data) { Set(std::move(data)); }

// No vertices are kept here, so the indices are checked against the count given. The bounds stay
// at their default.
Mesh::Mesh(VertexLayout layout, int vertex_count, std::vector<uint32_t> indices)
    : data_(Checked({.indices = std::move(indices)}, vertex_count)),
      layout_(std::move(layout)),
      vertex_count_(vertex_count) {}

// Defined here because the header only declares GpuBuffer, and the unique_ptrs need its full type
// to delete it.
Mesh::~Mesh() = default;

void Mesh::Set(MeshData data) {
  const size_t count = data.vertices.size();
  // The count is read before the data is moved away. If Checked throws, nothing has been assigned
  // yet and the mesh stays as it was.
  data_ = Checked(std::move(data), count);
  vertex_count_ = static_cast<int>(count);
  layout_.reset();
  // The next use uploads the new data. References that VertexBuffer or IndexBuffer gave out
  // earlier end here.
  vertex_buffer_.reset();
  index_buffer_.reset();

  bounds_ = count > 0 ? Bounds::Nothing() : Bounds();
  for (const Vertex& vertex : data_.vertices) bounds_.Include(vertex.position);
  bone_bounds_.assign(data_.bind_poses.size(), Bounds::Nothing());
  for (size_t i = 0; i < data_.weights.size(); ++i) {
    // Weights run from the heaviest down, so the first zero ends the list: 0.7, 0.3, 0, 0 touches
    // two bones.
    for (int n = 0; n < 4 && data_.weights[i].weights[n] > 0.0f; ++n) {
      bone_bounds_[data_.weights[i].bones[n]].Include(data_.vertices[i].position);
    }
  }
}

GpuBuffer& Mesh::VertexBuffer() const {
  if (!vertex_buffer_) {
    // With a layout there is nothing to upload, so the buffer is only given its size.
    vertex_buffer_ = layout_ ? std::make_unique<GpuBuffer>(vertex_count_, layout_->stride)
                             : std::make_unique<GpuBuffer>(data_.vertices);
  }
  return *vertex_buffer_;
}

GpuBuffer& Mesh::IndexBuffer() const {
  if (!index_buffer_) index_buffer_ = std::make_unique<GpuBuffer>(data_.indices);
  return *index_buffer_;
}

void Mesh::UseBuffers(std::unique_ptr<GpuBuffer> vertices, std::unique_ptr<GpuBuffer> indices) {
  // Each buffer is judged by itself. One that is not taken is destroyed with its parameter.
  if (layout_ && vertices && !vertex_buffer_ && vertices->Holds(vertex_count_, layout_->stride)) {
    vertex_buffer_ = std::move(vertices);
  }
  if (layout_ && indices && !index_buffer_ && indices->Holds(std::ssize(data_.indices), sizeof(uint32_t))) {
    index_buffer_ = std::move(indices);
  }
}

}  // namespace pipkin
