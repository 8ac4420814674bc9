/*
 * Builds flat meshes in the x-z plane, either a grid or a disc. CreateMesh has the subclass add
 * vertices and indices through Shape and gives the mesh to its caller; RefreshMesh passes a new
 * one to the renderer of the same object, if it has one. Sizes that are too small give a mesh
 * without vertices, not null.
 */
#include "world/ui/grass_patch.h"

#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"

namespace pipkin::Thornmere {
namespace {

constexpr float kSmallestSize = 0.01f;

void AddVertex(MeshData& mesh, Vec2 place, Vec2 uv) {
  mesh.vertices.push_back(
      {.position = {place.x, 0.0f, place.y}, .tangent = {-1.0f, 0.0f, 0.0f, -1.0f}, .uv = uv});
}

void AddTriangle(MeshData& mesh, uint32_t a, uint32_t b, uint32_t c) {
  mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

}  // namespace

std::unique_ptr<Mesh> GrassPatch::CreateMesh() const {
  MeshData data;
  // Both shapes divide by the spacing, so it is checked here for them.
  if (spacing >= kSmallestSize) Shape(data);
  auto mesh = std::make_unique<Mesh>(std::move(data));
  mesh->asset_name = "GrassMesh";
  return mesh;
}

void GrassPatch::RefreshMesh() {
  if (MeshRenderer* render = Sibling<MeshRenderer>()) render->SetMesh(Assets::Keep(CreateMesh(), render));
}

void GrassMesh::Shape(MeshData& mesh) const {
  if (width < kSmallestSize || height < kSmallestSize) return;
  const Vec2 size(width, height);
  // Cells, not vertices, of which there is one more each way. A width of 2.6 with a spacing of 1
  // gives 3 cells, from -1.3 to 1.7.
  const int cols = RoundToInt(width / spacing);
  const int rows = RoundToInt(height / spacing);
  for (int row = 0; row <= rows; ++row) {
    for (int col = 0; col <= cols; ++col) {
      const Vec2 from_corner = Vec2(col, row) * spacing;
      AddVertex(mesh, from_corner - size / 2.0f, from_corner / size);
      if (row == rows || col == cols) continue;
      // Vertices lie row by row, cols + 1 to a row. With 2 columns, the cell at row 1, column 0
      // has here = 3 and beyond = 6, and its triangles are 3, 7, 4 and 3, 6, 7.
      const int here = row * (cols + 1) + col;
      const int beyond = here + cols + 1;
      AddTriangle(mesh, here, beyond + 1, here + 1);
      AddTriangle(mesh, here, beyond, beyond + 1);
    }
  }
}

// The centre, and then spoke after spoke. The last lies on the first.
void GrassCircle::Shape(MeshData& mesh) const {
  if (precision <= 0 || radius < kSmallestSize) return;
  // The rings are stretched to end exactly at the radius: 2.6 with a spacing of 1 gives 3 rings,
  // about 0.87 apart.
  const int rings = std::max(RoundToInt(radius / spacing), 1);
  AddVertex(mesh, Vec2(0.0f), Vec2(0.5f));
  for (int spoke = 0; spoke <= precision; ++spoke) {
    const float angle = Radians(spoke * 360.0f / precision);
    for (int ring = 1; ring <= rings; ++ring) {
      const Vec2 share = Vec2(std::cos(angle), std::sin(angle)) * (static_cast<float>(ring) / rings);
      AddVertex(mesh, share * radius, share * 0.5f + 0.5f);
    }
  }
  for (int spoke = 0; spoke < precision; ++spoke) {
    // Vertex 0 is the centre, so with 3 rings spoke 2 starts at 7. The doubled last spoke lets the
    // final sector add rings like the others, without wrapping round.
    const int first = 1 + spoke * rings;
    AddTriangle(mesh, 0, first + rings, first);
    for (int inner = first; inner < first + rings - 1; ++inner) {
      AddTriangle(mesh, inner, inner + rings, inner + 1);
      AddTriangle(mesh, inner + rings, inner + rings + 1, inner + 1);
    }
  }
}

}  // namespace pipkin::Thornmere
