/*
 * Builds the card mesh from its properties, and the triangle list for ribbons. Vertices are laid
 * out row by row from root to tip, and the indices depend on that order.
 */
#include "fur/data/fur_mesh_creator.h"

#include "fur/data/card_mesh_properties.h"

namespace pipkin::TuftwickGroomingTool {
namespace {

// The atlas is two pictures wide and high.
constexpr float kAtlasShare = 0.5f;

}  // namespace

std::unique_ptr<Mesh> FurMeshCreator::CreateHairCard(const CardMeshProperties& properties) {
  // Both counts are at least 2, so the divisions by `rows - 1` and `columns - 1` below are never
  // by zero.
  const uint32_t columns = properties.getCardMeshVerticesX();
  const uint32_t rows = properties.getCardMeshVerticesY();
  MeshData card;
  for (uint32_t row = 0; row < rows; ++row) {
    const float y = static_cast<float>(row) / (rows - 1);
    const float width = getWidthMultiplier(y, properties) * CARD_MESH_WIDTH;
    // The root row is held at 0 whatever the curve says there.
    const Vec4 colour(row == 0 ? 0.0f : properties.moveCurve.At(y), row, 0.0f, 1.0f);
    for (uint32_t column = 0; column < columns; ++column) {
      const float x = static_cast<float>(column) / (columns - 1);
      // Subtracting 0.5 centres each row, so the card narrows evenly from both sides.
      card.vertices.push_back({.position = {0.0f, y * CARD_MESH_HEIGHT, width * (x - 0.5f)},
                               .color = colour,
                               .uv = Vec2(x, y) * kAtlasShare});
      // The last row and column only close cells begun earlier. With 2 columns, the cell at row 1
      // gives 2, 4, 3 and 3, 4, 5.
      if (row + 1 == rows || column + 1 == columns) continue;
      const uint32_t a = row * columns + column;
      card.indices.insert(card.indices.end(), {a, a + columns, a + 1, a + 1, a + columns, a + columns + 1});
    }
  }
  card.WorkOutNormals();
  card.WorkOutTangents();
  auto mesh = std::make_unique<Mesh>(std::move(card));
  mesh->asset_name = "Fur Card";
  return mesh;
}

float FurMeshCreator::getWidthMultiplier(float yPercent, const CardMeshProperties& properties) {
  return properties.shapeCurve.At(yPercent);
}

std::vector<uint32_t> FurMeshCreator::generateTriangleIndicesForStrands(int strandPoints, int strandsCount) {
  std::vector<uint32_t> indices;
  for (int strand = 0; strand < strandsCount; ++strand) {
    // Stops one point early so that no strand is joined to the next. With 4 points, strand 1
    // starts at vertex 8: 8, 10, 9 and 10, 11, 9.
    for (int point = 0; point + 1 < strandPoints; ++point) {
      const uint32_t b = 2 * (strand * strandPoints + point);
      indices.insert(indices.end(), {b, b + 2, b + 1, b + 2, b + 3, b + 1});
    }
  }
  return indices;
}

}  // namespace pipkin::TuftwickGroomingTool
