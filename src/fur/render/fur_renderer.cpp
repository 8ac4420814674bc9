/*
 * Runs a fur renderer's life: it builds the fur from its asset, grows it on the baked body with
 * compute kernels, and draws it. A call of updateAndRenderFur first settles which fur there is, by
 * a changed asset or a finished rebuild, then has growFur bake the body, place the strands and
 * step the motion solver, and last updates the level of detail. OnLateFrame then either draws the
 * sorted triangles itself or leaves the drawing to the renderer object. `builtContainer` is the
 * asset that the present buffers belong to, and may differ from `furContainer` until the next
 * build.
 */
#include "fur/render/fur_renderer.h"

#include "fur/authoring/fur_creator.h"
#include "fur/data/fur_container.h"
#include "fur/render/cull_and_sort_controller.h"
#include "fur/render/error_logger.h"
#include "fur/render/fur_rebuild.h"
#include "fur/render/mesh_baker.h"
#include "fur/sim/sdf_collider.h"
#include "fur/sim/verlet_simulation.h"
#include "platform/compute/compute_program.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/rendering.h"
#include "platform/scene/clock.h"

namespace pipkin::TuftwickGroomingTool {
namespace {

// The kernels have culled the sorted triangles already.
constexpr float kSortedBoundsSize = 1e6f;
// Of a rebuild's buffers, written in one frame. A fur that needs no more is rebuilt at once.
constexpr size_t kRebuildBytesPerFrame = size_t{12} << 20;

}  // namespace

FurRenderer::FurRenderer() = default;
FurRenderer::~FurRenderer() = default;

void FurRenderer::OnEnable() {
  Rendering::FrameBegins().Join(this, &FurRenderer::beginFrameRendering);
  initialize();
}

void FurRenderer::OnDisable() {
  Rendering::FrameBegins().Leave(this);
  clearResources();
  // This comes last because clearFur disposes the asset's buffers through `builtContainer`, which
  // listenTo sets to null.
  listenTo(nullptr);
}

void FurRenderer::OnLateFrame() {
  if (isCulled() || isBodyHidden()) return renderersController.disableRenderer();
  if (!isReadyToRender()) return;
  // Only one of the two ways may draw the fur in a frame, so the sorted draw turns the ordinary
  // renderer off.
  if (furRendererSettings.isAlphaSortingEnabled) {
    drawSorted();
    renderersController.disableRenderer();
  } else {
    renderersController.enableRenderer();
  }
}

void FurRenderer::drawSorted() {
  if (!cullAndSortController || !material) return;
  Rendering::DrawThisFrame({.mesh = renderersController.hairMesh.get(),
                            .material = material,
                            .arguments = &cullAndSortController->RenderMeshArguments},
                           Bounds::Around(kZero, Vec3(kSortedBoundsSize)), Owner().Layer());
}

void FurRenderer::initialize() { initialize(nullptr); }

// The body stays as it was baked while a rebuild made ahead swaps the fur.
void FurRenderer::initialize(FurRebuild* madeAhead) {
  // A first build has no baker yet and bakes even with buffers made ahead, since the next line
  // follows `meshBaker`.
  if (!madeAhead || !meshBaker) bakeBody();
  ErrorLogger::checkGpuSkinning(*meshBaker, Sibling<Renderer>());
  loadDefaultMaterial();
  // Comes before the null test so that taking the asset away also ends the listening to the old
  // one.
  listenTo(furContainer);
  if (!furContainer) return;

  furContainer->recreateCardMeshes();
  // Buffers made for other strands or cards are dropped here, and everything below is then built
  // from nothing.
  if (madeAhead && !madeAhead->fits(*furContainer)) madeAhead = nullptr;
  verticesCount = furContainer->getCombinedVerticesCount();
  if (furRendererSettings.isAlphaSortingEnabled && verticesCount > PerformanceWarningPolyCount) {
    Log::Warning(
        "This FurRenderer has a high polygon count and ALPHA SORTING enabled. This is a potential "
        "performance bottleneck.");
  }
  currentFurContainerID = furContainer->id;
  furContainer->NeedsUpdate = true;
  FurContainer::MadeAhead strands = madeAhead ? madeAhead->takeStrands() : FurContainer::MadeAhead{};
  furContainer->update(&strands);
  createRendererObject(verticesCount, furContainer->TriangleIndexArray,
                       madeAhead ? madeAhead->takeVertices() : nullptr,
                       madeAhead ? madeAhead->takeIndices() : nullptr);

  const Mesh& furMesh = *renderersController.hairMesh;
  computeShader = copyProgram(ShaderID::FUR_RENDERER_CS_NAME);
  updateFurMeshKernel = computeShader->FindKernel(ShaderID::UPDATE_FUR_MESH_KERNEL);
  updateClumpsKernel = computeShader->FindKernel(ShaderID::UPDATE_CLUMPS_POSITION_KERNEL);
  computeShader->Set(ShaderID::FUR_MESH_BUFFER_STRIDE, furMesh.Layout().stride);
  computeShader->Bind(updateFurMeshKernel, ShaderID::FUR_MESH_BUFFER, &furMesh.VertexBuffer());
  // Made even for fur that doesn't move, because passCommonValuesToCs and the strand dispatch use
  // the solver without a null test.
  verletSimulation = std::make_unique<VerletSimulation>(verticesCount, furRendererSettings);
  verletSimulation->setFurMeshBuffer(furMesh.VertexBuffer(), furMesh.Layout().stride);
  if (madeAhead) verletSimulation->useNodeBuffers(madeAhead->takeNodes(), madeAhead->takeRestPositions());
  // Fur without triangles has no controller, so the rest of the class tests for null before using
  // it.
  if (furMesh.TriangleCount() > 0) {
    cullAndSortController = std::make_unique<CullAndSortController>(
        furMesh, *furContainer, furRendererSettings, madeAhead ? madeAhead->takeCullTriangles() : nullptr);
  }
  setupCollidersBuffer();
}

void FurRenderer::clearResources() {
  // The fur goes before the body: areResourcesReadyToRender relies on there being a baker while
  // `computeShader` is set.
  clearFur();
  releaseBody();
  retired.clear();
}

void FurRenderer::clearFur() {
  rebuild.reset();
  verletSimulation.reset();
  cullAndSortController.reset();
  computeShader.reset();
  releaseMesh();
  // The buffers to dispose are those of the asset the fur was built from, even if `furContainer`
  // has been exchanged since.
  if (builtContainer) builtContainer->disposeBuffers();
}

void FurRenderer::recreateAll() {
  clearResources();
  initialize();
}

// Nothing is made ahead for a fur that has not been built, or that one frame can build.
void FurRenderer::recreateSoon() {
  if (!furContainer || !areResourcesReadyToRender()) return recreateAll();
  auto next = std::make_unique<FurRebuild>(*furContainer, atLeastOneLayerHasMotionEnabled());
  // The limit is 12 << 20 = 12,582,912 bytes. A change that arrives while a rebuild is under way
  // replaces that rebuild, and its work is lost.
  if (next->bytes() <= kRebuildBytesPerFrame) return recreateAll();
  rebuild = std::move(next);
}

bool FurRenderer::advanceRebuild() {
  // True lets the caller go on with this frame, with no rebuild pending or with the new fur just
  // swapped in. False ends its frame early, so the old fur stays as it was last grown.
  if (!rebuild || !furContainer) return true;
  if (!rebuild->fits(*furContainer)) {
    // The asset changed again midway, so the work starts over with its present strands.
    rebuild = std::make_unique<FurRebuild>(*furContainer, atLeastOneLayerHasMotionEnabled());
  }
  // An export needs the fur as it is now. Otherwise the frame that swaps the fur has nothing else to make.
  if (IsCreateMeshPass) rebuild->finish();
  if (!rebuild->isReady()) {
    // If 30 MiB are to be written and no buffer keeps it waiting, three calls write about 12, 12
    // and 6, a fourth readies the culling records, and the fifth swaps the fur.
    rebuild->advance(kRebuildBytesPerFrame);
    return false;
  }
  // Moved to a local first, since retireFur ends in clearFur, which resets `rebuild` and would
  // destroy the buffers about to be used.
  const std::unique_ptr<FurRebuild> madeAhead = std::move(rebuild);
  retireFur();
  initialize(madeAhead.get());
  return true;
}

// Releasing a large fur's buffers takes a while too, so they go one in each of the next frames.
void FurRenderer::retireFur() {
  retired.emplace_back(std::move(verletSimulation));
  retired.emplace_back(std::move(cullAndSortController));
  retired.emplace_back(std::move(renderersController.hairMesh));
  if (!builtContainer) return clearFur();
  // The strands buffers join the list before clearFur tells the asset to dispose of its own hold
  // on them. The members moved out above are null by then, so resetting them costs nothing.
  for (const HairStrandLayer& layer : builtContainer->layerStrandsList)
    retired.push_back(layer.hairStrandsBuffer);
  clearFur();
}

// A copy never shares its original's fur objects, so the ones it has are its own to destroy.
Routine FurRenderer::recreateOnObjectDuplication() {
  co_await EndOfFrame();
  recreateAll();
}

void FurRenderer::validate() {
  if (!furContainer) {
    furContainer = Assets::Keep(std::make_unique<FurContainer>(), this);
    // Recording the id keeps checkForNewFurContainer from taking this empty asset for a newly
    // assigned one and removing the FurCreator beside it.
    currentFurContainerID = furContainer->id;
  }
  furContainer->initLods();
  if (InPlay() && builtContainer != furContainer) recreateAll();
}

void FurRenderer::listenTo(FurContainer* asset) {
  // The same asset again changes nothing, so a rebuild doesn't join its event twice.
  if (builtContainer == asset) return;
  if (builtContainer) builtContainer->recreateAll.Leave(this);
  builtContainer = asset;
  if (asset) asset->recreateAll.Join(this, &FurRenderer::recreateSoon);
}

void FurRenderer::recreateMaterial() {
  material = nullptr;
  loadDefaultMaterial();
}

void FurRenderer::loadDefaultMaterial() {
  windMaterial = nullptr;
  loadMaterials(materialPostfix);
}

void FurRenderer::updateAndRenderFur() {
  // One entry a call, from the back. A fur of two layers leaves five: solver, culling, mesh and
  // two strands buffers.
  if (!retired.empty()) retired.pop_back();
  // Comes before the rebuild is advanced, because a new asset recreates everything and drops a
  // rebuild meant for the old one.
  checkForNewFurContainer();
  if (!advanceRebuild()) return;
  const Camera* camera = Extensions::getCamera(lodCamera);
  if (!camera) {
    ErrorLogger::logNoCamera();
  } else if (isReadyToRender() && (IsCreateMeshPass || ((isNotPaused() || holdsExport) && isWatched()))) {
    growFur(*camera);
    holdsExport = IsCreateMeshPass;
  } else if (verletSimulation && isNotPaused()) {
    // Time went on without the fur being grown, and the solver is told so. A pause doesn't count,
    // as nothing has moved on.
    verletSimulation->loseTrack();
  }
  // An export leaves the level and the names shown for it untouched.
  if (IsCreateMeshPass) return;
  activeLodCameraName = camera ? camera->Owner().name : "";
  activeLodName = cullAndSortController ? cullAndSortController->getCurrentLodName() : "";
  // Runs even when the fur was not grown. If it were skipped for culled fur, `IsCulled` would not
  // be worked out again and the fur could not come back.
  updateLod();
}

void FurRenderer::updateLod() {
  if (!cullAndSortController || !furContainer) return;
  cullAndSortController->update(Extensions::getCamera(lodCamera), *furContainer,
                                meshBaker->getObjectPosition());
}

void FurRenderer::growFur(const Camera& camera) {
  // The body is baked first because the clump and strand kernels read the baked mesh.
  meshBaker->bakeSkinnedMesh(IsCreateMeshPass);
  // The tests run from left to right, so the body's distance field is made only when collision and
  // motion are both on, and not for an export.
  const bool hasBodyField =
      !IsCreateMeshPass && motionSettings().isVerletColliderEnabled() && atLeastOneLayerHasMotionEnabled() &&
      sdfColliderCommon->createSDF(Owner(), &verletSimulation->program(), verletSimulation->getKernel());
  furContainer->update();
  passCommonValuesToCs(camera);
  // Clumps are placed before the strands, whose kernel reads the clump positions bound by
  // bindClumps.
  furContainer->dispatchClumpsKernel(*computeShader, updateClumpsKernel, meshBaker->bakedMesh.get());
  dispatchStrandsKernel(camera, hasBodyField);
  renderersController.setupRenderers(IsCreateMeshPass, getMaterial(), Owner().Position(), CurrentRenderer,
                                     isUniversalPipeline, motionVectors);
  if (!IsCreateMeshPass) collideWithOtherSDFColliders(verletSimulation->verletNodesBuffer.get());
}

void FurRenderer::passCommonValuesToCs(const Camera& camera) {
  ComputeProgram& program = *computeShader;
  program.Bind(updateFurMeshKernel, ShaderID::SOURCE_MESH, meshBaker->bakedMesh.get());
  program.Set(ShaderID::DELTA_TIME, Clock::FrameTime());
  program.Set("hasCamera", !IsCreateMeshPass);
  program.Set("worldSpaceCameraPos", camera.Owner().Position());
  if (IsCreateMeshPass) {
    // Identity matrices and a scale of 1 keep the object's own placement out of the exported
    // vertices.
    program.Set(ShaderID::LOCAL_TO_WORLD_MATRIX, Mat4());
    program.Set(ShaderID::OBJECT_ROTATION_MATRIX, Mat4());
    program.Set(ShaderID::OBJECT_GLOBAL_SCALE, 1.0f);
  } else {
    sendPlacement(program);
    program.Set(ShaderID::OBJECT_GLOBAL_SCALE, Extensions::getValueFurthestFromOne(Owner().WorldScale()));
  }
  // The level is the one chosen at the end of an earlier call, since updateLod runs after the fur
  // is grown. An export uses level 0.
  const int level =
      cullAndSortController && !IsCreateMeshPass ? cullAndSortController->getCurrentLodIndex() : 0;
  const std::vector<FurLodProperties>& lods = furContainer->furLods;
  // A level past the end of the list leaves the strands at their own scale: with 3 entries, level
  // 3 gives 1.0.
  program.Set(ShaderID::EXTRA_SCALE, level < std::ssize(lods) ? lods[level].strandsScale : 1.0f);

  VerletSimulation::setupWind(verletSimulation->program(), verletSimulation->getKernel(),
                              furRendererSettings);
  sendColliders(verletSimulation->program(), verletSimulation->getKernel());
}

void FurRenderer::dispatchStrandsKernel(const Camera& camera, bool hasBodyField) {
  ComputeProgram& program = *computeShader;
  int vertexStart = 0;
  for (HairStrandLayer& layer : furContainer->layerStrandsList) {
    bindClumps(layer);
    layer.passCardMeshPropertiesToComputeShader(updateFurMeshKernel, program);
    const int strands = layer.hairStrandsBuffer->Count();
    // Layers lie one after another in the vertex buffer. 100 strands of 16 vertices take 0 to
    // 1599, so the next layer starts at vertex 1600 and at node 800.
    const int vertices = strands * layer.CardMesh().VertexCount();
    // A layer that has just been placed has no room in the mesh until the rebuild.
    if (vertexStart + vertices > verticesCount) return;

    program.Set(ShaderID::LAYER_VERTEX_START_INDEX, vertexStart);
    program.Set(ShaderID::LAYER_VERTICES_COUNT, vertices);
    program.Set(ShaderID::SOURCE_MESH_NORMAL_TO_STRAND_NORMAL_PERCENT, getNormalPercent(layer));
    const int rows = layer.cardMeshProperties.getCardMeshVerticesY();
    // Only a card two vertices wide fits the solver's one node per row. With 8 rows, 16 vertices
    // pass and the 24 of a card with three columns don't; `motion` is then null.
    const bool isRibbon = layer.CardMesh().VertexCount() == rows * 2;
    const VerletSimulationSettings* motion =
        isRibbon && !IsCreateMeshPass ? getCurrentVerletSettings(layer) : nullptr;
    verletSimulation->setupVerlet(program, updateFurMeshKernel, motion);
    program.Dispatch(updateFurMeshKernel, CSThread::toCsGroups(strands));
    // The solver steps this layer after its dispatch, and gets the same vertex start halved, which
    // matches the node buffers' size of half the vertices.
    verletSimulation->update({.strandsCount = strands,
                              .strandNodesCount = rows,
                              .layerNodeStartIndex = vertexStart / 2,
                              .worldSpaceCameraPos = camera.Owner().Position(),
                              .normalPercent = getNormalPercent(layer),
                              .hasBodyField = hasBodyField},
                             motion);
    vertexStart += vertices;
  }
}

void FurRenderer::bindClumps(const HairStrandLayer& layer) {
  const bool hasGuides = layer.hasClumps() && layer.getLastClumpModifierBuffer();
  // Set for each layer, on or off, because all layers share one program. A layer without clumps
  // would otherwise keep the keyword of the layer before it.
  computeShader->SetKeyword(ShaderID::HAS_CLUMPS, hasGuides);
  if (!hasGuides) return;
  computeShader->Bind(updateFurMeshKernel, ShaderID::CLUMP_POINTS_POSITION,
                      layer.getLastClumpModifierBuffer());
  computeShader->Bind(updateFurMeshKernel, ShaderID::CLUMP_ATTRACTION_CURVE,
                      layer.getLastClumpAttractionBuffer());
  computeShader->Set(ShaderID::CLUMP_Y_COORDINATES, layer.cardMeshProperties.getCardMeshVerticesY());
}

// No camera has had a look at the body yet when this is first asked.
bool FurRenderer::isReadyToRender() {
  if (!CurrentRenderer) {
    // The call that finds the renderer skips the view test. If there is none, the search is
    // repeated each time and the view doesn't matter.
    CurrentRenderer = Sibling<Renderer>();
  } else if (!CurrentRenderer->InView() && !IsCreateMeshPass) {
    return false;
  }
  return areResourcesReadyToRender();
}

bool FurRenderer::areResourcesReadyToRender() const {
  // The order matters: `computeShader` is set only after the body has been baked, so testing it
  // first makes it valid to follow `meshBaker`.
  return furContainer && furContainer->layerCount() > 0 && computeShader && meshBaker->bakedMesh &&
         renderersController.isReady();
}

void FurRenderer::checkForNewFurContainer() {
  if (!InPlay()) return;
  const bool hasNewId = furContainer && furContainer->id != currentFurContainerID;
  // The authoring tool goes only when the asset's id is new. A different pointer alone causes just
  // the rebuild.
  if (auto* tool = hasNewId ? Sibling<FurCreator>() : nullptr) tool->RemoveNow();
  if (hasNewId || builtContainer != furContainer) recreateAll();
}

bool FurRenderer::atLeastOneLayerHasMotionEnabled() const {
  // Shared settings decide for all layers at once. Otherwise one moving layer is enough, and a
  // rebuild then makes node buffers for the whole fur.
  if (!furRendererSettings.perLayerMotionSettings) return motionSettings().enableMovement;
  return furContainer &&
         std::ranges::any_of(furContainer->layerStrandsList, [](const HairStrandLayer& layer) {
           return layer.verletSimulationSettings && layer.verletSimulationSettings->enableMovement;
         });
}

float FurRenderer::getNormalPercent(const HairStrandLayer& layer) const {
  return furRendererSettings.perLayerNormals ? layer.sourceMeshNormalToStrandNormalPercent
                                             : furRendererSettings.sourceMeshNormalToStrandNormalPercent;
}

const VerletSimulationSettings* FurRenderer::getCurrentVerletSettings(const HairStrandLayer& layer) const {
  if (!furRendererSettings.perLayerMotionSettings) return &motionSettings();
  // Null means that the layer has no motion of its own. The pointer leads into the layer, so it
  // holds only as long as the layer stays in place.
  return layer.verletSimulationSettings ? &*layer.verletSimulationSettings : nullptr;
}

int FurRenderer::getTrianglesCount() const {
  return furContainer ? static_cast<int>(furContainer->TriangleIndexArray.size() / 3) : 0;
}

// A frame time of exactly 0 is what counts as a pause.
bool FurRenderer::isNotPaused() { return Clock::FrameTime() > 0.0f; }

const VerletSimulationSettings& FurRenderer::motionSettings() const {
  return furRendererSettings.verletSimulationSettings;
}

// Fur beyond the cull distance isn't grown even with `movesUndrawn`, which only stands in for
// frames that aren't drawn.
bool FurRenderer::isWatched() const { return !isCulled() && (Rendering::Drawing() || movesUndrawn); }

// Without a controller, as before the first build, nothing counts as culled.
bool FurRenderer::isCulled() const { return cullAndSortController && cullAndSortController->IsCulled; }

}  // namespace pipkin::TuftwickGroomingTool
