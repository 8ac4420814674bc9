/*
 * Builds a signed distance grid around a baked mesh on the GPU and uses it to move strand nodes.
 * In its late frame a collider bakes its mesh, then has the grid fitted and three kernels fill it
 * in turn. Strands call collideWith, which binds that field and dispatches over their nodes. While
 * there is no field, the dispatch is skipped.
 */
#include "fur/sim/sdf_collider.h"

#include "fur/data/shader_id.h"
#include "fur/render/mesh_baker.h"
#include "platform/compute/compute_program.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace pipkin::TuftwickGroomingTool {
namespace {

// How far beyond their bounds strands may still touch a collider.
constexpr float kReach = 1.0f;

}  // namespace

// Members are initialised in the order of their declaration, so computeShader has to stay declared
// ahead of the kernel indices that are looked up in it.
SDFColliderCommon::SDFColliderCommon(Renderer* renderer, const MeshBaker& meshBaker,
                                     const VerletSimulationSettings& settings)
    : computeShader(copyProgram("SDFColliderCompute")),
      renderer(renderer),
      initializeSignedDistanceFieldKernel(computeShader->FindKernel("InitializeSignedDistanceField")),
      constructSignedDistanceFieldKernel(computeShader->FindKernel("ConstructSignedDistanceField")),
      finalizeSignedDistanceFieldKernel(computeShader->FindKernel("FinalizeSignedDistanceField")),
      collideWithVerletNodesKernel(computeShader->FindKernel("CollideWithVerletNodesKernel")),
      meshBaker(meshBaker),
      settings(settings) {}

SDFColliderCommon::~SDFColliderCommon() = default;

// Cells are cubes whose edge is the width in x divided by the resolution: width 2 at resolution 40
// gives 0.05. The padding is cut down to whole cells, so 0.25 * 40 widens the bounds by 10 cells,
// or 0.5.
bool SDFColliderCommon::fitGrid() {
  if (!renderer || !meshBaker.sourceMesh || !meshBaker.bakedMesh) return false;
  const Bounds bounds = renderer->WorldBounds();
  cellSize = bounds.Size().x / settings.sdfColliderResolution;
  // Written as a negated range so that NaN fails too, as it does for zero width at zero
  // resolution.
  if (!(cellSize > 0.0f && cellSize < kInfinity)) return false;
  const Bounds grid =
      bounds.Widened(cellSize * Truncate(settings.extraPaddingInCells * settings.sdfColliderResolution));
  const Vec3 cells = glm::trunc(grid.Size() / cellSize);
  const float totalCells = settings.gridAllocationMultiplier * cells.x * cells.y * cells.z;
  // Checked before the conversions to integers. With a multiplier of 1, 100 cells each way make
  // 1e6 and pass, while 200 make 8e6 and fail.
  if (!(totalCells >= 1.0f && totalCells <= kMostCells)) return false;

  origin = grid.min;
  numCells = Int3(cells);
  // The buffer grows but does not shrink here, so it can hold more records than the grid has
  // cells.
  if (!sdf || sdf->Count() < Truncate(totalCells))
    sdf = std::make_unique<GpuBuffer>(Truncate(totalCells), sizeof(int));
  return true;
}

bool SDFColliderCommon::createSDF(const SceneObject& transform, ComputeProgram* additionalCompute,
                                  int additionalKernel) {
  if (!fitGrid()) {
    // Dropping the old field makes collideWith skip its work instead of using a grid that no
    // longer matches the mesh.
    sdf.reset();
    return false;
  }
  ComputeProgram& program = *computeShader;
  const auto run = [&](int kernel, int threads) {
    // The field is bound per kernel, so these values are sent again for each pass.
    sendValuesToCompute(program, kernel);
    program.Dispatch(kernel, CSThread::toCsGroupsLarge(threads));
  };
  const int numTriangles = meshBaker.sourceMesh->TriangleCount();
  program.Set("numTriangles", numTriangles);
  program.Set("rootMatrix", transform.WorldMatrix());
  program.Bind(constructSignedDistanceFieldKernel, "g_TrimeshVertexIndices", meshBaker.getIndexBuffer());
  program.Bind(constructSignedDistanceFieldKernel, "collMeshVertexPositions", meshBaker.bakedMesh.get());
  // The first pass covers the whole buffer, spare records included, the second goes by triangle,
  // and the last has one thread for each pair of y and z.
  run(initializeSignedDistanceFieldKernel, sdf->Count());
  run(constructSignedDistanceFieldKernel, numTriangles);
  run(finalizeSignedDistanceFieldKernel, numCells.y * numCells.z);
  if (additionalCompute) sendValuesToCompute(*additionalCompute, additionalKernel);
  return true;
}

void SDFColliderCommon::sendValuesToCompute(ComputeProgram& compute, int kernel) const {
  compute.Set("g_Origin", origin);
  compute.Set("g_CellSize", cellSize);
  compute.Set("g_NumCellsX", numCells.x);
  compute.Set("g_NumCellsY", numCells.y);
  compute.Set("g_NumCellsZ", numCells.z);
  compute.Set("collisionMargin", settings.colliderSkinWidth);
  compute.Bind(kernel, "g_SignedDistanceField", sdf.get());
}

void SDFColliderCommon::collideWith(const GpuBuffer* verletNodes, const GpuBuffer* furMeshBuffer,
                                    int vertexBufferStride) {
  if (!verletNodes || !sdf) return;
  ComputeProgram& program = *computeShader;
  sendValuesToCompute(program, collideWithVerletNodesKernel);
  program.Set("nodesCount", verletNodes->Count());
  program.Set(ShaderID::FUR_MESH_BUFFER_STRIDE, vertexBufferStride);
  program.SetKeyword("USE_FORWARD_COLLISION", settings.useForwardCollision);
  program.Bind(collideWithVerletNodesKernel, "verletNodes", verletNodes);
  program.Bind(collideWithVerletNodesKernel, ShaderID::FUR_MESH_BUFFER, furMeshBuffer);
  program.Dispatch(collideWithVerletNodesKernel, CSThread::toCsGroupsLarge(verletNodes->Count()));
}

SDFCollider::SDFCollider() = default;
SDFCollider::~SDFCollider() = default;

void SDFCollider::OnEnable() { recreateSDF(); }

void SDFCollider::OnDisable() {
  // Goes first because it holds a reference to the baker.
  sdfColliderCommon.reset();
  meshBaker.reset();
}

void SDFCollider::recreateSDF() {
  OnDisable();
  if (!InPlay()) return;
  // Lets a static collider bake once more.
  isFirst = true;
  currentRenderer = Sibling<Renderer>();
  meshBaker = std::make_unique<MeshBaker>(Owner(), copyProgram(ShaderID::MESH_BAKER_CS_NAME));
  sdfColliderCommon =
      std::make_unique<SDFColliderCommon>(currentRenderer, *meshBaker, verletSimulationSettings);
}

// The animators have had their turn, and no strand has moved yet.
void SDFCollider::OnLateFrame() {
  if ((isStatic && !isFirst) || verletSimulationSettings.isUnsupportedSDFPlatform) return;
  // The field is made from the baked mesh, so baking has to come first. isFirst is cleared whether
  // or not a field results: a static collider gets one attempt for each recreateSDF().
  meshBaker->bakeSkinnedMesh(false);
  sdfColliderCommon->createSDF(Owner(), nullptr, 0);
  isFirst = false;
}

void SDFCollider::collideWith(const GpuBuffer* nodesBuffer, const Bounds& furOrHairRendererBounds,
                              const GpuBuffer* furMeshBuffer, int vertexBufferStride) {
  // The box test spares a dispatch for strands that are out of reach.
  const Bounds collideBounds = furOrHairRendererBounds.Widened(kReach);
  if (!InPlay() || !currentRenderer || !currentRenderer->WorldBounds().Overlaps(collideBounds)) return;
  sdfColliderCommon->collideWith(nodesBuffer, furMeshBuffer, vertexBufferStride);
}

void DestroyObject::OnFrame() {
  // The target goes first, while this component is still there to name it. Without a target it
  // still removes itself.
  if (destroyTarget) destroyTarget->RemoveNow();
  RemoveNow();
}

}  // namespace pipkin::TuftwickGroomingTool
