/*
 * Turns imported curves into hair points, in one of two ways: a compute kernel binds them to the
 * target's baked mesh, or they are stored as they come. `pointsPerStrand` ties the flat list of
 * points together: strands are consecutive runs of that length, and the strand count and the width
 * buffer follow from it.
 */
#include "fur/data/hair_container.h"

#include "fur/data/shader_id.h"
#include "fur/render/mesh_baker.h"
#include "platform/compute/compute_program.h"
#include "platform/render/mesh.h"

namespace pipkin::TuftwickGroomingTool {
namespace {

constexpr int kSkinningKernel = 0;
constexpr int kSkinningGroupSide = 16;

std::vector<Vec2> uvsOf(const Mesh& mesh) {
  std::vector<Vec2> uvs;
  for (const Vertex& vertex : mesh.Vertices()) uvs.push_back(vertex.uv);
  return uvs;
}

}  // namespace

HairStrandPoint HairStrandPointStruct::convertToSObject() const { return {*this}; }

std::unique_ptr<HairContainer> HairContainer::createFromAlembicAndSkin(const std::vector<Vec3>& curvePoints,
                                                                       int strandPointsCount,
                                                                       SceneObject& target) {
  auto hair = std::make_unique<HairContainer>();
  hair->pointsPerStrand = strandPointsCount;
  hair->objectScaleAtSkinning = target.WorldScale().x;
  const std::unique_ptr<MeshBaker> baker = createMeshBaker(target);
  // Without a baked mesh or a valid point count, the caller gets a container with no points rather
  // than null. This also keeps the division in the dispatch below from being by zero.
  if (!baker->bakedMesh || strandPointsCount < 1) return hair;

  const Mesh& mesh = *baker->sourceMesh;
  const GpuBuffer curves(curvePoints);
  const GpuBuffer uvs(uvsOf(mesh));
  // One record for each curve point, so results come back in the order of the input.
  const GpuBuffer points(curves.Count(), sizeof(HairStrandPointStruct));
  const std::unique_ptr<ComputeProgram> program = copyProgram("AlembicSkinning");
  program->Bind(kSkinningKernel, "hairStrandPoints", &points);
  program->Bind(kSkinningKernel, "curvePoints", &curves);
  program->Bind(kSkinningKernel, "uvBuffer", &uvs);
  // Positions come from the baked mesh but texture coordinates from the source mesh, so both must
  // number their vertices alike.
  program->Bind(kSkinningKernel, ShaderID::SOURCE_MESH, baker->bakedMesh.get());
  program->Bind(kSkinningKernel, ShaderID::MESH_INDEX_BUFFER, baker->getIndexBuffer());
  program->Set("inverseScaleMatrix", PoseMatrix(kZero, kNoRotation, kOne / target.WorldScale()));
  program->Set(ShaderID::LOCAL_TO_WORLD_MATRIX, target.WorldMatrix());
  program->Set(ShaderID::OBJECT_ROTATION_MATRIX, glm::mat4_cast(target.Rotation()));
  program->Set("strandPointsCount", strandPointsCount);
  program->Set("maxX", curves.Count());
  program->Set("maxY", mesh.TriangleCount() * 3);
  // Groups are counted from strands, not points: 4000 points at 20 a strand make 200 strands.
  program->Dispatch(kSkinningKernel,
                    CSThread::numGroups(curves.Count() / strandPointsCount, kSkinningGroupSide));
  // Reads the results back while the local buffers still exist; they are released on return.
  for (const HairStrandPointStruct& record : points.Read<HairStrandPointStruct>()) {
    hair->hairStrandPoints.push_back(record.convertToSObject());
  }
  return hair;
}

std::unique_ptr<HairContainer> HairContainer::createFromAlembicWithoutSkinning(
    const std::vector<Vec3>& positions, int strandPointsCount, const std::vector<Vec2>& uvs) {
  auto hair = std::make_unique<HairContainer>();
  // Tells the two kinds apart: in an unskinned container `barycentricCoordinate` holds the plain
  // position.
  hair->isSkinned = false;
  hair->pointsPerStrand = strandPointsCount;
  for (size_t i = 0; i < positions.size(); ++i) {
    hair->hairStrandPoints.push_back(
        {{.barycentricCoordinate = positions[i], .uv = i + 1 < uvs.size() ? uvs[i] : Vec2()}});
  }
  return hair;
}

// A skinned renderer that has a mesh can always give its pose, so the baker's first bake is enough.
std::unique_ptr<MeshBaker> HairContainer::createMeshBaker(SceneObject& target) {
  return std::make_unique<MeshBaker>(target, copyProgram(ShaderID::MESH_BAKER_CS_NAME));
}

int HairContainer::strandCount() const {
  // A strand needs two points to have a length. Points left over at the end are not counted: 25
  // points at 10 a strand are 2 strands.
  return pointsPerStrand < 2 ? 0 : static_cast<int>(hairStrandPoints.size()) / pointsPerStrand;
}

// Takes over `buffer` and hands the same one back, rewritten, when its size fits; otherwise the
// old one is released and a new one returned. Callers must therefore keep the result.
std::unique_ptr<GpuBuffer> HairContainer::createShapeBuffer(std::unique_ptr<GpuBuffer> buffer) const {
  std::vector<float> widths;
  // Samples evenly with both ends included: 5 points read the curve at 0, 0.25, 0.5, 0.75 and 1.
  for (int i = 0; i < pointsPerStrand; ++i)
    widths.push_back(shapeCurve.At(Unlerp(0, pointsPerStrand - 1, i)));
  if (!buffer || buffer->Count() != pointsPerStrand) return std::make_unique<GpuBuffer>(widths);
  buffer->Write(widths);
  return buffer;
}

}  // namespace pipkin::TuftwickGroomingTool
