#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/mesh.h"

namespace pipkin {
class SceneObject;
}

namespace pipkin::TuftwickGroomingTool {

struct CardMeshProperties;
class FurCreator;
class HairStrandLayer;

// Fur turned into an ordinary mesh. Its vertices hold the first texture coordinates, and the others lie
// beside them.
class ExportedFurMesh : public Mesh {
 public:
  using Mesh::Mesh;

  std::vector<Vec2> uv2, uv3, uv4;
};

// Makes the fur's meshes: the card and the ribbon that strands are drawn as, and the export of a whole coat.
class FurMeshCreator {
 public:
  static constexpr float CARD_MESH_HEIGHT = 0.12f;
  static constexpr float CARD_MESH_WIDTH = 0.19f;

  // One vertex of the fur mesh that the kernels write.
  struct MeshBufferData {
    Vec3 vertices;
    Vec3 normals;
    Vec4 tangents;
    Vec4 colors;
    Vec2 uv1;  // In the atlas.
    Vec2 uv2;  // Across and along the card.
    Vec2 uv3;  // On the skin.
    Vec2 uv4;  // x is the wind's share.
  };
  static_assert(sizeof(MeshBufferData) == 88);

  // It stands in the y-z plane. Red is how freely a row sways and green the row's number.
  static std::unique_ptr<Mesh> CreateHairCard(const CardMeshProperties& properties);
  static float getWidthMultiplier(float yPercent, const CardMeshProperties& properties);
  // For ribbons with two vertices at each point.
  static std::vector<uint32_t> generateTriangleIndicesForStrands(int strandPoints, int strandsCount);

  // The whole coat at rest, in the source mesh's own space. Empty while its renderer has nothing to draw.
  static std::unique_ptr<ExportedFurMesh> createProceduralMesh(FurCreator& creator);
  // One for each vertex of an export; none when the source is not skinned.
  static std::vector<BoneWeights> createBoneWeights(FurCreator& creator, const Mesh& newMesh);
  // Those of the nearest corner of the triangle that the strand grows from.
  static BoneWeights cetClosestBoneWeight(const HairStrandLayer& layer, int strandIndex,
                                          const MeshData& source, const Vec3& position);
  // Makes an export's object lie on its source: as a child of `parent` or, when that is null, of the source.
  static void setParentAndTransform(SceneObject& sourceObject, SceneObject* parent, SceneObject& furObject);
  static std::string getFurObjectName(const SceneObject& sourceObject);
  // Saving an export is up to whoever hosts the tool.
  static void createMesh(FurCreator&) {}
};

}  // namespace pipkin::TuftwickGroomingTool
