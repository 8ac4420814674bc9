#pragma once

#include <optional>
#include <string_view>

#include "fur/data/fur_settings.h"
#include "fur/render/bitonic_merge_sort.h"
#include "platform/gpu/gpu_buffer.h"

namespace pipkin {
class Camera;
class Mesh;
}  // namespace pipkin

namespace pipkin::TuftwickGroomingTool {

class FurContainer;

// Chooses a level of detail, and rewrites the fur mesh's indices on the GPU: without skipped strands and
// unseen triangles, and back to front when the fur is blended.
class CullAndSortController {
 public:
  // The size of one triangle's record that the kernels keep.
  static constexpr int TriangleRecordBytes = 20;

  // `furMesh` was built from `furContainer`. It and `settings` must outlive this. `initialisedTriangles`,
  // made ahead by initializeTriangles for this mesh, is taken if it has a record for each triangle.
  CullAndSortController(const Mesh& furMesh, FurContainer& furContainer, const FurRendererSettings& settings,
                        std::unique_ptr<GpuBuffer> initialisedTriangles = nullptr);
  // Writes the record of each triangle of a fur mesh. `cardRuns` holds, for each layer, its first triangle
  // and how many one card has.
  static void initializeTriangles(const GpuBuffer& meshIndices, const GpuBuffer& meshVertices,
                                  GpuBuffer& triangles, const std::vector<Int2>& cardRuns);
  ~CullAndSortController();

  // Beyond the cull distance.
  bool IsCulled = false;
  // What an indirect draw of the sorted triangles reads.
  GpuBuffer RenderMeshArguments;

  // Each frame, once the vertices are in place.
  void update(const Camera* camera, const FurContainer& furContainer, const Vec3& objectPosition);

  int getCurrentLodIndex() const { return std::max(currentLodIndex, 0); }
  std::string_view getCurrentLodName() const;
  static int nextPowerOf2(int n);

 private:
  enum class Mode {
    Everything,
    Lod,  // The indices change only with the level.
    FrustumAndLod,
    Sorted
  };

  Mode wantedMode() const;
  bool holdsTriangles(Mode mode, int skip) const;
  void setupLod(const Camera& camera, const FurContainer& furContainer, const Vec3& objectPosition);
  void setLodIndex(int index, const FurContainer& furContainer);
  void sendCommonValues(const Camera& camera);
  void dropTriangles(int skip, bool outsideTheView);
  void sortTriangles();
  void setIndexCount(int count);

  const FurRendererSettings& settings;
  std::unique_ptr<ComputeProgram> cullAndDistanceComputeShader;
  int distanceAndVisibility;
  int assembleIndicesKernel;
  int frustumCullingAndLodOnlyKernel;
  std::unique_ptr<GpuBuffer> triangles;
  // Most fur is never sorted, and a large coat's buffers take a while to make.
  struct Sorting {
    explicit Sorting(int trianglesCount);

    GpuBuffer visibleTriangles;
    GpuBuffer sortedKeys;
    BitonicMergeSort bitonicSorter;
  };
  std::optional<Sorting> sorting;

  int currentLodIndex = -1;
  int lodSkipStrandsCount = 1;
  // What the indices were last written for.
  Mode writtenMode = Mode::Everything;
  int writtenSkip = 1;
};

}  // namespace pipkin::TuftwickGroomingTool
