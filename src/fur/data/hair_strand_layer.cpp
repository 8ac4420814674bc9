/*
 * Carries strands and clump guides from their arrays into GPU buffers, binds them for kernels and
 * asks for the results back. A clump modifier needs recreateClumpBuffer() before it is dispatched,
 * and its attraction buffer has to be created before it can be filled. A parent is dispatched
 * before its child, which reads the parent's positions. Strand buffers and card meshes are made
 * when first needed.
 */
#include "fur/data/hair_strand_layer.h"

#include "fur/authoring/groom_container.h"
#include "fur/data/fur_mesh_creator.h"
#include "fur/data/shader_id.h"
#include "fur/render/mesh_baker.h"
#include "platform/compute/compute_program.h"

namespace pipkin::TuftwickGroomingTool {
namespace {

constexpr int kPresetCardRows = 3;

}  // namespace

Curve usualAttractionCurve() {
  return {{{0.0f, 1.0f, 0.0059289103f, 0.0059289103f, 0.0f, 0.39782605f, Curve::Weighting::Both},
           {1.0f, 0.0f, -0.018770225f, -0.018770225f, 0.62826085f, 0.0f, Curve::Weighting::Both}}};
}

// The position buffer is sized by the number of guides, so it goes when the guides are uploaded
// anew. The next dispatch makes it again, but the attraction buffer has to be created and filled
// by the caller.
void ClumpModifierLayer::recreateClumpBuffer() {
  if (clumps.empty()) return;
  clumpsBuffer = clumps.upload();
  disposePositionAndAttractionBuffers();
}

void ClumpModifierLayer::createClumpAttractionBuffer(int attractionPointsCount) {
  clumpAttractionBuffer = std::make_shared<GpuBuffer>(attractionPointsCount, sizeof(float));
}

void ClumpModifierLayer::updateClumpAttractionBuffer() {
  if (!clumpAttractionBuffer) return;
  const Curve curve = attractionCurve.keys.empty() ? usualAttractionCurve() : attractionCurve;
  std::vector<float> samples(clumpAttractionBuffer->Count());
  // Samples are evenly spaced from the tip: four of them are taken at 0, 0.25, 0.5 and 0.75.
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = curve.At(static_cast<float>(i) / samples.size());
  clumpAttractionBuffer->Write(samples);
}

void ClumpModifierLayer::dispatchParentClumpKernel(ComputeProgram& program, int kernel,
                                                   const GpuBuffer* sourceMesh,
                                                   const CardMeshProperties& card) {
  dispatch(false, program, kernel, sourceMesh, card.getCardMeshVerticesY());
}

void ClumpModifierLayer::dispatchChildClumpKernel(const ClumpModifierLayer& parent, ComputeProgram& program,
                                                  int kernel, const GpuBuffer* sourceMesh,
                                                  const CardMeshProperties& card) {
  program.Bind(kernel, "parentClumpPointsPosition", parent.clumpsPositionBuffer.get());
  program.Bind(kernel, ShaderID::CLUMP_ATTRACTION_CURVE, parent.clumpAttractionBuffer.get());
  // A parent that has no positions, for instance because it has no guides, leaves the keyword off,
  // and this modifier's guides are then placed like a parent's.
  const bool parentHasGuides = parent.clumpsPositionBuffer != nullptr;
  dispatch(parentHasGuides, program, kernel, sourceMesh, card.getCardMeshVerticesY());
}

void ClumpModifierLayer::dispatch(bool asChild, ComputeProgram& program, int kernel,
                                  const GpuBuffer* sourceMesh, int rows) {
  if (!clumpsBuffer) return;
  // One point for each row of each guide: 4 rows and 100 guides make 400 points, which take 2
  // groups of 256.
  const int points = rows * clumpsBuffer->Count();
  // Kept from one dispatch to the next at its first size. After a change in the number of rows it
  // must be dropped with disposePositionAndAttractionBuffers().
  if (!clumpsPositionBuffer)
    clumpsPositionBuffer = std::make_shared<GpuBuffer>(points, sizeof(ClumpPointStruct));
  program.SetKeyword("IS_CHILD_CLUMP", asChild);
  program.Set("clumpPointsCount", static_cast<float>(points));
  program.Set(ShaderID::CLUMP_Y_COORDINATES, rows);
  program.Bind(kernel, ShaderID::SOURCE_MESH, sourceMesh);
  program.Bind(kernel, ShaderID::CLUMP_POINTS_POSITION, clumpsPositionBuffer.get());
  program.Bind(kernel, "clumpsBuffer", clumpsBuffer.get());
  program.Dispatch(kernel, CSThread::toCsGroups(points));
}

// The guides are not yet up to date on return; they are replaced in a later frame.
void ClumpModifierLayer::copyFromComputeBufferToNativeObject() {
  clumps.readBack("GPU readback error detected for Clumps in FurContainer.");
}

void ClumpModifierLayer::disposePositionAndAttractionBuffers() {
  clumpsPositionBuffer.reset();
  clumpAttractionBuffer.reset();
}

void ClumpModifierLayer::dispose() {
  clumpsBuffer.reset();
  disposePositionAndAttractionBuffers();
}

// The copy has no GPU buffers, so it needs recreateClumpBuffer() before a dispatch does anything.
ClumpModifierLayer ClumpModifierLayer::Clone() const {
  return {.clumps = clumps, .attractionCurve = attractionCurve};
}

// The two are remade together, since the baker is built from the mesh. The reference holds until
// the next recreateCardMesh().
const Mesh& HairStrandLayer::CardMesh() {
  if (!cardMesh || !meshBaker) recreateCardMesh();
  return *cardMesh;
}

void HairStrandLayer::recreateCardMesh() {
  cardMesh = FurMeshCreator::CreateHairCard(cardMeshProperties);
  meshBaker = std::make_shared<MeshBaker>(*cardMesh, copyProgram(ShaderID::MESH_BAKER_FULL_CS_NAME),
                                          MeshBaker::FullMeshBufferStride);
}

void HairStrandLayer::recreateHairStrandsBuffers(std::shared_ptr<GpuBuffer> madeAhead) {
  // A buffer with the wrong count or record size is passed over for a fresh upload. In both cases
  // later read-backs come from the buffer that is kept.
  const bool fits = madeAhead && madeAhead->Holds(layerHairStrands.size(), sizeof(HairStrand::Record));
  hairStrandsBuffer = fits ? layerHairStrands.uploaded(std::move(madeAhead)) : layerHairStrands.upload();
}

void HairStrandLayer::passCardMeshPropertiesToComputeShader(int kernel, ComputeProgram& program) {
  if (!hairStrandsBuffer) {
    recreateHairStrandsBuffers();
    recreateCardMesh();
  }
  // CardMesh() has to come before the last binding, because it makes the baker if that is missing.
  program.Set("cardMeshVerticesCount", CardMesh().VertexCount());
  program.Bind(kernel, "hairStrandsBuffer", hairStrandsBuffer.get());
  program.Bind(kernel, "cardMesh", meshBaker->bakedMesh.get());
}

void HairStrandLayer::copyValuesFromComputeBufferToNativeObject() {
  layerHairStrands.readBack("GPU readback error detected for hairStrandsBuffer.");
}

HairStrandLayer& HairStrandLayer::setupCardShape(const GroomContainer& groomContainer) {
  // Changes the properties alone. A card mesh that already exists keeps its shape until
  // recreateCardMesh().
  if (groomContainer.isUsingCardPreset) {
    cardMeshProperties.shapeCurve = Curve::Constant(1.0f);
    cardMeshProperties.cardSubdivisionsY = kPresetCardRows;
  }
  return *this;
}

// The arrays stay, so the strands can be uploaded again on next use. The card mesh stays too, but
// without its baker CardMesh() rebuilds both.
void HairStrandLayer::dispose() {
  hairStrandsBuffer.reset();
  meshBaker.reset();
  for (ClumpModifierLayer& modifier : clumpsModifiers) modifier.dispose();
}

HairStrandLayer HairStrandLayer::Clone() const {
  HairStrandLayer copy;
  copy.layerHairStrands = layerHairStrands;
  for (const ClumpModifierLayer& modifier : clumpsModifiers) copy.clumpsModifiers.push_back(modifier.Clone());
  copy.cardMeshProperties = cardMeshProperties.Clone();
  return copy;
}

}  // namespace pipkin::TuftwickGroomingTool
