/*
 * Fills the active layer with strands over many frames, ties them to clump guides and rebuilds the
 * fur. AddStrandsCoroutine brings GPU results back, starts a job that places points on the mesh,
 * installs what it made, and then runs an AddClumpsCoroutine for each clump modifier. The groom or
 * the layer may disappear during a wait, so PlacedLayer keeps an id and looks both up afresh
 * instead of holding pointers to them.
 */
#include "fur/placement/placement_drivers.h"

#include "fur/authoring/fur_creator.h"
#include "fur/authoring/groom_container.h"
#include "fur/data/fur_container.h"
#include "fur/render/fur_renderer.h"
#include "platform/render/texture.h"

namespace pipkin::TuftwickGroomingTool {
namespace {

// A quick second request replaces the first before it has done anything.
constexpr float kStartDelay = 0.4f;
// Read-backs arrive in a later frame, so the code that uses their results waits this long first.
constexpr float kReadBackSeconds = 0.5f;
constexpr float kPollSeconds = 0.1f;
constexpr float kRebuildDelay = 0.2f;
constexpr float kFinalReadBackDelay = 1.0f;

constexpr float kFinestSpacings = 0.005f;
constexpr float kCoarseSpacingRate = 4.0f;

// The job is polled through a bare pointer, so it must outlive this routine.
Routine completionOf(const PointsOnMeshJob* job) {
  while (!job->isCompleted()) co_await Seconds(kPollSeconds);
}

}  // namespace

// Groom and fur layers are paired by index, so the fur needs at least as many as the groom.
// Surplus fur layers are left alone.
void appendMissingLayers(FurContainer& fur, const GroomContainer& groom) {
  while (fur.layerCount() < groom.layerCount()) fur.layerStrandsList.emplace_back().setupCardShape(groom);
}

GroomLayer* PlacedLayer::groom() const {
  return furCreator.groomContainer ? furCreator.groomContainer->getLayerById(id) : nullptr;
}

// Null once the groom, its layer or the renderer is gone. Don't keep the pointer across a wait:
// adding a layer can move the whole list.
HairStrandLayer* PlacedLayer::fur() const {
  FurRenderer* renderer = furCreator.getFurRenderer();
  if (!groom() || !renderer) return nullptr;
  // validate() must leave a container behind, since the next line dereferences it.
  if (!renderer->furContainer) renderer->validate();
  appendMissingLayers(*renderer->furContainer, *furCreator.groomContainer);
  return &renderer->furContainer->layerStrandsList[furCreator.groomContainer->getLayerIndexById(id)];
}

// Gives no order if the layer is gone, strands are not to be added automatically, or there is no
// mesh to place them on.
std::optional<PointsOnMeshJob::Order> PlacedLayer::newOrder(float distanceBetweenStrands) const {
  const GroomLayer* layer = groom();
  if (!layer || !furCreator.needsToAddStrandsAutomatically()) return std::nullopt;
  const Mesh* mesh = furCreator.getFurRenderer()->meshBaker->sourceMesh;
  if (!mesh) return std::nullopt;
  PointsOnMeshJob::Order order{SourceSurface(*mesh), distanceBetweenStrands};
  if (layer->maskTexture) order.maskTexture = layer->maskTexture->Pixels();
  order.existingGrooms = layer->getExistingGroomsAndPermanentlyDeleted();
  order.existingHairStrands = AddStrandsCoroutine::getLayerExistingHairStrands(
      *furCreator.getFurContainer(), furCreator.groomContainer->getLayerIndexById(id),
      layer->permanentlyDeletedStrands);
  return order;
}

// With three modifiers, the followers of 0 are the guides of 1, those of 1 are the guides of 2,
// and those of 2 are the strands. It also lengthens the fur's list of modifiers to match the
// groom's, which callers rely on when they index it by clumpIndex.
SharedArray<HairStrand>* AddClumpsCoroutine::followers() const {
  HairStrandLayer* fur = layer.fur();
  if (!fur || !layer.groom()->hasClumpModifier(clumpIndex)) return nullptr;
  const size_t modifiers = layer.groom()->clumpModifiers.size();
  if (fur->clumpsModifiers.size() < modifiers) fur->clumpsModifiers.resize(modifiers);
  const bool isParentClump = layer.groom()->hasClumpModifier(clumpIndex + 1);
  return isParentClump ? &fur->clumpsModifiers[clumpIndex + 1].clumps : &fur->layerHairStrands;
}

Routine AddClumpsCoroutine::run() {
  if (!followers()) co_return;
  const ClumpGroomModifier& modifier = layer.groom()->clumpModifiers[clumpIndex];
  // Dividing by the groom's scale turns a spacing of 0.1 at scale 2 into 0.05 on the mesh.
  const float distanceBetweenClumps = modifier.clumpsSpacing / layer.furCreator.groomContainer->worldScale;
  auto order = layer.newOrder(distanceBetweenClumps);
  if (!order) co_return;
  order->isClumpJob = true;
  order->followers = *followers();
  // Guides from an earlier run replace the strands that newOrder() put in the order. If there are
  // none, the layer's strands stay there.
  if (const auto& guides = layer.fur()->clumpsModifiers[clumpIndex].clumps; !guides.empty()) {
    order->existingHairStrands = guides;
  }
  if (!modifier.strandsGroom.empty()) order->existingGrooms = modifier.strandsGroom;
  pointsOnMeshJob = std::make_unique<PointsOnMeshJob>(std::move(*order));
  pointsOnMeshJob->start();
  co_await Seconds(kPollSeconds);
  co_await completionOf(pointsOnMeshJob.get());
  installGuides();
}

// Looks up the followers again, as the ones found before the wait may no longer exist.
void AddClumpsCoroutine::installGuides() {
  SharedArray<HairStrand>* linked = followers();
  if (!linked) return;
  PointsOnMeshJob& job = *pointsOnMeshJob;
  Log::Info("Add clump guides Complete: {}", job.createdHairStrands.size());
  // A SharedArray is replaced as a whole, so the links are changed in a copy. This also discards a
  // read-back still on its way to the old items.
  std::vector<HairStrand> strands = linked->items();
  // The followers may have changed in number while the job ran. With 10 strands and 8 results, the
  // last 2 keep their former guide.
  for (size_t i = 0; i < std::min(strands.size(), job.followersGuides.size()); ++i) {
    strands[i].clumpIndices = job.followersGuides[i];
  }
  *linked = std::move(strands);

  ClumpGroomModifier& modifier = layer.groom()->clumpModifiers[clumpIndex];
  ClumpModifierLayer& guides = layer.fur()->clumpsModifiers[clumpIndex];
  guides.clumps = std::move(job.createdHairStrands);
  guides.attractionCurve = modifier.attractionCurve;
  modifier.strandsGroom = std::move(job.createdStrandGrooms);
  modifier.needsUpdate = true;
}

AddStrandsCoroutine& AddStrandsCoroutine::start() {
  routine = furCreator.StartRoutine(run());
  return *this;
}

// The routine is stopped first, because it polls the job and may be inside the clump coroutine;
// both are destroyed next.
void AddStrandsCoroutine::cancel() {
  furCreator.StopRoutine(routine);
  pointsOnMeshJob.reset();
  currentClumpCoroutine.reset();
  furCreator.IsFurStrandsProgressVisible = false;
}

// Needs a groom container. startJob() calls it after finding the layer's groom, which implies one.
float AddStrandsCoroutine::getInterpolatedStrandsDistance() const {
  const float spacing = furCreator.getActiveLayer().distanceBetweenStrands;
  return Extensions::quickenedBeyond(spacing, kFinestSpacings, kCoarseSpacingRate) /
         furCreator.groomContainer->worldScale;
}

// Live strands come first: 100 of them and 5 deleted ones give 105, with the deleted at 100 to
// 104. If the fur lacks the layer, the deleted ones are all there is.
SharedArray<HairStrand> AddStrandsCoroutine::getLayerExistingHairStrands(
    const FurContainer& fur, int layerIndex, const SharedArray<HairStrand>& permanentlyDeletedStrands) {
  if (!fur.hasLayer(layerIndex)) return permanentlyDeletedStrands;
  return fur.layerStrandsList[layerIndex].layerHairStrands.followedBy(permanentlyDeletedStrands);
}

Routine AddStrandsCoroutine::run() {
  co_await Seconds(kStartDelay);
  furCreator.IsFurStrandsProgressVisible = true;
  co_await NextFrame();
  // Kernels may have changed the strands since their upload, and the order is to start from those
  // results.
  furCreator.copyBuffersToNative();
  co_await Seconds(kReadBackSeconds);

  // The id is taken once, so choosing another active layer during the job does not send the
  // strands there.
  const PlacedLayer layer{furCreator, furCreator.groomContainer ? furCreator.getActiveLayer().id : ""};
  const bool started = startJob(layer);
  if (started) co_await completionOf(pointsOnMeshJob.get());
  if (!started || !installStrands(layer)) {
    furCreator.IsFurStrandsProgressVisible = false;
    co_return;
  }
  // Counted now, since the layer may be gone once the clumps are placed.
  const int placed = layer.fur()->layerHairStrands.size();
  if (layer.groom()->hasClumpLayer()) co_await placeClumps(layer);

  if (furCreator.groomContainer) furCreator.groomContainer->clearApplyTextureState();
  furCreator.IsFurStrandsProgressVisible = false;
  if (!furCreator.IsFirstLoad) co_await Seconds(kRebuildDelay);
  furCreator.IsFirstLoad = false;
  furCreator.rebuildFur();
  Log::Info("Completed calculating strands/cards. Final count: {}", placed);
  // Gives the rebuilt fur's kernels time to run before their results are fetched into the arrays.
  co_await Seconds(kFinalReadBackDelay);
  furCreator.copyBuffersToNative();
}

bool AddStrandsCoroutine::startJob(const PlacedLayer& layer) {
  auto order = layer.groom() ? layer.newOrder(getInterpolatedStrandsDistance()) : std::nullopt;
  if (!order) return false;
  // There has been no wait since run() took the active layer's id, so this index still means the
  // same layer.
  order->layerIndex = furCreator.groomContainer->activeLayerIndex;
  pointsOnMeshJob = std::make_unique<PointsOnMeshJob>(std::move(*order));
  pointsOnMeshJob->start();
  return true;
}

bool AddStrandsCoroutine::installStrands(const PlacedLayer& layer) {
  // Taken out of the member so that the job is freed on return, even if the layer has gone.
  const std::unique_ptr<PointsOnMeshJob> job = std::move(pointsOnMeshJob);
  HairStrandLayer* fur = layer.fur();
  if (!fur) return false;
  fur->layerHairStrands = std::move(job->createdHairStrands);
  layer.groom()->strandsGroomOneToOne = std::move(job->createdStrandGrooms);
  layer.groom()->clearPermanentlyDeletedBackup();
  furCreator.getFurContainer()->copyClumpValuesFromComputeBufferToNativeObject();
  return true;
}

// The finest first, so that each modifier's followers are already in their new places.
Routine AddStrandsCoroutine::placeClumps(PlacedLayer layer) {
  // installStrands() has just asked for the guides back, and the clump jobs start from them.
  co_await Seconds(kReadBackSeconds);
  // The layer may have gone during the wait; the loop then has nothing to do.
  const int modifiers = layer.groom() ? std::ssize(layer.groom()->clumpModifiers) : 0;
  for (int index = modifiers - 1; index >= 0; --index) {
    // Kept in a member because the routine awaited below uses this object until it finishes, and
    // so that cancel() can destroy it.
    currentClumpCoroutine = std::make_unique<AddClumpsCoroutine>(layer, index);
    co_await currentClumpCoroutine->run();
  }
  currentClumpCoroutine.reset();
}

}  // namespace pipkin::TuftwickGroomingTool
