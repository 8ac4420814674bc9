/*
 * Chooses which triangles of a fur mesh are drawn, and in what order, by having compute kernels
 * rewrite its indices and by setting the index count of an indirect draw. The constructor binds
 * the mesh's buffers once and makes sure that the triangle records are filled. `update` then picks
 * a level of detail from the camera's distance, picks a mode, and either sorts the triangles or
 * drops some. `writtenMode` and `writtenSkip` remember what the indices hold, so that work is
 * skipped when they already match.
 */
#include "fur/render/cull_and_sort_controller.h"

#include <bit>

#include "fur/data/fur_container.h"
#include "platform/compute/compute_program.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"

namespace pipkin::TuftwickGroomingTool {
namespace {

constexpr int kLevels = 3;

// Uploaded byte for byte as the arguments of an indexed indirect draw, so the order and size of
// the fields are fixed.
struct DrawArguments {
  uint32_t indexCount = 0;
  uint32_t instanceCount = 1;
  uint32_t startIndex = 0;
  uint32_t baseVertex = 0;
  uint32_t startInstance = 0;
};

struct CullTriangleStruct {
  Int3 corners;
  float depth;
  int strand;
};
static_assert(sizeof(DrawArguments) == 20 &&
              sizeof(CullTriangleStruct) == CullAndSortController::TriangleRecordBytes);

// For each layer: its first triangle, and how many one card has.
std::vector<Int2> cardRunsOf(FurContainer& furContainer) {
  std::vector<Int2> runs;
  int first = 0;
  for (HairStrandLayer& layer : furContainer.layerStrandsList) {
    runs.emplace_back(first, layer.CardMesh().TriangleCount());
    // A layer of 100 strands with 2-triangle cards, followed by one of 50 strands with 4-triangle
    // cards, gives (0, 2) and (200, 4).
    first += runs.back().y * layer.layerHairStrands.size();
  }
  return runs;
}

bool fits(const std::unique_ptr<GpuBuffer>& triangles, int count) {
  return triangles && triangles->Holds(count, sizeof(CullTriangleStruct));
}

}  // namespace

CullAndSortController::CullAndSortController(const Mesh& furMesh, FurContainer& furContainer,
                                             const FurRendererSettings& settings,
                                             std::unique_ptr<GpuBuffer> initialisedTriangles)
    : RenderMeshArguments(1, sizeof(DrawArguments)),
      settings(settings),
      cullAndDistanceComputeShader(copyProgram("CullingComputeShader")),
      distanceAndVisibility(cullAndDistanceComputeShader->FindKernel("DistanceAndVisibility")),
      assembleIndicesKernel(cullAndDistanceComputeShader->FindKernel("AssembleIndices")),
      frustumCullingAndLodOnlyKernel(cullAndDistanceComputeShader->FindKernel("FrustomCullingAndLodOnly")) {
  // A buffer that fits is taken over along with its records, and `initializeTriangles` is skipped.
  const bool isInitialised = fits(initialisedTriangles, furMesh.TriangleCount());
  triangles = isInitialised
                  ? std::move(initialisedTriangles)
                  : std::make_unique<GpuBuffer>(furMesh.TriangleCount(), sizeof(CullTriangleStruct));
  setIndexCount(triangles->Count() * 3);
  ComputeProgram& program = *cullAndDistanceComputeShader;
  for (int kernel : {distanceAndVisibility, assembleIndicesKernel, frustumCullingAndLodOnlyKernel}) {
    program.Bind(kernel, ShaderID::MESH_INDEX_BUFFER, &furMesh.IndexBuffer());
    program.Bind(kernel, ShaderID::FUR_MESH_BUFFER, &furMesh.VertexBuffer());
    program.Bind(kernel, ShaderID::TRIANGLES, triangles.get());
  }
  program.Set(ShaderID::VERTEX_BUFFER_STRIDE, furMesh.Layout().stride);
  program.Set(ShaderID::TRIANGLES_COUNT, triangles->Count());
  program.Set(ShaderID::IS_FLIPPED_Y, -1.0f);
  if (!isInitialised) {
    initializeTriangles(furMesh.IndexBuffer(), furMesh.VertexBuffer(), *triangles, cardRunsOf(furContainer));
  }
}

void CullAndSortController::initializeTriangles(const GpuBuffer& meshIndices, const GpuBuffer& meshVertices,
                                                GpuBuffer& triangles, const std::vector<Int2>& cardRuns) {
  const std::unique_ptr<ComputeProgram> program = copyProgram("CullingComputeShader");
  const int initialize = program->FindKernel("Initialize");
  const GpuBuffer runs(cardRuns);
  program->Bind(initialize, ShaderID::MESH_INDEX_BUFFER, &meshIndices);
  program->Bind(initialize, ShaderID::FUR_MESH_BUFFER, &meshVertices);
  program->Bind(initialize, ShaderID::TRIANGLES, &triangles);
  program->Bind(initialize, "cardRuns", &runs);
  program->Set(ShaderID::TRIANGLES_COUNT, triangles.Count());
  program->Dispatch(initialize, CSThread::toCsGroups(triangles.Count()));
}

CullAndSortController::Sorting::Sorting(int trianglesCount)
    : visibleTriangles(trianglesCount, sizeof(CullTriangleStruct)),
      sortedKeys(nextPowerOf2(trianglesCount), sizeof(int)),
      bitonicSorter(copyProgram("BitonicSort")) {
  // For 1000 triangles there are 1024 keys, as the sorter needs a power of two; the 24 without a
  // triangle sort to the end.
  bitonicSorter.inizialize(sortedKeys);
}

CullAndSortController::~CullAndSortController() = default;

void CullAndSortController::update(const Camera* camera, const FurContainer& furContainer,
                                   const Vec3& objectPosition) {
  // Cleared here because `setupLod` returns without touching it when LOD is off.
  IsCulled = false;
  if (!settings.IsLodEnabled()) setLodIndex(0, furContainer);
  if (!camera) return Log::Info("Fur LOD will not work unless you assign the lodCamera.");
  setupLod(*camera, furContainer, objectPosition);
  // Culled fur leaves the indices and the written mode and skip as they were, so they still
  // describe each other when it comes back into range.
  if (IsCulled) return;
  sendCommonValues(*camera);

  const Mode mode = wantedMode();
  // A skip of 1 keeps every strand. Everything uses it even with LOD on, which happens when
  // occlusion culling is enabled.
  const int skip = mode == Mode::Everything || !settings.IsLodEnabled() ? 1 : lodSkipStrandsCount;
  // Sorting and view culling depend on the camera, so they run on each update that gets here; the
  // other modes run only if the indices do not already match.
  if (mode == Mode::Sorted) {
    cullAndDistanceComputeShader->Set(ShaderID::LOD_SKIP_STRANDS_COUNT, skip);
    sortTriangles();
  } else if (mode == Mode::FrustumAndLod || !holdsTriangles(mode, skip)) {
    dropTriangles(skip, mode == Mode::FrustumAndLod);
  }
  writtenMode = mode;
  writtenSkip = skip;
}

// Without culling by the view, the indices depend only on the strands skipped: a new mesh's own are those of
// every strand.
bool CullAndSortController::holdsTriangles(Mode mode, int skip) const {
  // After Everything with a skip of 1, Lod with a skip of 1 needs no new indices, but Lod with a
  // skip of 2 does. After Sorted or FrustumAndLod both must write again, because triangles outside
  // the view may be missing.
  const auto isUnculled = [](Mode written) { return written == Mode::Everything || written == Mode::Lod; };
  return skip == writtenSkip && (mode == writtenMode || (isUnculled(mode) && isUnculled(writtenMode)));
}

// Sorting wins over the other settings. Next, occlusion culling or LOD being off asks for the
// whole mesh, so frustum culling decides the mode only when LOD is on and occlusion culling is
// off.
CullAndSortController::Mode CullAndSortController::wantedMode() const {
  if (settings.isAlphaSortingEnabled) return Mode::Sorted;
  if (settings.isOcclusionCullingEnabled || !settings.IsLodEnabled()) return Mode::Everything;
  return settings.IsFrustumCullingEnabled() ? Mode::FrustumAndLod : Mode::Lod;
}

std::string_view CullAndSortController::getCurrentLodName() const {
  if (IsCulled) return "Culled";
  return currentLodIndex == 0 ? "LOD 1" : currentLodIndex == 1 ? "LOD 2" : "LOD 3";
}

int CullAndSortController::nextPowerOf2(int n) { return std::bit_ceil<unsigned>(std::max(n, 1)); }

// A distance exactly on a threshold belongs to neither level, and changes nothing.
void CullAndSortController::setupLod(const Camera& camera, const FurContainer& furContainer,
                                     const Vec3& objectPosition) {
  if (!settings.IsLodEnabled()) return;
  const float distance = Distance(camera.Owner().Position(), objectPosition);
  IsCulled = distance > furContainer.culledDistance;
  if (IsCulled) return;
  const int levels = std::min<int>(furContainer.furLods.size(), kLevels);
  const auto startOf = [&](int level) {
    // The first level has no lower bound, whatever its startDistance, and the last has no upper
    // one. With starts of 0, 10 and 20, a distance of 15 fails level 2 and matches level 1.
    return level == 0 ? -kInfinity : level < levels ? furContainer.furLods[level].startDistance : kInfinity;
  };
  for (int level = levels - 1; level >= 0; --level) {
    if (distance > startOf(level) && distance < startOf(level + 1)) return setLodIndex(level, furContainer);
  }
}

void CullAndSortController::setLodIndex(int index, const FurContainer& furContainer) {
  currentLodIndex = index;
  // When the container has no such level, the previous skip count stays in force.
  if (index < std::ssize(furContainer.furLods))
    lodSkipStrandsCount = furContainer.furLods[index].skipStrandsCount;
}

void CullAndSortController::sendCommonValues(const Camera& camera) {
  ComputeProgram& program = *cullAndDistanceComputeShader;
  program.Set(ShaderID::CULL_MATRIX_MVP, camera.ProjectionMatrix() * camera.ViewMatrix());
  program.Set(ShaderID::WORLD_SPACE_CAMERA_POSITION, camera.Owner().Position());
  program.Set(ShaderID::IS_FRUSTUM_CULLING_ENABLED, settings.isFrustumCullingEnabled);
  program.Set(ShaderID::CAMERA_FAR_CLIP_PLANE, camera.far);
}

void CullAndSortController::dropTriangles(int skip, bool outsideTheView) {
  // Sorting may have lowered the count to the visible triangles, so it goes back to all of them.
  setIndexCount(triangles->Count() * 3);
  ComputeProgram& program = *cullAndDistanceComputeShader;
  program.Set(ShaderID::LOD_SKIP_STRANDS_COUNT, skip);
  // Replaces the value from `sendCommonValues`: that setting can be on while the mode is
  // Everything, which must not drop triangles by the view.
  program.Set(ShaderID::IS_FRUSTUM_CULLING_ENABLED, outsideTheView);
  program.Dispatch(frustumCullingAndLodOnlyKernel, CSThread::toCsGroups(triangles->Count()));
}

void CullAndSortController::sortTriangles() {
  ComputeProgram& program = *cullAndDistanceComputeShader;
  if (!sorting) sorting.emplace(triangles->Count());
  auto& [visibleTriangles, sortedKeys, bitonicSorter] = *sorting;
  // Without the reset, the triangles counted in the last update would be counted again.
  visibleTriangles.ResetCounter();
  program.Bind(distanceAndVisibility, ShaderID::VISIBLE_TRIANGLES, &visibleTriangles);
  program.Dispatch(distanceAndVisibility, CSThread::toCsGroups(triangles->Count()));
  const int visible = visibleTriangles.ReadCounter();
  // With 300 visible triangles, 900 indices are drawn. The count is written before the return for
  // 0, or the last update's triangles would still be drawn.
  setIndexCount(visible * 3);
  if (visible == 0) return;
  // The sort takes in every key, hidden triangles included, while the assembly after it is sized
  // for the visible ones only.
  bitonicSorter.sort(sortedKeys, *triangles);
  program.Bind(assembleIndicesKernel, ShaderID::KEYS, &sortedKeys);
  program.Set(ShaderID::NUM_VISIBLE_TRIANGLES_COUNT, visible);
  program.Dispatch(assembleIndicesKernel, CSThread::toCsGroups(visible));
}

void CullAndSortController::setIndexCount(int count) {
  // The whole record is written each time, so the other fields go back to their defaults: one
  // instance, and no offsets.
  const DrawArguments arguments{.indexCount = static_cast<uint32_t>(count)};
  RenderMeshArguments.WriteBytes(&arguments, sizeof arguments);
}

}  // namespace pipkin::TuftwickGroomingTool
