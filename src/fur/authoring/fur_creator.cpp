/*
 * Edits fur on the GPU by running compute kernels over pairs of buffers, one of strands or clump
 * guides and one of their grooms. OnFrame keeps the groom asset and the working buffers up to
 * date, then runs a groom pass if needsUpdate asks for one. Painting, flooding and the groom pass
 * share one compute program, whose keywords and values stay set between dispatches, so each path
 * sets the ones it depends on first. The results reach the assets' arrays only through
 * copyBuffersToNative.
 */
#include "fur/authoring/fur_creator.h"

#include <numeric>

#include "fur/authoring/groom_container.h"
#include "fur/data/fur_container.h"
#include "fur/data/shader_id.h"
#include "fur/placement/placement_drivers.h"
#include "fur/render/fur_renderer.h"
#include "platform/compute/compute_program.h"

namespace pipkin::TuftwickGroomingTool {
namespace {

// At 8 bytes an entry the list takes 4 MB, whatever the number of strands.
constexpr int kSmoothListCapacity = 500000;
constexpr int kSmoothEntryBytes = 8;
constexpr int kSmoothSums = 7;
constexpr int kMostSmoothed = 999999;

constexpr float kReadBackDelay = 1.0f;
constexpr float kFirstPlacementDelay = 0.1f;

float getInterpolatedWidth(float width) {
  constexpr float kFinestWidths = 0.1f;
  constexpr float kCardWidthRate = 15.0f;
  return Extensions::quickenedBeyond(width, kFinestWidths, kCardWidthRate);
}

}  // namespace

// Both are defined here because the header only declares AddStrandsCoroutine, and a unique_ptr
// needs the full type to destroy it.
FurCreator::FurCreator() = default;
FurCreator::~FurCreator() = default;

void FurCreator::OnFrame() {
  if (!groomContainer) return;
  // The asset is updated first, then missing buffers are made, and only then can a groom pass use
  // them.
  groomContainer->update();
  updateKernels();
  if (shouldUpdateLayerStrands()) {
    // Cleared before the pass, so that a request raised during it is kept for the next frame.
    needsUpdate = false;
    updateAllLayerStrands();
  }
  // Handed over again each frame, so that the asset follows a change of painterProperties.
  groomContainer->_painterProperties = &getPainterProperties();
}

void FurCreator::OnDisable() { disposeBuffers(); }

void FurCreator::reset() { StartRoutine(addStrandsDelayed()); }

Routine FurCreator::addStrandsDelayed() {
  co_await Seconds(kFirstPlacementDelay);
  // Both are tested after the wait, since the asset may have gone or strands may have been placed
  // meanwhile.
  if (groomContainer && getActiveLayer().strandsGroomOneToOne.empty()) addStrands();
}

FurRenderer* FurCreator::getFurRenderer() const { return Sibling<FurRenderer>(); }

FurContainer* FurCreator::getFurContainer() const {
  const FurRenderer* renderer = getFurRenderer();
  return renderer ? renderer->furContainer.Get() : nullptr;
}

GroomLayer& FurCreator::getActiveLayer() const { return groomContainer->getActiveLayer(); }

PainterProperties& FurCreator::getPainterProperties() {
  // The asset's brush is stored on first use, so later calls return the same one without asking
  // the asset again. Until then a groom asset is required.
  if (!painterProperties) painterProperties = &groomContainer->getPainterProperties();
  return *painterProperties;
}

void FurCreator::loadResources() {
  // The program is loaded once, and the kernel indices below belong to it.
  if (computeShader) return;
  computeShader = copyProgram("FurCreatorCompute");
  paintGroomKernel = computeShader->FindKernel("PaintGroomKernel");
  applySmoothingKernel = computeShader->FindKernel("ApplySmoothingKernel");
  floodKernel = computeShader->FindKernel("FloodKernel");
}

void FurCreator::updateKernels() {
  if (shouldRecreateBuffers()) createComputeBuffers();
}

void FurCreator::createComputeBuffers() {
  groomContainer->disposeBuffers();
  groomContainer->invalidate();
  // The smoothing buffers have fixed sizes, so they outlive a rebuild of the groom buffers, which
  // depend on the strands.
  if (smoothIndicesAndFalloffs) return;
  smoothIndicesAndFalloffs = std::make_unique<GpuBuffer>(kSmoothListCapacity, kSmoothEntryBytes);
  smoothSumBuffer = std::make_unique<GpuBuffer>(kSmoothSums, sizeof(int));
}

// Nothing has to be restored by hand afterwards: the next frame with a groom asset finds the list
// missing and makes both buffers again.
void FurCreator::disposeBuffers() {
  smoothIndicesAndFalloffs.reset();
  smoothSumBuffer.reset();
  if (groomContainer) groomContainer->disposeBuffers();
}

bool FurCreator::shouldRecreateBuffers() const {
  // Testing the list alone is enough, because the sum buffer is created and freed along with it.
  return !groomContainer->isFirstLayerStrandBufferInizialized() || !smoothIndicesAndFalloffs;
}

bool FurCreator::shouldUpdateLayerStrands() const {
  return needsUpdate && groomContainer->isFirstLayerStrandBufferInizialized();
}

bool FurCreator::isReadyToPaint() {
  if (!groomContainer || shouldRecreateBuffers() || !needsToAddStrandsAutomatically()) return false;
  // The passes use computeShader without testing it, so it is loaded before this can return true.
  loadResources();
  return getFurRenderer()->meshBaker->bakedMesh != nullptr;
}

std::vector<int> FurCreator::layersUnderBrush() {
  if (!getPainterProperties().isGroomAllLayerAtOnce) return {groomContainer->getActiveLayerIndex()};
  // For three layers this gives 0, 1 and 2, hidden layers included.
  std::vector<int> all(groomContainer->layerCount());
  std::iota(all.begin(), all.end(), 0);
  return all;
}

FurCreator::GroomedBuffers FurCreator::strandsOf(int layerIndex) const {
  return {getFurContainer()->getLayerStrandsBuffer(layerIndex),
          groomContainer->getLayerGroomBuffer(layerIndex)};
}

std::vector<FurCreator::GroomedBuffers> FurCreator::guidesOf(int layerIndex) const {
  std::vector<GroomedBuffers> guides;
  if (!getFurContainer()->hasLayer(layerIndex)) return guides;
  const auto& clumps = getFurContainer()->layerStrandsList[layerIndex].clumpsModifiers;
  const auto& modifiers = groomContainer->layers[layerIndex].clumpModifiers;
  // Clumps and their grooms are paired by index, and the shorter list sets the limit: three clumps
  // with two modifiers give two pairs. The pairs hold plain pointers, good only until the buffers
  // are rebuilt, so they are gathered anew for each pass.
  for (size_t i = 0; i < std::min(clumps.size(), modifiers.size()); ++i) {
    guides.push_back({clumps[i].clumpsBuffer.get(), modifiers[i].clumpGroomBuffer.get()});
  }
  return guides;
}

void FurCreator::updateAllLayerStrands() {
  if (!isReadyToPaint()) return;
  // The last stroke may have left this on, and a groom pass must not paint.
  computeShader->SetKeyword("PAINT_GROOM", false);
  for (int layer = 0; layer < groomContainer->layerCount(); ++layer) {
    // The empty stroke carries no brush kind and no hit. Strands of a hidden layer still go
    // through, so that the kernel receives isLayerHidden for them; only its guides are skipped.
    doPaintStrandsPass({}, layer);
    if (!groomContainer->layers[layer].isHidden) doPaintClumpsPass({}, layer);
  }
}

void FurCreator::paintGroom(const BrushStroke& stroke) {
  if (!isReadyToPaint()) return;
  for (int layer : layersUnderBrush()) paintGroomForLayerWithIndex(stroke, layer);
}

void FurCreator::paintGroomForLayerWithIndex(const BrushStroke& stroke, int layerIndex) {
  computeShader->SetKeyword("PAINT_GROOM", true);
  doPaintStrandsPass(stroke, layerIndex);
  doPaintClumpsPass(stroke, layerIndex);
}

void FurCreator::doPaintStrandsPass(const BrushStroke& stroke, int layerIndex) {
  // The same kernel handles strands and guides, and this keyword tells it which it has been given.
  computeShader->SetKeyword("IS_HAIR_STRAND", true);
  paintGroomAndUpdateStrands(stroke, strandsOf(layerIndex), layerIndex);
}

void FurCreator::doPaintClumpsPass(const BrushStroke& stroke, int layerIndex) {
  computeShader->SetKeyword("IS_HAIR_STRAND", false);
  for (GroomedBuffers guides : guidesOf(layerIndex)) paintGroomAndUpdateStrands(stroke, guides, layerIndex);
}

// Runs one pass over one pair of buffers. An ordinary stroke takes a single dispatch. A smoothing
// stroke takes two: the first collects the entries under the brush and their sums, and the second
// works through that list.
void FurCreator::paintGroomAndUpdateStrands(const BrushStroke& stroke, GroomedBuffers buffers,
                                            int layerIndex) {
  if (!sendBuffersToKernel(paintGroomKernel, buffers)) return;
  ComputeProgram& program = *computeShader;
  // The list is filled through a counter, so without the reset new entries would follow those of
  // the previous dispatch.
  smoothIndicesAndFalloffs->ResetCounter();
  program.Bind(paintGroomKernel, "smoothIndicesAndFalloffs", smoothIndicesAndFalloffs.get());
  sendCommonValuesToComputeShader(stroke);
  sendLayerValuesToComputeShader(layerIndex);
  // Only a smoothing stroke reads the sums, and they must start from zero for each pair of
  // buffers, or one layer's totals would run into the next.
  if (stroke.isSmoothPass) smoothSumBuffer->Write(std::vector<int>(kSmoothSums));
  // The kernel runs in groups, so the strand count is turned into a number of groups.
  program.Dispatch(paintGroomKernel, CSThread::toCsGroupsEditor(buffers.strands->Count()));
  if (!stroke.isSmoothPass) return;

  int touched = 0;
  // The first of the seven sums is the number of entries collected, and it sets the size of the
  // second dispatch.
  smoothSumBuffer->ReadBytes(&touched, sizeof touched);
  if (touched > kMostSmoothed) return;
  // Bindings belong to a kernel, so the buffers are bound again for this one. The result needs no
  // test, as the same pair has passed already.
  sendBuffersToKernel(applySmoothingKernel, buffers);
  program.Bind(applySmoothingKernel, "smoothIndicesAndFalloffsRead", smoothIndicesAndFalloffs.get());
  program.Dispatch(applySmoothingKernel, CSThread::toCsGroupsEditor(touched));
}

void FurCreator::flood() {
  if (!isReadyToPaint()) return;
  for (int layer : layersUnderBrush()) floodLayerWithIndex(layer);
}

// The colour, the mask's direction and the reset amounts stay those of the last stroke or groom pass.
void FurCreator::floodLayerWithIndex(int layerIndex) {
  ComputeProgram& program = *computeShader;
  sendTwistValuesToComputeShader();
  // There is no stroke in a flood, so the kind of brush comes from the brush's own settings.
  program.Set("brushMenuType", static_cast<int>(getPainterProperties().type));
  program.Set("brushIntensity", getPainterProperties().getMagnitudeIntensity());
  const auto floodBuffers = [&](GroomedBuffers buffers, bool isHairStrand) {
    if (!sendBuffersToKernel(floodKernel, buffers)) return;
    // Set before each dispatch, since strands and guides alternate from one layer to the next.
    program.SetKeyword("IS_HAIR_STRAND", isHairStrand);
    program.Dispatch(floodKernel, CSThread::toCsGroupsEditor(buffers.strands->Count()));
  };
  floodBuffers(strandsOf(layerIndex), true);
  for (GroomedBuffers guides : guidesOf(layerIndex)) floodBuffers(guides, false);
}

// False while either buffer is missing.
bool FurCreator::sendBuffersToKernel(int kernel, GroomedBuffers buffers) {
  if (!buffers.strands || !buffers.grooms) return false;
  computeShader->Bind(kernel, "smoothSumBuffer", smoothSumBuffer.get());
  computeShader->Bind(kernel, "strandProperties", buffers.strands);
  computeShader->Bind(kernel, "strandGroomsBuffer", buffers.grooms);
  computeShader->Bind(kernel, ShaderID::SOURCE_MESH, getFurRenderer()->meshBaker->bakedMesh.get());
  // Strands and each set of guides differ in number, so the count goes along with every binding.
  computeShader->Set("currentLayerStrandsCount", buffers.strands->Count());
  return true;
}

void FurCreator::sendCommonValuesToComputeShader(const BrushStroke& stroke) {
  ComputeProgram& program = *computeShader;
  program.Set("brushMenuType",
              static_cast<int>(stroke.isSmoothPass ? BrushKind::Smooth : stroke.brushMenuType));
  program.Set("mouseHitPoint", stroke.hit.sourceVertex);
  program.Set("mouseHitNormal", stroke.hit.sourceNormal);
  program.Set("previousMouseHitPoint", stroke.previousMouseHitPoint);
  program.Set("clickStartHitPoint", stroke.clickStartHitPoint);
  program.Set("drawWindContribution", getFurRenderer()->drawWindContribution);
  program.Set(ShaderID::LOCAL_TO_WORLD_MATRIX, Owner().WorldMatrix());
  program.Set("worldToLocalMatrix", glm::inverse(Owner().WorldMatrix()));
  // The rotation alone, without the scale and position that the full matrix carries.
  program.Set("localToWorldRotationMatrix", glm::mat4_cast(Owner().Rotation()));

  const PainterProperties& brush = getPainterProperties();
  program.Set("brushSize", brush.brushSize);
  program.Set("brushFalloff", brush.brushFalloff);
  program.Set("brushOpacity", brush.brushOpacity);
  program.Set("ignoreNormal", brush.isNormalIgnored);
  sendTwistValuesToComputeShader();
  // The shader receives the colour in linear form, not as it was picked.
  program.Set("overrideColor", brush.overrideColor.Linear());
  program.Set("overrideIntensity", brush.overrideIntensity);
  program.Set("brushIntensity", brush.getMagnitudeIntensity());
  program.Set("maskErase", brush.maskErase ? 1.0f : 0.0f);
  program.Set("resetValues", brush.getResetValuesAsVector());
}

// Kept apart from the other brush values because a flood sends these too, and would otherwise use
// the twist of the last stroke.
void FurCreator::sendTwistValuesToComputeShader() {
  const PainterProperties& brush = getPainterProperties();
  computeShader->Set("isClumpTwistSelected", brush.isClumpTwistSelected);
  computeShader->Set("twistSpread", brush.twistSpread);
  computeShader->Set("twistAmount", brush.twistAmount);
}

// Sent anew for every pair of buffers, since the values stay in the program and would otherwise
// carry over from the layer before.
void FurCreator::sendLayerValuesToComputeShader(int layerIndex) {
  ComputeProgram& program = *computeShader;
  const GroomLayer& layer = groomContainer->layers[layerIndex];
  program.Set("worldScale", groomContainer->worldScale);
  program.Set("minScaleHeight", layer.minHeight);
  program.Set("maxScaleHeight", layer.maxHeight);
  // Both ends of the range go through the same mapping, so that they stay comparable in the
  // shader.
  program.Set("minScaleWidth", getInterpolatedWidth(layer.minWidth));
  program.Set("maxScaleWidth", getInterpolatedWidth(layer.maxWidth));
  program.Set("randomRotationMultiplier", layer.randomRotation);
  // The random part is a share of the layer's greatest height: 0.5 with a randomHeight of 0.2
  // gives 0.1.
  program.Set("randomHeightMultiplier", layer.maxHeight * layer.randomHeight);
  program.Set("isLayerHidden", layer.isHidden);
}

void FurCreator::pushUndo() {
  if (!groomContainer) return;
  groomContainer->invalidate();
  // This only asks for a groom pass. The strands follow in OnFrame, once the first layer has its
  // buffer.
  needsUpdate = true;
  undoRecorder.undoCallback(*groomContainer);
}

void FurCreator::copyBuffersToNative() {
  // The grooms and the fur are copied separately, so either is still saved when the other asset is
  // absent.
  if (groomContainer) groomContainer->copyValuesFromComputeBufferToNativeObject();
  if (FurContainer* fur = getFurContainer()) {
    fur->copyValuesFromComputeBufferToNativeObject();
    fur->copyClumpValuesFromComputeBufferToNativeObject();
  }
}

void FurCreator::copyBuffersToNativeDelayed() {
  // Each call restarts the wait, so a run of strokes costs one copy. Calls at 0, 0.4 and 0.8 s
  // lead to a single copy at 1.8 s.
  StopRoutine(copyToNativeDelayed);
  copyToNativeDelayed = After(kReadBackDelay, [this] { copyBuffersToNative(); });
}

void FurCreatorExtensions::clearWindSelection(FurCreator& creator) {
  if (!creator.groomContainer || creator.getPainterProperties().type != BrushKind::Wind) return;
  creator.getPainterProperties().type = BrushKind::Length;
  // This is the asset's own flag, not the creator's, and the asset is updated at once instead of
  // on the next frame.
  creator.groomContainer->needsUpdate = true;
  creator.groomContainer->update();
  if (FurRenderer* renderer = creator.getFurRenderer()) renderer->drawWindContribution = false;
}

void FurCreatorExtensions::createNewId(FurRenderer& renderer) {
  if (!renderer.furContainer) return;
  renderer.furContainer->regenerateID();
  // The two ids must change together, because a renderer that remembers the old one would take the
  // fur for a different asset.
  renderer.currentFurContainerID = renderer.furContainer->id;
}

}  // namespace pipkin::TuftwickGroomingTool
