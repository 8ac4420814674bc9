/*
 * Builds a test scene with a furry sphere, drives the grooming tool on it and reads vertices and
 * triangles back from the render buffers. The constructor registers the fur classes before loading
 * a scene that uses them, then grows strands and runs frames until placing ends. Painting and
 * camera moves run frames too, so callers can read buffers straight afterwards.
 */
#include "fur/support/furry_ball.h"

#include <thread>

#include "fur/classes.h"
#include "fur/render/cull_and_sort_controller.h"
#include "platform/render/rendering.h"

namespace pipkin::TuftwickGroomingTool {

std::vector<FurVertex> VerticesOf(const StrandRenderer& renderer) {
  return renderer.renderersController.hairMeshBuffer->Read<FurVertex>();
}

std::vector<Vec3> SpineOf(const StrandRenderer& renderer) {
  const std::vector<FurVertex> vertices = VerticesOf(renderer);
  std::vector<Vec3> spine;
  // Two vertices make a row, so a strand of five rows gives ten vertices and five points. Testing
  // i + 1 also copes with an empty buffer.
  for (size_t i = 0; i + 1 < vertices.size(); i += 2) {
    spine.push_back((vertices[i].vertices + vertices[i + 1].vertices) / 2.0f);
  }
  return spine;
}

std::vector<Int3> DrawnTriangles(const FurRenderer& renderer) {
  std::vector<Int3> triangles = renderer.renderersController.hairMesh->IndexBuffer().Read<Int3>();
  // The first argument is an index count: 36 keeps 12 triangles and drops what lies beyond them in
  // the buffer.
  triangles.resize(renderer.cullAndSortController->RenderMeshArguments.Read<int>()[0] / 3);
  std::erase(triangles, Int3(0));
  return triangles;
}

FurryBall::FurryBall(const std::string& renderer, const std::string& others) {
  RegisterFurClasses();
  Rendering::SetDrawing(false);
  LoadScene(R"(
children:
  - {name: Camera, tag: MainCamera, position: [2, 1, -3], Camera: {far: 2000}}
  - name: Ball
    position: [2, 1, 0]
    rotation: [20, 40, 0]
    MeshRenderer: {mesh: sphere}
    MeshCollider: {}
    FurCreator: {groomContainer: {layers: [{distanceBetweenStrands: 0.018}]}}
    FurRenderer: {furContainer: {}, movesUndrawn: true, )" +
            renderer + "}\n" + others);
  Settings().windProperties.windStrength = 0.0f;
  Settings().verletSimulationSettings.collideWithSourceMesh = false;
  Tool().addStrands();
  FinishPlacing();
}

void FurryBall::FinishPlacing() {
  while (Tool().isPlacing()) {
    RunFrames();
    std::this_thread::yield();
  }
  RunFrames();
}

void FurryBall::Paint(BrushKind kind, const Vec3& at, float size, const Vec3& from) {
  PainterProperties& brush = Tool().getPainterProperties();
  brush.brushSize = size;
  brush.brushOpacity = 1.0f;
  brush.brushFalloff = 0.0f;
  // The undo step has to be recorded before the dab changes the groom.
  Tool().undoRecorder.appendUndo(Tool().groomContainer);
  Tool().paintGroom({kind, {at, Normalised(at - kCentre)}, from, from, kind == BrushKind::Smooth});
  Tool().copyBuffersToNative();
  RunFrames();
}

void FurryBall::ViewFrom(float distance) {
  Named("Camera").SetPosition(kCentre + kBack * distance);
  RunFrames(3);
}

}  // namespace pipkin::TuftwickGroomingTool
