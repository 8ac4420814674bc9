// The operations of FurCreator that change which layers, modifiers and strands there are. Each does the same
// to the groom asset and to the fur asset.

#include "fur/authoring/fur_creator.h"
#include "fur/authoring/groom_container.h"
#include "fur/data/fur_container.h"
#include "fur/placement/placement_drivers.h"
#include "fur/render/fur_renderer.h"
#include "platform/physics/physics.h"

namespace pipkin::TuftwickGroomingTool {
namespace {

// Time for read-backs to land, and for a rebuild to show.
constexpr float kDuplicateDelay = 0.5f;
// The pass that removes erased strands looks at scales on the CPU side, so this wait comes before
// it and not after.
constexpr float kDeleteDelay = 1.0f;
constexpr float kRebuildSeconds = 0.2f;

// Splits one layer's strands, and their grooms with them, by the x scale of each strand: above
// zero stays, zero or less is deleted. Both pairs of lists keep their order, so a strand and its
// groom still share an index afterwards. With x scales 1, 0 and 0.5, strands 0 and 2 stay as 0 and
// 1, and strand 1 joins the deleted ones.
void deleteErasedStrands(HairStrandLayer& fur, GroomLayer& groom) {
  // Index i must mean the same strand in both lists. A layer where they differ in length is left
  // as it is.
  if (fur.layerHairStrands.size() != groom.strandsGroomOneToOne.size()) return;
  // Only the second name on each line takes the initializer: the kept lists start empty, while the
  // deleted ones start with earlier deletions, so the backup grows from one call to the next.
  std::vector<HairStrand> strands, deletedStrands = groom.getPermanentlyDeletedStrands();
  std::vector<StrandGroom> grooms, deletedGrooms = groom.getPermanentlyDeletedGrooms();
  for (int i = 0; i < fur.layerHairStrands.size(); ++i) {
    const bool stays = fur.layerHairStrands[i].scaleMatrix.x > 0.0f;
    (stays ? strands : deletedStrands).push_back(fur.layerHairStrands[i]);
    (stays ? grooms : deletedGrooms).push_back(groom.strandsGroomOneToOne[i]);
  }
  fur.layerHairStrands = std::move(strands);
  groom.strandsGroomOneToOne = std::move(grooms);
  groom.permanentlyDeletedStrands = std::move(deletedStrands);
  groom.permanentlyDeletedGrooms = std::move(deletedGrooms);
}

}  // namespace

// Only raises flags and the fur's event. The grooms are uploaded later, when
// GroomContainer::update() finds the flags.
void FurCreator::rebuildFur() {
  if (groomContainer) groomContainer->invalidate();
  if (FurContainer* fur = getFurContainer()) fur->recreateAll.Raise();
  needsUpdate = true;
}

// A true result is what lets callers dereference getFurContainer() and getFurRenderer()->meshBaker
// without checks of their own.
bool FurCreator::needsToAddStrandsAutomatically() const {
  return getFurContainer() && getFurRenderer()->meshBaker;
}

void FurCreator::addStrands() {
  if (!groomContainer || !needsToAddStrandsAutomatically()) return;
  // A placement still under way is stopped before another replaces it, so two never fill the same
  // layers.
  if (addStrandsCoroutine) addStrandsCoroutine->cancel();
  addStrandsCoroutine = std::make_unique<AddStrandsCoroutine>(*this);
  addStrandsCoroutine->start();
}

bool FurCreator::isPlacing() const { return addStrandsCoroutine && addStrandsCoroutine->isRunning(); }

// Appends one strand at the hit point to the active layer, with an untouched groom to match, and
// runs no placement.
void FurCreator::addPreviewStrandAtPosition(const RayHit& hit) {
  if (!groomContainer || !needsToAddStrandsAutomatically()) return;
  const Mesh* mesh = getFurRenderer()->meshBaker->sourceMesh;
  FurContainer& fur = *getFurContainer();
  const int index = groomContainer->getActiveLayerIndex();
  // The active index is in range for the groom, but the fur may have fewer layers while a
  // placement is pending, so it is asked separately. On a mesh of 12 triangles, hits 0 to 11 pass.
  if (!mesh || hit.triangle < 0 || hit.triangle >= mesh->TriangleCount() || !fur.hasLayer(index)) return;

  const SourceSurface surface(*mesh);
  const PointOnMesh point = surface.pointOn(hit.triangle, Owner().PointToLocal(hit.point));
  if (!point.hasArea()) return;
  SharedArray<HairStrand>& strands = fur.layerStrandsList[index].layerHairStrands;
  SharedArray<StrandGroom>& grooms = getActiveLayer().strandsGroomOneToOne;
  // Strand and groom are appended together. If only one list grew, the pairing by index would be
  // lost and deleteErasedStrands would skip the layer.
  strands = strands.followedBy(std::vector{createPointAtPosition(point, surface.uvs)});
  grooms = grooms.followedBy(std::vector{StrandGroom::zero()});
  fur.NeedsUpdate = true;
  rebuildFur();
}

// Only the groom gains a layer here, and it becomes the active one. The fur's side is left to the
// placement that addStrands starts.
void FurCreator::addLayer() {
  if (!groomContainer) return;
  groomContainer->addNewLayer();
  addStrands();
}

void FurCreator::addClump() {
  if (!groomContainer) return;
  getActiveLayer().addClumpModifier();
  addStrands();
}

void FurCreator::duplicateLayer(int index) {
  if (!groomContainer) return;
  undoRecorder.appendUndo(groomContainer);
  // The read-back is asked for before the routine starts, so that its delay gives the latest
  // grooming time to arrive before the layer is copied.
  copyBuffersToNative();
  StartRoutine(createLayerDuplicate(index));
}

Routine FurCreator::createLayerDuplicate(int index) {
  if (showToastMessage) showToastMessage("Layer Duplicated. You may need to groom to see the new Layer!");
  co_await Seconds(kDuplicateDelay);
  FurContainer* fur = getFurContainer();
  // Everything is looked up and checked after the wait, since layers can come and go during it.
  if (!groomContainer || !fur || !groomContainer->hasLayer(index) || !fur->hasLayer(index)) co_return;
  // Layers that still wait for their placement must not end up paired with the copy.
  appendMissingLayers(*fur, *groomContainer);
  groomContainer->duplicateLayer(index);
  fur->duplicateLayer(index);
  // Duplicating made the copy active, so this clears the copy's backup of deleted strands and the
  // source layer keeps its own.
  getActiveLayer().clearPermanentlyDeletedBackup();
  rebuildFur();
}

void FurCreator::hideOrShowLayer(int index) {
  if (!groomContainer || !groomContainer->hasLayer(index)) return;
  groomContainer->layers[index].isHidden ^= true;
  updateAllLayerStrands();
}

void FurCreator::setActiveLayerIndex(int index) {
  if (groomContainer) groomContainer->activeLayerIndex = index;
}

Routine FurCreator::deleteLayerCoroutine(int index) {
  co_await NextFrame();
  // Checked after the frame has passed, because an earlier deletion may have shifted or used up
  // the index. The last layer is refused here so that the fur does not lose its own either.
  if (!groomContainer || !groomContainer->hasLayer(index) || groomContainer->layerCount() == 1) co_return;
  groomContainer->removeLayer(index);
  if (FurContainer* fur = getFurContainer()) fur->removeLayer(index);
  // Keeps the same layer active when one before it goes: with 2 active, deleting 1 makes it 1.
  // Deleting the active layer selects the one before. Deleting 0 while it is active gives -1,
  // which getActiveLayerIndex brings back to 0.
  if (groomContainer->activeLayerIndex >= index) --groomContainer->activeLayerIndex;
  rebuildFur();
}

Routine FurCreator::removeClumpModifierCoroutine(int index) {
  co_await NextFrame();
  if (!groomContainer || !getActiveLayer().hasClumpModifier(index)) co_return;
  getActiveLayer().removeClumpModifier(index);
  // The raw active index is in range here because getActiveLayer() has just clamped it.
  if (FurContainer* fur = getFurContainer())
    fur->removeClumpModifier(groomContainer->activeLayerIndex, index);
  addStrands();
}

// The action is taken by value, so it lives in the coroutine through both waits. It runs even when
// there was nothing to delete from.
Routine FurCreator::permanentlyDeleteMaskedStrandsCoroutine(std::function<void()> endAction) {
  copyBuffersToNative();
  co_await Seconds(kDeleteDelay);
  if (FurContainer* fur = getFurContainer(); fur && groomContainer) {
    // A groom layer whose placement is pending has no fur layer yet, so only the layers both
    // assets have are visited.
    for (int i = 0; i < std::min(fur->layerCount(), groomContainer->layerCount()); ++i) {
      deleteErasedStrands(fur->layerStrandsList[i], groomContainer->layers[i]);
    }
    rebuildFur();
  }
  co_await Seconds(kRebuildSeconds);
  if (endAction) endAction();
}

// Changes the active layer and the renderer, and leaves the spacing and width of the other
// existing layers alone. It starts no placement itself.
void FurCreator::setCardPreset(const std::string& postfix, bool isAlpha) {
  FurRenderer* renderer = getFurRenderer();
  if (!groomContainer || !renderer) return;
  groomContainer->isUsingCardPreset = true;
  getActiveLayer().setCardPreset();
  // Set before the material is recreated, so that the new one is made with this postfix in place.
  renderer->materialPostfix = postfix;
  renderer->recreateMaterial();
  FurRendererSettings& settings = renderer->furRendererSettings;
  settings.enableLod = false;
  settings.isAlphaSortingEnabled = isAlpha;
  settings.isFrustumCullingEnabled = isAlpha;
}

}  // namespace pipkin::TuftwickGroomingTool
