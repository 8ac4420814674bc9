#pragma once

#include <optional>
#include <span>

#include "platform/assets/assets.h"
#include "platform/math/shapes.h"

namespace pipkin {

class GpuBuffer;

// Kernels read it as 16 floats.
struct Vertex {
  Vec3 position;
  Vec3 normal = kUp;
  Vec4 tangent{1.0f, 0.0f, 0.0f, 1.0f};  // w is the sign of the third axis.
  Vec4 color{1.0f};                      // Linear: see Color::Linear.
  Vec2 uv;
};
static_assert(sizeof(Vertex) == 64);

struct BoneWeights {
  glm::ivec4 bones;  // Places in `bind_poses`, the heaviest first.
  Vec4 weights;      // They sum to 1.
};

// The indices that one material slot draws.
struct MeshPart {
  int first = 0;
  int count = 0;
};

struct MeshData {
  // Both survive triangles without area. Tangents follow u, and need the normals.
  void WorkOutNormals();
  void WorkOutTangents();

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;  // Triangles, clockwise from the front.
  std::vector<MeshPart> parts;    // Left empty, there is one of all indices.
  // Of a skinned mesh: one for each vertex, and for each bone the matrix from the mesh's space to its own.
  std::vector<BoneWeights> weights;
  std::vector<Mat4> bind_poses;
};

// Where a vertex shader's inputs lie in a vertex buffer of floats. Locations 0 to 4 are position, normal,
// tangent, colour and uv; 5 to 11 are free.
struct VertexLayout {
  struct Input {
    int location;
    int floats;
    int offset;  // Bytes.
  };

  // That of Vertex.
  static const VertexLayout& Usual();

  int stride = 0;
  std::vector<Input> inputs;
};

// Triangles to draw or collide with. In content a mesh is named after its model: `common/rock` is the model's
// first mesh, `animals/pipkin:Body` that of a node. Built in, and centred: `box` and `sphere` (1 across),
// `quad` (1 by 1, seen from -z), `plane` (10 by 10, seen from above), `cylinder` and `capsule` (1 by 2 high).
class Mesh : public Asset {
 public:
  static constexpr std::string_view kFolder = "models";
  static Mesh* Locate(const std::string& name);

  // Throws std::invalid_argument for an index, part or bone that is out of range; so does Set.
  explicit Mesh(MeshData data = {});
  // One whose vertices exist only on the GPU, zero until kernels write them. Its renderer needs world bounds.
  Mesh(VertexLayout layout, int vertex_count, std::vector<uint32_t> indices);
  ~Mesh() override;
  Mesh(const Mesh&) = delete;

  // Renderers that already show it keep their bounds until their next SetMesh or move.
  void Set(MeshData data);
  const MeshData& Data() const { return data_; }
  const std::vector<Vertex>& Vertices() const { return data_.vertices; }
  const std::vector<uint32_t>& Indices() const { return data_.indices; }
  int VertexCount() const { return vertex_count_; }
  int TriangleCount() const { return static_cast<int>(data_.indices.size() / 3); }
  const VertexLayout& Layout() const { return layout_ ? *layout_ : VertexLayout::Usual(); }

  const Bounds& LocalBounds() const { return bounds_; }
  // For each bone, around the vertices that it moves: Bounds::Nothing when it moves none.
  const std::vector<Bounds>& BoneBounds() const { return bone_bounds_; }

  // Made on first use and again after Set. What kernels write there is drawn, and never comes back to Data.
  GpuBuffer& VertexBuffer() const;
  GpuBuffer& IndexBuffer() const;
  // For a mesh whose vertices exist only on the GPU: buffers made ahead, in the place of those made on first
  // use. Each is taken only if there is none yet and its size is right; the indices must be Indices().
  void UseBuffers(std::unique_ptr<GpuBuffer> vertices, std::unique_ptr<GpuBuffer> indices);

 private:
  MeshData data_;
  std::optional<VertexLayout> layout_;
  int vertex_count_ = 0;
  Bounds bounds_;
  std::vector<Bounds> bone_bounds_;
  mutable std::unique_ptr<GpuBuffer> vertex_buffer_;
  mutable std::unique_ptr<GpuBuffer> index_buffer_;
};

}  // namespace pipkin
