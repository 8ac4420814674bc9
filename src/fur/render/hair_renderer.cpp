/*
 * Turns an asset's curves into ribbons on the graphics processor, with one kernel that both moves
 * the nodes and writes the mesh. `initialize` makes the buffers, the mesh and the program. Each
 * frame `updateAndRenderHair` places the renderers, `swingHair` sends that frame's state and
 * dispatches, and the other colliders then work on the nodes. A null `hairRendererCompute` means
 * that nothing is built yet, which is how an asset given late is picked up.
 */
#include "fur/render/hair_renderer.h"

#include "fur/data/fur_mesh_creator.h"
#include "fur/data/hair_container.h"
#include "fur/data/shader_id.h"
#include "fur/render/error_logger.h"
#include "fur/render/mesh_baker.h"
#include "fur/sim/sdf_collider.h"
#include "fur/sim/verlet_simulation.h"
#include "platform/compute/compute_program.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/rendering.h"
#include "platform/scene/clock.h"

namespace pipkin::TuftwickGroomingTool {
namespace {

constexpr float kFinestWidths = 0.0025f;
constexpr float kCoarseWidthRate = 15.0f;

}  // namespace

HairRenderer::HairRenderer() = default;
HairRenderer::~HairRenderer() = default;

void HairRenderer::OnEnable() {
  initialize();
  Rendering::FrameBegins().Join(this, &HairRenderer::updateAndRenderHair);
}

void HairRenderer::OnDisable() {
  clearResources();
  Rendering::FrameBegins().Leave(this);
}

void HairRenderer::recreate() {
  clearResources();
  initialize();
}

void HairRenderer::initialize() {
  // An asset without strands leaves `hairRendererCompute` null, so `updateAndRenderHair` comes
  // back here each frame until there are some.
  if (!hairContainer || hairContainer->strandCount() == 0) return;
  const HairContainer& hair = *hairContainer;
  if (hair.isSkinned) bakeBody();
  CurrentRenderer = Sibling<Renderer>();
  // Has to precede `createRendererObject`, which hands on the pipeline flags and the motion
  // material that are set here.
  loadMaterials("Strands");

  hairStrandPointsBuffer = std::make_unique<GpuBuffer>(hair.hairStrandPoints);
  const int points = hairStrandPointsBuffer->Count();
  verletNodesBuffer = std::make_unique<GpuBuffer>(points, sizeof(VerletNodeStruct));
  rebuildShapeBuffer();
  // Each point becomes two vertices, one for either edge of the ribbon: 800 points make 1600
  // vertices.
  createRendererObject(points * 2, FurMeshCreator::generateTriangleIndicesForStrands(hair.pointsPerStrand,
                                                                                     hair.strandCount()));

  hairRendererCompute = copyProgram("HairRenderer");
  ComputeProgram& program = *hairRendererCompute;
  allInOneKernel = program.FindKernel("AllInOneKernel");
  program.Set(ShaderID::FUR_MESH_BUFFER_STRIDE, renderersController.getVertexBufferStride());
  program.Bind(allInOneKernel, ShaderID::FUR_MESH_BUFFER, renderersController.hairMeshBuffer);
  // The points and the mesh are bound only here, so a new buffer for either would go unseen until
  // the next `initialize`.
  program.Bind(allInOneKernel, "hairStrandPoints", hairStrandPointsBuffer.get());
  program.SetKeyword("IS_SKINNED", hair.isSkinned);
  // The node buffer was given a size but no contents. This stays on for the first dispatch, which
  // fills it, and `swingHair` then turns it off so that later frames carry the motion on.
  program.SetKeyword("INITIALIZE_VERLET_NODES", true);
  setupCollidersBuffer();
  if (!ColliderHelper::collidersAssigned(sphereColliders, capsuleColliders)) ErrorLogger::logNoColliders();
}

void HairRenderer::clearResources() {
  releaseBodyAndMesh();
  hairRendererCompute.reset();
  hairStrandPointsBuffer.reset();
  verletNodesBuffer.reset();
  strandShapeBuffer.reset();
}

void HairRenderer::rebuildShapeBuffer() {
  // The old buffer is handed over to the asset along with the request. `swingHair` binds the
  // result every frame, so a new curve shows without a `recreate`.
  if (hairContainer) strandShapeBuffer = hairContainer->createShapeBuffer(std::move(strandShapeBuffer));
}

void HairRenderer::updateAndRenderHair() {
  if (!hairContainer) return;
  if (!hairRendererCompute) initialize();
  const Camera* camera = Extensions::getCamera(lodCamera);
  if (!hairRendererCompute || !camera || (meshBaker && !meshBaker->bakedMesh)) return;
  // No kernel runs while the body is hidden, so the nodes wait where they were last left.
  if (isBodyHidden()) return renderersController.disableRenderer();

  renderersController.enableRenderer();
  // Comes before the colliders' turn, since `collideWithOtherSDFColliders` reads the bounds set
  // here.
  renderersController.setupRenderers(false, material, Owner().Position(), CurrentRenderer,
                                     isUniversalPipeline, motionVectors);
  swingHair(*camera);
  collideWithOtherSDFColliders(verletNodesBuffer.get());
}

void HairRenderer::swingHair(const Camera& camera) {
  ComputeProgram& program = *hairRendererCompute;
  const VerletSimulationSettings& motion = motionSettings();
  bool hasBodyField = false;
  if (meshBaker) {
    // The pose is baked before the field is asked for, so that body, field and strands belong to
    // the same frame. Unskinned hair has no baker and skips all three steps.
    meshBaker->bakeSkinnedMesh(false);
    hasBodyField =
        motion.isVerletColliderEnabled() && sdfColliderCommon->createSDF(Owner(), &program, allInOneKernel);
    program.Bind(allInOneKernel, ShaderID::SOURCE_MESH, meshBaker->bakedMesh.get());
  }
  sendPlacement(program);
  sendColliders(program, allInOneKernel);
  VerletSimulation::setupWind(program, allInOneKernel, settings);
  const VerletStep step{.strandsCount = hairContainer->strandCount(),
                        .strandNodesCount = hairContainer->pointsPerStrand,
                        .worldSpaceCameraPos = camera.Owner().Position(),
                        .normalPercent = settings.sourceMeshNormalToStrandNormalPercent,
                        .hasBodyField = hasBodyField};
  step.send(program, allInOneKernel, *verletNodesBuffer, motion, Clock::SmoothFrameTime());
  program.Bind(allInOneKernel, "strandShapeBuffer", strandShapeBuffer.get());
  program.Set("strandsWidth", getStrandsWidth());
  // The change of scale since skinning, added to 1: skinned at 1 and now at 1.5 gives 1.5, while
  // skinned at 2 and still at 2 gives 1. Only the x axis counts.
  program.Set(ShaderID::EXTRA_SCALE, Owner().WorldScale().x - hairContainer->objectScaleAtSkinning + 1.0f);
  program.SetKeyword("VERLET_ENABLED", motion.enableMovement);
  program.Dispatch(allInOneKernel, CSThread::toCsGroups(step.strandsCount));
  program.SetKeyword("INITIALIZE_VERLET_NODES", false);
}

float HairRenderer::getStrandsWidth() const {
  return hairContainer
             ? Extensions::quickenedBeyond(hairContainer->strandsWidth, kFinestWidths, kCoarseWidthRate)
             : 0.0f;
}

}  // namespace pipkin::TuftwickGroomingTool
