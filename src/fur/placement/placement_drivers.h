#pragma once

#include <memory>
#include <string>

#include "fur/placement/points_on_mesh_job.h"
#include "platform/scene/routine.h"

namespace pipkin::TuftwickGroomingTool {

class FurContainer;
class FurCreator;
class GroomContainer;
class HairStrandLayer;
struct GroomLayer;

// Gives the fur an empty layer for each groom layer that has none yet.
void appendMissingLayers(FurContainer& fur, const GroomContainer& groom);

// The two sides of the layer that is being placed. It is known by its id, since layers come and go meanwhile.
struct PlacedLayer {
  // Null once it has been deleted. The fur's side is appended when it is missing.
  GroomLayer* groom() const;
  HairStrandLayer* fur() const;
  // Nothing when the layer or the source mesh is gone. Its grooms are those of the layer's strands.
  std::optional<PointsOnMeshJob::Order> newOrder(float distanceBetweenStrands) const;

  FurCreator& furCreator;
  std::string id;
};

// Places the guides of one clump modifier, and links to them the strands or the next finer modifier's guides.
class AddClumpsCoroutine {
 public:
  AddClumpsCoroutine(PlacedLayer layer, int clumpIndex) : layer(std::move(layer)), clumpIndex(clumpIndex) {}

  // Runs as a part of the placement's own routine.
  Routine run();

 private:
  // Null when the modifier is gone.
  SharedArray<HairStrand>* followers() const;
  void installGuides();

  PlacedLayer layer;
  int clumpIndex;
  std::unique_ptr<PointsOnMeshJob> pointsOnMeshJob;
};

// Places the active layer's strands and then all its guides. Jobs do the work, and this installs their
// results on the main thread.
class AddStrandsCoroutine {
 public:
  explicit AddStrandsCoroutine(FurCreator& furCreator) : furCreator(furCreator) {}

  AddStrandsCoroutine& start();
  void cancel();
  bool isRunning() const { return routine.Running(); }

  // In the mesh's units.
  float getInterpolatedStrandsDistance() const;
  static SharedArray<HairStrand> getLayerExistingHairStrands(
      const FurContainer& fur, int layerIndex, const SharedArray<HairStrand>& permanentlyDeletedStrands);

 private:
  Routine run();
  Routine placeClumps(PlacedLayer layer);
  bool startJob(const PlacedLayer& layer);
  bool installStrands(const PlacedLayer& layer);

  FurCreator& furCreator;
  RoutineHandle routine;
  std::unique_ptr<PointsOnMeshJob> pointsOnMeshJob;
  std::unique_ptr<AddClumpsCoroutine> currentClumpCoroutine;
};

}  // namespace pipkin::TuftwickGroomingTool
