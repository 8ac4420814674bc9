/*
 * Checks the data that fur is made of: the records shared with compute kernels, card meshes,
 * reading back from the GPU, undo, cloned layers, the shipped coats and ray casts against a mesh.
 * Tests that touch the GPU create a TestApp first, as buffers and programs need its context.
 * Values mostly go in through the public fields and are read from the buffers or records that come
 * out, so a slip in layout or ownership shows as a wrong number.
 */
#include <epoxy/gl.h>
#include <gmock/gmock.h>

#include "fur/classes.h"
#include "fur/placement/source_surface.h"
#include "fur/render/cull_and_sort_controller.h"
#include "fur/support/furry_ball.h"
#include "platform/base/log.h"
#include "platform/compute/compute_program.h"

namespace pipkin::TuftwickGroomingTool {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;

TEST(FurData, StrandRecordHasTheLayoutThatKernelsRead) {
  HairStrand strand;
  strand.scaleMatrix = {2.0f, 3.0f, 4.0f};
  strand.rootAndOrientationMatrix[3][3] = 5.0f;
  strand.triangles = {6.0f, 0.0f, 0.0f};
  strand.clumpMask = 7.0f;
  strand.overrideColor.a = 8.0f;
  const HairStrandStruct record = strand.convertToStruct();
  // The record is viewed as 57 floats. The scale matrix starts at word 4, so its diagonal falls on
  // 4, 9, 14 and 19; the next matrix starts at 20 and ends at 35. Moving a field shifts these
  // places, and the kernels would have to change with it.
  std::array<float, 57> words;
  std::memcpy(words.data(), &record, sizeof words);
  for (const auto& [word, value] :
       std::map<int, float>{{4, 2}, {9, 3}, {14, 4}, {19, 1}, {35, 5}, {40, 6}, {48, 7}, {56, 8}}) {
    EXPECT_EQ(words[word], value) << word;
  }
  // This word holds an integer, so its bits are reinterpreted; compared as a float, -1 would not
  // be found.
  EXPECT_EQ(std::bit_cast<int>(words[47]), -1);
  EXPECT_EQ(strand.convertToStruct().convertToObject().ToString(), strand.ToString());
}

TEST(FurData, CardsTaperAndLieLayerByLayerInTheMesh) {
  TestApp app;
  FurContainer fur;
  // A container without strands reports one vertex, not none.
  EXPECT_EQ(fur.getCombinedVerticesCount(), 1);
  fur.layerStrandsList.resize(2);
  for (HairStrandLayer& layer : fur.layerStrandsList) layer.layerHairStrands = std::vector<HairStrand>(2);
  fur.layerStrandsList[1].cardMeshProperties.cardSubdivisionsY = 0;
  // A straight line from 0 to 1 returns its input, so the buffer read at the end shows the sample
  // points themselves: five rows, a fifth apart.
  fur.layerStrandsList[0].clumpsModifiers.push_back({.attractionCurve = Curve::Line(0.0f, 0.0f, 1.0f, 1.0f)});
  fur.NeedsUpdate = true;
  fur.update();

  const std::vector<Vertex>& card = fur.layerStrandsList[0].CardMesh().Vertices();
  ASSERT_EQ(card.size(), 10u);
  EXPECT_NEAR(card[7].position.z, 0.837f * 0.095f, 1e-3f);
  EXPECT_EQ(card[9].color, Vec4(1.0f, 4.0f, 0.0f, 1.0f));
  // Two strands with 5 rows of 2 vertices make 20, and two without subdivisions, with 2 rows each,
  // make 8. Their quads number 4 + 4 + 1 + 1, and at 6 indices each that is 60.
  EXPECT_EQ(fur.getCombinedVerticesCount(), 28);
  ASSERT_EQ(fur.TriangleIndexArray.size(), 60u);
  EXPECT_THAT(std::vector(fur.TriangleIndexArray.end() - 6, fur.TriangleIndexArray.end()),
              ElementsAre(24, 26, 25, 25, 26, 27));
  EXPECT_THAT(fur.layerStrandsList[0].getLastClumpAttractionBuffer()->Read<float>(),
              ::testing::Pointwise(FloatNear(1e-4f), {0.0f, 0.2f, 0.4f, 0.6f, 0.8f}));
}

TEST(FurData, ReadBackNeverOverwritesNewerWork) {
  TestApp app;
  // Leaves 0 in the array and 1 in its buffer, so a later look at the array tells whether the read
  // reached it.
  const auto erasedOnTheGpu = [](SharedArray<StrandGroom>& grooms) {
    grooms = std::vector<StrandGroom>(1);
    std::shared_ptr<GpuBuffer> buffer = grooms.upload();
    buffer->Write(std::vector<StrandGroomStruct>{{.isErased = 1.0f}});
    return buffer;
  };
  std::vector<SharedArray<StrandGroom>> layers(4);
  const std::array buffers{erasedOnTheGpu(layers[0]), erasedOnTheGpu(layers[1]), erasedOnTheGpu(layers[2]),
                           erasedOnTheGpu(layers[3])};
  // The snapshot shares its data with layers[1]. Reading back into that layer must give it data of
  // its own, or the snapshot would change as well.
  const SharedArray<StrandGroom> snapshot = layers[1];
  layers[2] = snapshot;
  for (auto& layer : layers) layer.readBack("failed");
  layers[3] = snapshot;
  // Erasing the first layer moves the others to new addresses while their reads are pending, so a
  // read must follow its array and not a remembered address. The old layers 1, 2 and 3 are now 0,
  // 1 and 2.
  layers.erase(layers.begin());
  app.RunFrames(2);

  EXPECT_EQ(layers[0][0].isErased, 1.0f) << "moved within its list";
  EXPECT_EQ(layers[1][0].isErased, 0.0f) << "replaced before the request";
  EXPECT_EQ(layers[2][0].isErased, 0.0f) << "replaced after the request";
  EXPECT_EQ(snapshot[0].isErased, 0.0f);
}

TEST(FurData, AFailedReadBackIsLoggedAndChangesNothing) {
  TestApp app;
  GroomLayer layer{.strandsGroomOneToOne = std::vector<StrandGroom>(2)};
  layer.recreateGroomBuffer();
  layer.copyValuesFromComputeBufferToNativeObject();
  // The GL function is a global pointer, replaced here so that mapping fails. It must be put back
  // straight after CompleteReads, since later tests in this process use it too.
  const auto driversOwn = std::exchange(
      epoxy_glMapBufferRange, [](GLenum, GLintptr, GLsizeiptr, GLbitfield) -> void* { return nullptr; });
  GpuBuffer::CompleteReads();
  epoxy_glMapBufferRange = driversOwn;
  EXPECT_THAT(app.TakeErrors(), ElementsAre("GPU readback error detected for Strands."));
  EXPECT_EQ(layer.strandsGroomOneToOne.size(), 2);
}

TEST(FurData, ArithmeticThatPlacementAndSortingRestOn) {
  EXPECT_EQ(Extensions::rand({1.0f, 2.0f}), 0.5263671875f);
  EXPECT_EQ(Extensions::getValueFurthestFromOne({0.5f, 1.0f, 1.2f}), 0.5f);
  EXPECT_EQ(Extensions::getValueFurthestFromOne({0.9f, 1.0f, 1.5f}), 1.5f);
  // 262144 is 1024 times 256 and just fills one row of work groups; a single element more opens a
  // second row.
  EXPECT_EQ(MergeSortShaderUtil::calcWorkSize(262144), Int3(1024, 1, 1));
  EXPECT_EQ(MergeSortShaderUtil::calcWorkSize(262145), Int3(1024, 2, 1));
  // Zero gives 1, an exact power stays as it is, and 5 goes up to 8.
  for (const auto& [n, power] : std::map<int, int>{{0, 1}, {4, 4}, {5, 8}}) {
    EXPECT_EQ(CullAndSortController::nextPowerOf2(n), power);
  }
}

TEST(FurData, UndoKeepsTheFirstSnapshotAndTheNineLatest) {
  TestApp app;
  GroomContainer groom;
  UndoRecorder history;
  for (int i = 0; i < 12; ++i) history.appendUndo(&groom);
  std::vector<int> keys;
  for (const auto& entry : history.undoEntries) keys.push_back(entry.first);
  // Twelve snapshots are numbered 0 to 11. Ten are kept, and the ones dropped are 1 and 2, so the
  // starting state can still be reached.
  EXPECT_THAT(keys, ElementsAre(0, 3, 4, 5, 6, 7, 8, 9, 10, 11));

  // The snapshots were taken while the layer had no strands. Going back to one must not throw away
  // the three that were placed since.
  groom.layers[0].strandsGroomOneToOne = std::vector<StrandGroom>(3);
  --history.undoIndex;
  history.undoCallback(groom);
  EXPECT_EQ(groom.layers[0].strandsGroomOneToOne.size(), 3) << "a snapshot from before a placement";
}

TEST(FurData, GroomLayersAreClonedUnderNewIds) {
  GroomContainer groom;
  groom.layers[0].addClumpModifier();
  groom.layers[0].addClumpModifier();
  groom.layers[0].randomHeight = 0.3f;
  groom.isUsingCardPreset = true;
  groom.duplicateLayer(0);
  const GroomLayer& copy = groom.getActiveLayer();
  // Layers and modifiers are told apart by id, so a copy that kept the old ones could not be
  // distinguished from its source.
  EXPECT_NE(copy.id, groom.layers[0].id);
  EXPECT_NE(copy.clumpModifiers.at(1).id, groom.layers[0].clumpModifiers[1].id);
  EXPECT_EQ(copy.clumpModifiers[1].clumpsSpacing, 0.025f);
  EXPECT_EQ(copy.maxWidth, 0.19f);

  // The index is out of range on purpose. Adding a layer must set it to the new one, third after
  // the original and its copy, which also takes over the random height.
  groom.activeLayerIndex = 7;
  groom.addNewLayer();
  EXPECT_EQ(groom.activeLayerIndex, 2);
  EXPECT_EQ(groom.getActiveLayer().randomHeight, 0.3f);
}

// Strands name their triangles by vertex number, which any change to the model's recipe shuffles.
TEST(FurData, ShippedCoatsStillFitTheirModels) {
  TestApp app;
  RegisterFurClasses();
  for (const std::string animal : {"pipkin", "mallow"}) {
    const SourceSurface body(*Assets::Load<Mesh>("animals/" + animal + ":Body"));
    const auto& strands =
        Assets::Load<FurContainer>("fur/" + animal)->layerStrandsList.at(0).layerHairStrands;
    EXPECT_GE(strands.size(), 2000);
    // Rebuilds the strand's texture position from its three vertices, weighted by the barycentric
    // coordinates. If the vertices were renumbered, the numbers would lead to other corners and
    // the result would miss the stored uv. A matrix of zeros marks a strand with no placement.
    const auto fits = [&](const HairStrand& strand) {
      Vec2 uv;
      for (int i = 0; i < 3; ++i) uv += body.uvs.at(strand.triangles[i]) * strand.barycentricCoordinates[i];
      return Distance(uv, strand.uv) < 1e-3f && strand.rootAndOrientationMatrix != Mat4(0.0f);
    };
    EXPECT_TRUE(std::ranges::all_of(strands.items(), fits))
        << animal << " has changed: build the target coats";
  }
}

TEST(MeshBaker, RepairsItsMeshAndCastsRaysInWorldSpace) {
  TestApp app;
  MeshData sheets;
  // Fourteen parallel triangles at z = 0 to 13, with zero normals that the baker has to replace.
  for (uint32_t i = 0; i < 14; ++i) {
    for (Vec2 corner : {Vec2(-1.0f, -1.0f), Vec2(0.0f, 1.0f), Vec2(1.0f, -1.0f)}) {
      sheets.vertices.push_back({.position = Vec3(corner, i), .normal = kZero});
    }
    sheets.indices.insert(sheets.indices.end(), {3 * i, 3 * i + 1, 3 * i + 2});
  }
  Mesh mesh(sheets);
  SceneObject& object = *SceneObject::Create("Sheets");
  // The quarter turn about y takes local z to world x, so sheet i stands at x = 5 + i.
  object.SetPose({5.0f, 0.0f, 0.0f}, FromEuler(0.0f, 90.0f, 0.0f));
  MeshBaker meshless(object, copyProgram("MeshBaker"));
  // Without a renderer there is no mesh, and both calls must report failure.
  EXPECT_FALSE(meshless.bakeMesh(true) || meshless.rayCast({kZero, kRight}));

  object.Add<MeshRenderer>()->SetMesh(&mesh);
  MeshBaker baker(object, copyProgram("MeshBaker"));
  EXPECT_THAT(app.LogLines(), ::testing::Contains(::testing::HasSubstr("missing normal")));
  const std::optional<MeshProperties> hit = baker.rayCast({{15.5f, 0.0f, 0.0f}, kRight});
  ASSERT_TRUE(hit);
  // From x = 15.5 the next sheet to the right is number 11, at 16. Its winding faces local -z,
  // which is left in the world, so both the hit and the repaired normal are in world space.
  EXPECT_LT(Distance(hit->sourceVertex, {16.0f, 0.0f, 0.0f}), 1e-3f);
  EXPECT_LT(Distance(hit->sourceNormal, kLeft), 1e-3f);
  EXPECT_TRUE(baker.rayCast({kZero, kRight})) << "more hits than the buffer holds";
  EXPECT_FALSE(baker.rayCast({kZero, kLeft}));
}

}  // namespace
}  // namespace pipkin::TuftwickGroomingTool
