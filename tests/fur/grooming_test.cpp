/*
 * Tests how fur is placed, brushed, clumped, layered and exported. The first placement tests run a
 * job on a flat sheet built here; most others set up a furry ball, act on it through its tool and
 * compare the result with a state read earlier. Fur is read back as spine points or card vertices,
 * strand after strand, so an index means the same strand before and after an edit. Where a test
 * changes settings directly, it runs frames before reading, so that the change can reach the fur.
 */
#include <gmock/gmock.h>

#include <numeric>
#include <thread>

#include "fur/data/shader_id.h"
#include "fur/placement/point_grid.h"
#include "fur/placement/points_on_mesh_job.h"
#include "fur/support/furry_ball.h"
#include "platform/compute/compute_program.h"
#include "platform/physics/physics.h"
#include "platform/scene/clock.h"

namespace pipkin::TuftwickGroomingTool {
namespace {

// A spine lists this many points per strand, root first, so strand s ends at s * kRows + kRows -
// 1. Each point has two card vertices, hence the 10 vertices a strand below.
constexpr int kRows = FurryBall::kRows;
constexpr Vec3 kCentre = FurryBall::kCentre;
constexpr Vec3 kFront = FurryBall::kFront;

// A flat unit square of many triangles, the first of which has no area.
SourceSurface Sheet() {
  constexpr uint32_t kSide = 11;
  // Points 0, 1 and 2 lie in a row along y = 0, which leaves this triangle without area.
  MeshData data{.indices = {0, 1, 2}};
  for (uint32_t i = 0; i < kSide * kSide; ++i) {
    const Vec2 place = Vec2(i % kSide, i / kSide) / (kSide - 1.0f);
    // Position and uv are the same numbers, so distances on the sheet can be measured from uv
    // alone.
    data.vertices.push_back({.position = Vec3(place, 0.0f), .uv = place});
    // Points on the two far edges start no cell. The exact comparison holds because 10 / 10.0f is
    // 1.
    if (place.x == 1.0f || place.y == 1.0f) continue;
    data.indices.insert(data.indices.end(), {i, i + kSide, i + 1, i + 1, i + kSide, i + kSide + 1});
  }
  return SourceSurface(Mesh(data));
}

std::unique_ptr<PointsOnMeshJob> Placed(PointsOnMeshJob::Order order) {
  auto job = std::make_unique<PointsOnMeshJob>(std::move(order));
  // Blocks without a time limit until the job is done, so even a job with a useless spacing has to
  // complete.
  job->start();
  while (!job->isCompleted()) std::this_thread::yield();
  return job;
}

TEST(Placement, GridSizeFollowsTheSpacing) {
  const Bounds unit{kZero, kOne};
  // On a unit box 0.05 asks for 20 cells and gets them. 43.2 cells become 50, a single one becomes
  // 10, and the 1429 or so for 0.0007 are held to 100.
  for (const auto& [spacing, size] :
       std::map<float, int>{{0.0007f, 100}, {1 / 43.2f, 50}, {0.05f, 20}, {1.0f, 10}}) {
    EXPECT_EQ(PointGrid::sizeFor(unit, spacing), size) << spacing;
  }
}

TEST(Placement, KeepsItsDistanceAndObeysTheMask) {
  const SourceSurface sheet = Sheet();
  const std::vector<HairStrand> strands = Placed({sheet, 0.05f})->createdHairStrands;
  ASSERT_GT(strands.size(), 100u);
  for (size_t i = 0; i < strands.size(); ++i) {
    ASSERT_LT(Distance(Vec2(sheet.rootOf(strands[i])), strands[i].uv), 1e-5f);
    for (size_t j = 0; j < i; ++j) ASSERT_GT(Distance(strands[i].uv, strands[j].uv), 0.0499f);
  }
  EXPECT_NE(Placed({sheet, 0.05f, 1.0f})->createdHairStrands[0].uv, strands[0].uv) << "another layer";

  // A mask of one pixel covers the whole sheet, so its red value lets through no strand or the
  // full set. The cut is at half of 255.
  const auto maskedBy = [&](uint8_t red) {
    return Placed({sheet, 0.05f, 0.0f, Image{{1, 1}, {{.r = red}}}})->createdHairStrands.size();
  };
  EXPECT_EQ(maskedBy(127), 0u);
  EXPECT_EQ(maskedBy(128), strands.size());
  for (float spacing : {0.0f, -1.0f, kInfinity, std::nanf("")}) {
    EXPECT_TRUE(Placed({sheet, spacing})->createdHairStrands.empty()) << spacing;
  }
}

TEST(Placement, NewRootsTakeTheNearestGroomAndStrandsTheNearestGuide) {
  const SourceSurface sheet = Sheet();
  const std::vector<HairStrand> old = Placed({sheet, 0.05f})->createdHairStrands;
  std::vector<StrandGroom> grooms;
  // The scale holds the old strand's own uv, so a groom found on a new root tells where it came
  // from. The erased mark must not be handed on with it.
  for (const HairStrand& strand : old) grooms.push_back(StrandGroom({.scale = strand.uv, .isErased = 1.0f}));
  const auto guides = Placed({sheet, 0.2f, 0.0f, std::nullopt, old, grooms, true, old});

  for (size_t i = 0; i < guides->createdHairStrands.size(); ++i) {
    // A sheet filled at 0.05 leaves no point much farther than that from an old strand, so a
    // larger distance means a nearer one was missed.
    EXPECT_LT(Distance(guides->createdStrandGrooms[i].scale, guides->createdHairStrands[i].uv), 0.051f);
    EXPECT_EQ(guides->createdStrandGrooms[i].isErased, 0.0f);
  }
  for (size_t i = 0; i < old.size(); ++i) {
    EXPECT_LT(Distance(guides->createdHairStrands.at(guides->followersGuides.at(i)).uv, old[i].uv), 0.3f);
  }
}

TEST(Placement, FollowsItsLayerWhileOthersComeAndGo) {
  FurryBall ball;
  FurCreator& tool = ball.Tool();
  const int first = ball.Strands();
  tool.addLayer();
  tool.addLayer();
  tool.getActiveLayer().distanceBetweenStrands = 0.03f;
  tool.addClump();
  tool.addClump();
  // Waits for a new layer to appear, not for placing to end, so the deletion below can arrive
  // while strands are still being placed.
  ASSERT_TRUE(ball.RunUntil([&] { return ball.Fur().furContainer->layerCount() > 1; }, 60.0f));
  tool.setActiveLayerIndex(0);
  // Once layer 1 is gone, the layer behind it moves down to index 1, where its strands, grooms and
  // clumps must end up.
  tool.StartRoutine(tool.deleteLayerCoroutine(1));
  ball.FinishPlacing();

  ASSERT_EQ(ball.Fur().furContainer->layerCount(), 2);
  EXPECT_EQ(ball.Strands(), first);
  EXPECT_GT(ball.Layer(1).layerHairStrands.size(), 0);
  EXPECT_EQ(ball.Groom(1).strandsGroomOneToOne.size(), ball.Layer(1).layerHairStrands.size());
  ASSERT_EQ(ball.Layer(1).clumpsModifiers.size(), 2u);
  // A guide of the second modifier points to a guide of the first, so its index must fit that
  // list.
  for (const HairStrand& guide : ball.Layer(1).clumpsModifiers[1].clumps.items()) {
    ASSERT_TRUE(guide.clumpIndices >= 0 &&
                guide.clumpIndices < ball.Layer(1).clumpsModifiers[0].clumps.size());
  }
}

TEST(Placement, EndsQuietlyWhenItsLayerOrItsToolGoes) {
  FurryBall ball;
  const int first = ball.Strands();
  // At a spacing of 0.002 the job is still busy after a second of frames, so what follows
  // interrupts it midway.
  const auto startLongJob = [&] {
    ball.Tool().addLayer();
    ball.Tool().getActiveLayer().distanceBetweenStrands = 0.002f;
    ball.RunSeconds(1.0f);
  };
  startLongJob();
  ball.Tool().StartRoutine(ball.Tool().deleteLayerCoroutine(1));
  ball.FinishPlacing();
  EXPECT_FALSE(ball.Tool().IsFurStrandsProgressVisible);
  EXPECT_EQ(ball.Fur().getVerticesCount(), first * 10);
  startLongJob();
  ball.Tool().RemoveNow();
  // Gives leftover work of the removed tool time to show; the fur must keep the vertices of the
  // first layer alone.
  ball.RunSeconds(1.0f);
  EXPECT_EQ(ball.Fur().getVerticesCount(), first * 10);
}

TEST(Brush, EachKindChangesOnlyTheStrandsUnderItUntilUndone) {
  FurryBall ball;
  ball.Settings().verletSimulationSettings.enableMovement = false;
  ball.Tool().getPainterProperties().overrideColor = kWhite;
  ball.RunFrames();
  const std::vector<FurVertex> untouched = VerticesOf(ball.Fur());
  const std::vector<Vec3> spine = SpineOf(ball.Fur());
  const auto hasChanged = [&](const std::vector<FurVertex>& now, int strand) {
    // Compares the raw bytes of a strand's 10 vertices, which works because movement is switched
    // off and idle frames leave them alone.
    return std::memcmp(&now[strand * 10], &untouched[strand * 10], 10 * sizeof(FurVertex)) != 0;
  };
  using enum BrushKind;
  for (BrushKind kind : {Erase, Length, Width, Comb, Orient, Bend, Twist, Colour}) {
    ball.Paint(kind, kFront, 0.2f, kFront + kUp * 0.1f);
    const std::vector<FurVertex> painted = VerticesOf(ball.Fur());
    // Undoing takes two steps: the index goes back by one, then pushUndo() applies the state found
    // there. The next kind of brush therefore starts from untouched fur.
    --ball.Tool().undoRecorder.undoIndex;
    ball.Tool().pushUndo();
    ball.RunFrames();
    const std::vector<FurVertex> undone = VerticesOf(ball.Fur());
    for (int strand = 0; strand < ball.Strands(); ++strand) {
      ASSERT_EQ(hasChanged(painted, strand), Distance(spine[strand * kRows], kFront) < 0.2f)
          << static_cast<int>(kind);
      ASSERT_FALSE(hasChanged(undone, strand)) << static_cast<int>(kind);
    }
  }
}

TEST(Brush, CombsAlongTheStrokeAndSmoothsToTheMean) {
  FurryBall ball;
  ball.Paint(BrushKind::Comb, kFront, 0.25f, kFront + kUp * 0.1f);
  ball.RunSeconds(1.0f);
  const std::vector<Vec3> spine = SpineOf(ball.Fur());
  // A smaller brush than the one that smooths, so that long and unchanged strands lie side by side
  // under the latter.
  ball.Paint(BrushKind::Length, kFront, 0.15f);
  const SharedArray<StrandGroom> uneven = ball.Groom().strandsGroomOneToOne;
  ball.Paint(BrushKind::Smooth, kFront, 0.25f);

  std::vector<float> before, after;
  for (int strand = 0; strand < ball.Strands(); ++strand) {
    if (Distance(spine[strand * kRows], kFront) >= 0.25f) continue;
    // The stroke runs from the fourth argument of Paint(), 0.1 above, to kFront, so combed strands
    // have to point downwards.
    EXPECT_LT(AngleBetween(spine[strand * kRows + kRows - 1] - spine[strand * kRows], kDown), 60.0f);
    before.push_back(uneven[strand].scale.y);
    after.push_back(ball.Groom().strandsGroomOneToOne[strand].scale.y);
  }
  const float mean = std::accumulate(before.begin(), before.end(), 0.0f) / before.size();
  // Shows that Length took effect; with equal lengths the smoothing check would prove nothing.
  EXPECT_GT(mean, 0.55f);
  EXPECT_THAT(after, ::testing::Each(::testing::FloatNear(mean, 1e-3f)));
}

TEST(Brush, SmoothsOnlyTheStrandsThatFitItsList) {
  FurryBall ball;
  constexpr int kListed = 4;
  std::vector<StrandGroomStruct> uneven(ball.Strands());
  // Lengths rise from 0 in steps of 1 / Strands(), so no two are equal and a smoothed strand
  // stands out.
  for (int i = 0; i < ball.Strands(); ++i) uneven[i].scale.y = static_cast<float>(i) / ball.Strands();
  const GpuBuffer grooms(uneven), list(kListed, 8), sums(7, sizeof(int));
  const std::unique_ptr<ComputeProgram> program = copyProgram("FurCreatorCompute");
  program->SetKeyword("PAINT_GROOM", true);
  program->Set("brushMenuType", static_cast<int>(BrushKind::Smooth));
  program->Set("currentLayerStrandsCount", ball.Strands());
  program->Set("ignoreNormal", true);
  for (const char* name : {"brushSize", "brushOpacity"}) program->Set(std::string(name), 1.0f);
  // The order matters: the first kernel fills the list and the sums, and the second reads them to
  // change the grooms. The list is bound under two names, one of them for reading.
  for (int kernel : {program->FindKernel("PaintGroomKernel"), program->FindKernel("ApplySmoothingKernel")}) {
    program->Bind(kernel, "strandProperties", ball.Layer().hairStrandsBuffer.get());
    program->Bind(kernel, "sourceMesh", ball.Fur().meshBaker->bakedMesh.get());
    program->Bind(kernel, "strandGroomsBuffer", &grooms);
    program->Bind(kernel, "smoothSumBuffer", &sums);
    for (const char* name : {"smoothIndicesAndFalloffs", "smoothIndicesAndFalloffsRead"})
      program->Bind(kernel, std::string(name), &list);
    program->Dispatch(kernel, CSThread::toCsGroupsEditor(ball.Strands()));
  }

  // The count takes in every strand under the brush, although the list has room for four.
  EXPECT_EQ(sums.Read<int>()[0], ball.Strands());
  const std::vector<StrandGroomStruct> smoothed = grooms.Read<StrandGroomStruct>();
  std::vector<float> before, after;
  for (int i = 0; i < ball.Strands(); ++i) {
    if (smoothed[i].scale.y == uneven[i].scale.y) continue;
    before.push_back(uneven[i].scale.y);
    after.push_back(smoothed[i].scale.y);
  }
  ASSERT_EQ(std::ssize(before), kListed);
  // The mean has to be over the four listed strands. Divided by the full count instead, the
  // lengths would shrink towards zero.
  EXPECT_NEAR(after[0], std::accumulate(before.begin(), before.end(), 0.0f) / kListed, 1e-3f);
}

TEST(Brush, ResetTakesBackEachShareThatItIsSetTo) {
  FurryBall ball;
  using enum BrushKind;
  constexpr float kWholeSide = 2.0f;
  for (BrushKind kind : {Length, Width, Bend}) ball.Paint(kind, kFront, kWholeSide, kFront + kUp * 0.1f);
  const std::vector<StrandGroom> painted = ball.Groom().strandsGroomOneToOne.items();
  // Picks the longest strand, where the brushes clearly left their mark, and follows it through
  // the reset.
  const size_t strand =
      std::ranges::max_element(painted, {}, [](auto& groom) { return groom.scale.y; }) - painted.begin();
  ASSERT_NE(painted[strand].flowDirectionBend, Vec2(StrandGroom::kNeutral));

  PainterProperties& brush = ball.Tool().getPainterProperties();
  brush.resetLengthAmount = brush.resetBendAmount = 1.0f;
  brush.resetWidthAmount = brush.resetOrientAmount = 0.0f;
  ball.Paint(Reset, kFront, kWholeSide);
  const StrandGroom& groom = ball.Groom().strandsGroomOneToOne[strand];
  // The width, x, keeps its painted 1 because its share is 0, while the length, y, returns to
  // neutral.
  EXPECT_LT(Distance(groom.scale, {1.0f, StrandGroom::kNeutral}), 1e-5f);
  EXPECT_LT(Distance(groom.flowDirectionBend, Vec2(StrandGroom::kNeutral)), 1e-5f);
}

TEST(Clumps, DrawTipsTogetherExceptWhereTheyAreMasked) {
  FurryBall ball;
  ball.Settings().verletSimulationSettings.enableMovement = false;
  ball.RunFrames();
  const std::vector<Vec3> loose = SpineOf(ball.Fur());
  ball.Groom().clumpModifiers.push_back({.clumpsSpacing = 0.3f});
  ball.Tool().addClump();
  ball.FinishPlacing();
  // Neither a parent without guides nor a modifier without a curve stops them.
  ball.Layer().clumpsModifiers[0].clumps = {};
  ball.Layer().clumpsModifiers[1].attractionCurve = {};
  ball.Tool().rebuildFur();
  ball.RunFrames();
  ball.Tool().getPainterProperties().type = BrushKind::ClumpMask;
  ball.Paint(BrushKind::ClumpMask, kFront, 0.3f);

  const std::vector<Vec3> clumped = SpineOf(ball.Fur());
  ASSERT_EQ(clumped.size(), loose.size());
  float pull = 0.0f;
  for (size_t root = 0; root < loose.size(); root += kRows) {
    ASSERT_LT(Distance(clumped[root], loose[root]), 1e-5f);
    const float moved = Distance(clumped[root + kRows - 1], loose[root + kRows - 1]);
    // Tips under the mask must stay put. The limit of 0.29 leaves out the rim of the 0.3 brush,
    // and other tips may move by up to 0.4.
    ASSERT_LT(moved, Distance(loose[root], kFront) < 0.29f ? 1e-5f : 0.4f);
    pull += moved;
  }
  EXPECT_GT(pull / ball.Strands(), 0.03f);
}

TEST(Layers, OnlyErasedStrandsAreDeletedAndTheirPatchStaysErased) {
  FurryBall ball;
  FurCreator& tool = ball.Tool();
  const int all = ball.Strands();
  const auto erased = [&] {
    return std::ranges::count(ball.Groom().strandsGroomOneToOne.items(), 1.0f, &StrandGroom::isErased);
  };
  tool.getPainterProperties().painterMagnitudeIntensity = 0.0f;
  // At zero intensity this shortens a patch on top without erasing it. Those strands must survive
  // the deletion below.
  ball.Paint(BrushKind::Length, kCentre + kUp * 0.5f, 0.2f);
  ball.Paint(BrushKind::Erase, kFront, 0.2f);
  const int patch = erased();
  ASSERT_GT(patch, 0);
  tool.hideOrShowLayer(0);
  bool ended = false;
  tool.StartRoutine(tool.permanentlyDeleteMaskedStrandsCoroutine([&] { ended = true; }));
  ASSERT_TRUE(ball.RunUntil([&] { return ended; }));
  EXPECT_EQ(ball.Strands(), all - patch);
  EXPECT_EQ(erased(), 0);

  // Placing anew brings back the full count, and the strands in the deleted patch come back marked
  // as erased. The record of deleted strands is used up by this.
  tool.addStrands();
  ball.FinishPlacing();
  EXPECT_EQ(ball.Strands(), all);
  EXPECT_EQ(erased(), patch);
  EXPECT_TRUE(ball.Groom().permanentlyDeletedStrands.empty());
}

TEST(Layers, StaleIndicesDoNothingAndAPlantedStrandHasAGroom) {
  FurryBall ball;
  FurCreator& tool = ball.Tool();
  const int all = ball.Strands();
  tool.setActiveLayerIndex(9);
  tool.hideOrShowLayer(3);
  tool.duplicateLayer(-1);
  // The ball has a single layer and no clump modifier, so both routines must leave things as they
  // are, like the stale indices above.
  tool.StartRoutine(tool.deleteLayerCoroutine(0));
  tool.StartRoutine(tool.removeClumpModifierCoroutine(0));
  ball.RunSeconds(1.0f);
  EXPECT_FALSE(tool.isPlacing());

  tool.setActiveLayerIndex(-1);
  const RayHit hit = Physics::CastRay({kCentre + kBack, kForward}).value();
  tool.addPreviewStrandAtPosition(hit);
  ball.RunFrames(2);
  EXPECT_EQ(ball.Groom().strandsGroomOneToOne.size(), all + 1);
  const std::vector<Vec3> spine = SpineOf(ball.Fur());
  ASSERT_EQ(std::ssize(spine), (all + 1) * kRows);
  // The planted strand is the last one, so its root is at all * kRows. Its tip has to stand clear
  // of the skin.
  EXPECT_LT(Distance(spine[all * kRows], hit.point), 1e-3f);
  EXPECT_GT(Distance(spine.back(), hit.point), 0.05f);
}

TEST(Export, AVertexMovesWithTheNearestCornerOfItsStrandsTriangle) {
  MeshData source;
  for (const Vec3& corner : {kZero, kLeft, kRight, kUp}) {
    // Each bone index equals the index of its vertex, as the size is read before the vertex is
    // added.
    source.weights.push_back({.bones = glm::ivec4(source.vertices.size())});
    source.vertices.push_back({.position = corner});
  }
  std::vector<HairStrand> strands(2);
  strands[1].triangles = {3.0f, 2.0f, 1.0f};
  HairStrandLayer layer;
  layer.layerHairStrands = strands;
  const auto boneAt = [&](const Vec3& place) {
    return FurMeshCreator::cetClosestBoneWeight(layer, 1, source, place).bones.x;
  };
  // At 0.1 to the left, vertex 0 is 0.1 away and vertex 1 is 0.9 away, but strand 1 lies on
  // vertices 3, 2 and 1.
  EXPECT_EQ(boneAt(kLeft * 0.1f), 1) << "vertex 0 is nearer, but no corner of it";
  // Vertices 1 and 2 are both the square root of 2 away and vertex 3 is 2 away. Corner 2 comes
  // before 1 in the triangle.
  EXPECT_EQ(boneAt(kDown), 2) << "the earlier of two as near";
}

// Each exported vertex sits on one corner of its strand's triangle, so the weight it gets names the strand.
TEST(Export, WeightsFollowTheStrandsOfEachLayerInTurn) {
  FurryBall ball;
  MeshData body = ball.Fur().meshBaker->sourceMesh->Data();
  for (int i = 0; i < std::ssize(body.vertices); ++i) body.weights.push_back({.bones = glm::ivec4(i)});
  body.bind_poses.resize(body.vertices.size(), Mat4(1.0f));
  Mesh weighted(body);
  // The baker now points to a local mesh, so the old one is put back below before `weighted` goes
  // out of scope.
  const Ref<Mesh> plain = std::exchange(ball.Fur().meshBaker->sourceMesh, &weighted);

  // Fewer strands than the first layer, in another order, on a card of another size.
  HairStrandLayer& second = ball.Fur().furContainer->layerStrandsList.emplace_back();
  second.cardMeshProperties.cardSubdivisionsY = 3;
  second.layerHairStrands = std::vector(ball.Layer().layerHairStrands.items().rbegin(),
                                        ball.Layer().layerHairStrands.items().rbegin() + 50);
  MeshData fur;
  std::vector<int> corners;
  for (HairStrandLayer& layer : ball.Fur().furContainer->layerStrandsList) {
    const int cardVertices = layer.CardMesh().VertexCount();
    for (const HairStrand& strand : layer.layerHairStrands.items()) {
      for (int i = 0; i < cardVertices; ++i) {
        // Records the body vertex, and thus the bone, that this card vertex must get. A wrong card
        // size or strand offset would shift the sequence.
        corners.push_back(static_cast<int>(strand.triangles[i % 3]));
        fur.vertices.push_back({.position = body.vertices[corners.back()].position});
      }
    }
  }
  ASSERT_EQ(corners.size(), ball.Strands() * 10 + 50 * 8);

  const std::vector<BoneWeights> weights = FurMeshCreator::createBoneWeights(ball.Tool(), Mesh(fur));
  ball.Fur().meshBaker->sourceMesh = plain;
  ASSERT_EQ(weights.size(), corners.size());
  for (size_t i = 0; i < corners.size(); ++i) ASSERT_EQ(weights[i].bones.x, corners[i]) << i;
}

TEST(Export, IsAtRestAndInFullDetailEvenWhilePausedAndCulled) {
  FurryBall ball;
  const std::unique_ptr<ExportedFurMesh> near = FurMeshCreator::createProceduralMesh(ball.Tool());
  ASSERT_EQ(near->VertexCount(), ball.Strands() * 10);
  // The export is centred on the body's own origin, not on the ball's place in the scene.
  EXPECT_LT(Length(near->LocalBounds().Centre()), 0.05f);
  EXPECT_EQ(near->uv2.back(), Vec2(1.0f));
  EXPECT_TRUE(FurMeshCreator::createBoneWeights(ball.Tool(), *near).empty());

  ball.Settings().windProperties.windStrength = 0.01f;
  // The fur is first thinned by distance and then culled, with wind blowing and time stopped. The
  // export must still equal the one made nearby, index for index and position for position.
  ball.ViewFrom(25.0f);
  ball.ViewFrom(1001.0f);
  Clock::SetScale(0.0f);
  ball.RunFrames();
  const std::unique_ptr<ExportedFurMesh> far = FurMeshCreator::createProceduralMesh(ball.Tool());
  EXPECT_EQ(far->Indices(), near->Indices());
  EXPECT_TRUE(
      std::ranges::equal(far->Vertices(), near->Vertices(), {}, &Vertex::position, &Vertex::position));

  // Exporting puts the fur at rest around the origin, so it has to return to the skin, 0.5 from
  // the centre, without time passing.
  ball.ViewFrom(3.0f);
  EXPECT_NEAR(Distance(SpineOf(ball.Fur())[0], kCentre), 0.5f, 0.02f) << "back on the ball, though paused";
}

}  // namespace
}  // namespace pipkin::TuftwickGroomingTool
