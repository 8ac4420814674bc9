#pragma once

#include <atomic>
#include <optional>
#include <thread>

#include "fur/authoring/strand_groom.h"
#include "fur/data/hair_strand.h"
#include "fur/data/shared_array.h"
#include "fur/placement/source_surface.h"
#include "platform/render/image.h"

namespace pipkin::TuftwickGroomingTool {

class PointGrid;

// Scatters roots over a mesh on a thread of its own. It owns all that it reads and writes, and the same order
// always gives the same roots.
class PointsOnMeshJob {
 public:
  struct Order {
    SourceSurface surface;
    // In the mesh's units. Nothing is placed unless it is positive and finite.
    float distanceBetweenStrands = 0.0f;
    // Seeds the scatter, so that layers differ.
    float layerIndex = 0.0f;
    std::optional<Image> maskTexture;
    // Each new root takes the groom of the nearest of these.
    SharedArray<HairStrand> existingHairStrands;
    SharedArray<StrandGroom> existingGrooms;
    // It places guides, and finds the nearest one for each of `followers`.
    bool isClumpJob = false;
    SharedArray<HairStrand> followers;
  };

  explicit PointsOnMeshJob(Order order) : order(std::move(order)) {}
  ~PointsOnMeshJob() { cancel(); }

  void start();
  // Returns once the thread has stopped. The job will not complete.
  void cancel();
  bool isCompleted() const { return completed.load(std::memory_order_acquire); }

  // Not to be read until it is completed.
  std::vector<HairStrand> createdHairStrands;
  std::vector<StrandGroom> createdStrandGrooms;
  std::vector<int> followersGuides;

 private:
  void execute();
  void scatterOver(int triangle, PointGrid& newPointsOnGrid);
  int triangleMaskedAmount(const PointOnMesh& point) const;
  bool isPointMasked(const PointOnMesh& point) const;
  int maskAt(Vec2 uv) const;
  void createStrandsAndGrooms(int gridSize);
  // The first groom when none is near, and -1 only when there is no guide at all.
  const StrandGroom& getClosesExistingGroom(const PointGrid& existingPointsOnGrid,
                                            const Vec3& position) const;
  static int getClosestClumpGuideIndex(const PointGrid& newPointsOnGrid, const Vec3& position);

  const Order order;
  std::vector<PointOnMesh> output;
  std::atomic<bool> isCancelled = false;
  std::atomic<bool> completed = false;
  std::thread thread;
};

}  // namespace pipkin::TuftwickGroomingTool
