/*
 * Runs the GPU simulation that sways fur cards, layer by layer. For a moving layer, setupVerlet
 * makes the node buffers if needed and binds them to the card kernel; update then sends the step's
 * values and dispatches the solver. The layers share one pair of buffers, which carries the motion
 * from frame to frame. The step's values are sent by VerletStep itself, so that they do not depend
 * on this class.
 */
#include "fur/sim/verlet_simulation.h"

#include <utility>

#include "fur/data/shader_id.h"
#include "platform/compute/compute_program.h"
#include "platform/render/texture.h"
#include "platform/scene/clock.h"

namespace pipkin::TuftwickGroomingTool {
namespace {

// Nodes are held at rest for this many layers' steps, while a new scene finds its first pose.
constexpr int kSettlingSteps = 10;

}  // namespace

// Leaves the rest positions and the fur mesh for the caller to bind.
void VerletStep::send(ComputeProgram& program, int kernel, const GpuBuffer& nodes,
                      const VerletSimulationSettings& settings, float deltaTime) const {
  program.Bind(kernel, "verletNodes", &nodes);
  program.Set("verletNodesCount", nodes.Count());
  program.Set("layerStrandsCount", strandsCount);
  program.Set("strandPointsCount", strandNodesCount);
  program.Set(ShaderID::LAYER_VERTEX_START_INDEX, layerNodeStartIndex);
  program.Set("worldSpaceCameraPos", worldSpaceCameraPos);
  program.Set(ShaderID::SOURCE_MESH_NORMAL_TO_STRAND_NORMAL_PERCENT, normalPercent);

  // At least one iteration, so the step size never divides by zero: a setting of 0 gives one step
  // of 1.0, and 4 gives steps of 0.25.
  const int iterations = std::max(settings.constraintIterations, 1);
  program.Set("shapeConstraintRoot", settings.stiffnessRoot);
  program.Set("shapeConstraintTip", settings.stiffnessTip);
  program.Set("numberOfFixedNodesInStrand", settings.isFirstNodeFixed ? 1 : 0);
  program.Set("_Gravity", settings.gravity);
  // The kernel gets what is kept, not what is lost: a drag of 0.1 is sent as 0.9.
  program.Set("_Decay", 1.0f - settings.drag);
  program.Set(ShaderID::DELTA_TIME, deltaTime);
  program.Set("stepSize", 1.0f / iterations);
  program.Set("solverIterations", iterations);
  // Off in a frame where no body field was handed over, even if the settings ask for the
  // collision.
  program.SetKeyword("COLLIDE_WITH_SOURCE_MESH", hasBodyField && settings.isVerletColliderEnabled());
  program.SetKeyword("USE_FORWARD_COLLISION", settings.useForwardCollision);
}

VerletSimulation::VerletSimulation(int verticesCount, const FurRendererSettings& furRendererSettings)
    : compute(copyProgram("VerletSimulation")),
      nodesCount(verticesCount / 2),
      furRendererSettings(furRendererSettings),
      verletKernel(compute->FindKernel("StepAndSolve")) {}

VerletSimulation::~VerletSimulation() = default;

// Nothing else in this class binds the fur mesh, so a replaced buffer has to be passed in again.
void VerletSimulation::setFurMeshBuffer(const GpuBuffer& furMeshBuffer, int furMeshBufferStride) {
  compute->Set(ShaderID::FUR_MESH_BUFFER_STRIDE, furMeshBufferStride);
  compute->Bind(verletKernel, ShaderID::FUR_MESH_BUFFER, &furMeshBuffer);
}

void VerletSimulation::useNodeBuffers(std::unique_ptr<GpuBuffer> nodes,
                                      std::unique_ptr<GpuBuffer> restPositions) {
  const auto fits = [this](const std::unique_ptr<GpuBuffer>& buffer, size_t stride) {
    return buffer && buffer->Holds(nodesCount, stride);
  };
  // Both buffers are taken or neither, and nodes already in use are not replaced. Rejected ones
  // are freed on return.
  if (verletNodesBuffer || !fits(nodes, sizeof(VerletNodeStruct)) ||
      !fits(restPositions, sizeof(RestPositionStruct))) {
    return;
  }
  verletNodesBuffer = std::move(nodes);
  verletRestPositionsBuffer = std::move(restPositions);
}

void VerletSimulation::setupWind(ComputeProgram& compute, int kernel,
                                 FurRendererSettings& furRendererSettings) {
  WindProperties& wind = furRendererSettings.windProperties;
  compute.Set(ShaderID::WIND_GUST, wind.gustFrequency);
  compute.Set(ShaderID::TIME, Clock::Now());
  compute.Set(ShaderID::WIND_STRENGTH, wind.windStrength);
  // The angle turns about the up axis, so 0 degrees blows along kForward.
  compute.Set(ShaderID::WIND_DIRECTION, TurnAbout(kUp, wind.windDirectionDegree) * kForward);
  if (const Texture* gusts = wind.getWindTexture()) {
    compute.BindTexture(kernel, ShaderID::WIND_DISTORTION_MAP, gusts->Handle());
  }
}

void VerletSimulation::setupVerlet(ComputeProgram& furSetupComputeShader, int kernel,
                                   const VerletSimulationSettings* settings) {
  const bool moves = settings && settings->enableMovement;
  // Set in both cases, so a still layer switches off what a moving one before it switched on.
  furSetupComputeShader.SetKeyword("VERLET_ENABLED", moves);
  if (!moves) return;
  // The exchange stands first so that it runs even when there are no nodes yet. It also clears the
  // flag for the layers that follow, which would otherwise throw away the buffers just made.
  if (std::exchange(hasLostTrack, false) || !verletNodesBuffer) {
    verletNodesBuffer = std::make_unique<GpuBuffer>(nodesCount, sizeof(VerletNodeStruct));
    verletRestPositionsBuffer = std::make_unique<GpuBuffer>(nodesCount, sizeof(RestPositionStruct));
  }
  furSetupComputeShader.Bind(kernel, "_RestPositions", verletRestPositionsBuffer.get());
  furSetupComputeShader.Bind(kernel, "verletNodes", verletNodesBuffer.get());
  // Counts calls for moving layers, not frames: with two such layers, ten steps are over after
  // five frames. The count stops at the limit, and losing track does not restart it.
  compute->SetKeyword("INIT_VERLET", framesCount < kSettlingSteps);
  framesCount = std::min(framesCount + 1, kSettlingSteps);
}

// Repeats the test of setupVerlet, which has to come first, since it makes the buffers.
void VerletSimulation::update(const VerletStep& step, const VerletSimulationSettings* settings) {
  if (settings && settings->enableMovement && verletNodesBuffer) stepRelaxAndCollision(step, *settings);
}

void VerletSimulation::stepRelaxAndCollision(const VerletStep& step,
                                             const VerletSimulationSettings& settings) {
  const float deltaTime =
      furRendererSettings.runPhysicsInFixedUpdate ? Clock::kPhysicsStep : Clock::SmoothFrameTime();
  step.send(*compute, verletKernel, *verletNodesBuffer, settings, deltaTime);
  compute->Bind(verletKernel, "_RestPositions", verletRestPositionsBuffer.get());
  // Groups are counted in strands, not in nodes.
  compute->Dispatch(verletKernel, CSThread::toCsGroups(step.strandsCount));
}

}  // namespace pipkin::TuftwickGroomingTool
