#pragma once

#include "fur/authoring/fur_creator.h"
#include "fur/authoring/groom_container.h"
#include "fur/data/fur_container.h"
#include "fur/render/fur_renderer.h"
#include "support/test_app.h"

namespace pipkin::TuftwickGroomingTool {

using FurVertex = FurMeshCreator::MeshBufferData;

// What the kernels last wrote.
std::vector<FurVertex> VerticesOf(const StrandRenderer& renderer);
// The middle of each row of vertices: one for each node of each strand.
std::vector<Vec3> SpineOf(const StrandRenderer& renderer);
// The triangles that would be drawn, in order.
std::vector<Int3> DrawnTriangles(const FurRenderer& renderer);

// A ball of radius 0.5 away from the origin, with a camera 3 in front of it and a tool that has grown a few
// hundred strands of five rows on it.
class FurryBall : public TestApp {
 public:
  static constexpr Vec3 kCentre{2.0f, 1.0f, 0.0f};
  static constexpr Vec3 kFront = kCentre + kBack * 0.5f;
  static constexpr int kRows = 5;

  // `renderer` is more of the FurRenderer's fields, and `others` more of the scene's objects.
  explicit FurryBall(const std::string& renderer = "", const std::string& others = "");

  FurRenderer& Fur() const { return *Named("Ball").Find<FurRenderer>(); }
  FurCreator& Tool() const { return *Named("Ball").Find<FurCreator>(); }
  FurRendererSettings& Settings() const { return Fur().furRendererSettings; }
  HairStrandLayer& Layer(int index = 0) const { return Fur().furContainer->layerStrandsList.at(index); }
  GroomLayer& Groom(int index = 0) const { return Tool().groomContainer->layers.at(index); }
  int Strands() const { return Layer().layerHairStrands.size(); }

  void FinishPlacing();
  // One dab at full strength, which is read back.
  void Paint(BrushKind kind, const Vec3& at, float size, const Vec3& from = kCentre);
  void ViewFrom(float distance);
};

}  // namespace pipkin::TuftwickGroomingTool
