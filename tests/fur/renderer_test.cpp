/*
 * Tests fur as it runs in a scene: motion, collisions, detail levels, sorting, rebuilds, materials
 * and hair made from curves. Most tests change a setting or move an object, run frames, then read
 * spines, vertices or drawn triangles back and compare them with an earlier reading. A rebuild is
 * either made at once by recreateAll() or, when large and asked for through the container's event,
 * spread over frames while the old fur stays. Tests of the latter wait on isRebuilding() before
 * they read the new fur.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <numeric>
#include <random>
#include <set>
#include <thread>

#include "fur/classes.h"
#include "fur/data/hair_container.h"
#include "fur/render/bitonic_merge_sort.h"
#include "fur/render/cull_and_sort_controller.h"
#include "fur/render/hair_renderer.h"
#include "fur/sim/sdf_collider.h"
#include "fur/support/furry_ball.h"
#include "platform/compute/compute_program.h"
#include "platform/gpu/gpu_census.h"
#include "platform/render/material.h"

namespace pipkin::TuftwickGroomingTool {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr int kRows = FurryBall::kRows;
constexpr Vec3 kCentre = FurryBall::kCentre;
// The distance that the culling kernels give a triangle that is not drawn.
constexpr float kNotDrawn = -1.0f;

// Averages how far the tips moved. Both spines must list the same strands in the same order, and
// `from` must hold at least one, since its strand count is the divisor.
Vec3 MeanShift(const std::vector<Vec3>& from, const std::vector<Vec3>& to) {
  Vec3 sum;
  for (size_t tip = kRows - 1; tip < from.size(); tip += kRows) sum += to[tip] - from[tip];
  return sum / static_cast<float>(from.size() / kRows);
}

// The least clearance of any node but a root, which stays on the skin whatever comes.
float LeastOf(const std::vector<Vec3>& spine, const std::function<float(const Vec3&)>& clearance) {
  // Negative means inside the shape. With no node besides roots the result stays infinite, which
  // passes a lower bound and fails an upper one.
  float least = kInfinity;
  for (size_t i = 0; i < spine.size(); ++i) {
    if (i % kRows != 0) least = std::min(least, clearance(spine[i]));
  }
  return least;
}

// `count` strands, the ones that were placed over and over.
std::vector<HairStrand> Repeated(const std::vector<HairStrand>& placed, int count) {
  std::vector<HairStrand> many;
  // Wraps round the placed strands, of which there must be at least one. Copies of a strand share
  // the same spot on the skin.
  for (int i = 0; i < count; ++i) many.push_back(placed[i % placed.size()]);
  return many;
}

// A rebuild's largest buffers are made on another thread, in as many frames as that takes.
void RunUntilRebuilt(FurryBall& ball) {
  // Gives up after 10000 waits, so callers still have to check isRebuilding() afterwards.
  for (int waits = 0; ball.Fur().isRebuilding() && waits < 10000; ++waits) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ball.RunFrames();
  }
}

TEST(FurMotion, StrandsTrailKeepTheirLengthAndSettle) {
  FurryBall ball;
  const std::vector<Vec3> rest = SpineOf(ball.Fur());
  constexpr Vec3 kStep{0.02f, 0.0f, 0.0f};
  for (int frame = 0; frame < 10; ++frame) {
    ball.Named("Ball").Move(kStep);
    ball.RunFrames();
  }
  const std::vector<Vec3> moving = SpineOf(ball.Fur());
  // The ball has moved 0.2 in ten steps, and on average the tips must be more than one step
  // behind.
  EXPECT_LT(MeanShift(rest, moving).x, 0.2f - 0.02f);
  for (size_t i = 0; i < rest.size(); ++i) {
    // Measured from where the ball is now: roots stay on the surface at 0.5, and other nodes may
    // sink at most 0.02 below it.
    const float height = Distance(moving[i], kCentre + kStep * 10.0f);
    ASSERT_GT(height, 0.48f);
    if (i % kRows == 0) {
      ASSERT_LT(height, 0.501f);
    } else {
      // Trailing may bend a strand but not stretch it, so each segment keeps the length it had at
      // rest.
      ASSERT_NEAR(Distance(moving[i], moving[i - 1]), Distance(rest[i], rest[i - 1]), 1e-4f);
    }
  }
  // No iterations count as one.
  ball.Settings().verletSimulationSettings.constraintIterations = 0;
  ball.RunSeconds(2.0f);
  // Once settled, the tips have made the full move of 0.2 and no lag or sag is left.
  EXPECT_LT(Distance(MeanShift(rest, SpineOf(ball.Fur())), kStep * 10.0f), 1e-3f);
}

TEST(FurMotion, StartsFromRestAfterFramesThatNobodySaw) {
  FurryBall ball;
  const std::vector<Vec3> rest = SpineOf(ball.Fur());
  ball.Fur().movesUndrawn = false;
  ball.Named("Ball").Move(kRight);
  ball.RunFrames();
  // With movesUndrawn off, a frame that nobody sees leaves the spines exactly as they were,
  // although the ball has moved a whole unit.
  EXPECT_EQ(SpineOf(ball.Fur()), rest);
  ball.Fur().movesUndrawn = true;
  ball.RunFrames();
  // Simulated from the old spines, the tips would swing after a jump of one unit. They have to
  // arrive with the ball instead.
  EXPECT_LT(Distance(MeanShift(rest, SpineOf(ball.Fur())), kRight), 0.005f);
}

TEST(FurMotion, WindSparesWhatWasPaintedCalm) {
  FurryBall ball;
  // Zero intensity makes the Wind brush paint stillness, before there is any wind to feel.
  ball.Tool().getPainterProperties().painterMagnitudeIntensity = 0.0f;
  ball.Paint(BrushKind::Wind, FurryBall::kFront, 0.3f);
  const std::vector<Vec3> calm = SpineOf(ball.Fur());
  ball.Settings().windProperties.windStrength = 0.005f;
  ball.RunSeconds(1.0f);
  const std::vector<Vec3> blown = SpineOf(ball.Fur());
  EXPECT_GT(MeanShift(calm, blown).x, 0.01f);
  for (size_t root = 0; root < calm.size(); root += kRows) {
    // The limit of 0.28 leaves out the rim of the 0.3 brush, where the paint may be partial.
    if (Distance(calm[root], FurryBall::kFront) > 0.28f) continue;
    EXPECT_LT(Distance(calm[root + kRows - 1], blown[root + kRows - 1]), 1e-3f);
  }
}

TEST(FurMotion, EachLayerMovesByItsOwnSettings) {
  FurryBall ball;
  ball.Tool().duplicateLayer(0);
  ball.RunSeconds(0.6f);
  ball.Tool().duplicateLayer(0);
  ball.RunSeconds(0.6f);
  // The first is drawn but not simulated, and has an odd number of vertices in each card.
  ball.Layer(0).cardMeshProperties.cardSubdivisionsX = 2;
  // Layers 0 and 1 both get strong gravity and layer 2 keeps what it had, so sagging in layer 1
  // alone shows that the settings stay apart.
  ball.Layer(0).verletSimulationSettings =
      ball.Layer(1).verletSimulationSettings = {.gravity = kDown * 20.0f};
  ball.Settings().perLayerMotionSettings = true;
  ball.Tool().rebuildFur();
  ball.RunFrames(2);
  const std::vector<FurVertex> before = VerticesOf(ball.Fur());
  ball.RunSeconds(1.0f);
  const std::vector<FurVertex> after = VerticesOf(ball.Fur());

  const int strands = ball.Strands();
  // The first card has 3 vertices in each of 5 rows, the other two have 2, which makes 15 + 10 +
  // 10 a strand.
  ASSERT_EQ(std::ssize(after), strands * 35);
  std::array<float, 3> sag{};
  for (int i = 0; i < strands * 35; ++i) {
    // The two comparisons add up to the layer's index: 0 below 15 vertices a strand, 1 below 25,
    // and 2 from there on.
    sag[(i >= strands * 15) + (i >= strands * 25)] += before[i].vertices.y - after[i].vertices.y;
  }
  // The outer layers must not move at all, so their sums are exactly zero. The middle one has to
  // drop by 0.005 a vertex on average.
  EXPECT_THAT(sag, ElementsAre(0.0f, ::testing::Gt(strands * 0.05f), 0.0f));
}

TEST(FurCollision, FurPartsRoundSpheresCapsulesAndMeshes) {
  FurryBall ball("sphereColliders: [Marble], capsuleColliders: [Roller], sdfColliders: [Block, ~]", R"(
  - {name: Marble, position: [2, 1, -5], scale: 2, SphereCollider: {radius: 0.1}}
  - {name: Roller, position: [2, 5, 0], rotation: [0, 0, 90], CapsuleCollider: {radius: 0.1, height: 0.8}}
  - {name: Block, position: [7, 1, 0], scale: [0.6, 0.02, 0.02], MeshRenderer: {mesh: box}, SDFCollider: {}}
)");
  // These describe the shapes where the loop below leaves them, not where they are loaded.
  const std::array<std::function<float(const Vec3&)>, 3> clearances{
      [](const Vec3& p) {
        // The radius of 0.1 is doubled by the object's scale.
        return Distance(p, {2.0f, 1.0f, -0.73f}) - 0.2f;
      },
      [](const Vec3& p) {
        // Turned by 90 degrees, the capsule lies along x. Half its height less the radius is 0.3,
        // so its axis runs from 1.7 to 2.3.
        return Distance(p, {Clamp(p.x, 1.7f, 2.3f), 1.63f, 0.0f}) - 0.1f;
      },
      [](const Vec3& p) {
        // The box ends up centred at x = 2.85 with a half width of 0.3, so its near face is at
        // 2.55. The largest of the three values is negative only when a node is behind that face
        // and within both other sides.
        return std::max({2.55f - p.x, std::abs(p.y - 1.0f) - 0.3f, std::abs(p.z) - 0.3f});
      }};
  // While the colliders are far off, the fur must reach into these places, or the final check
  // would pass without a collision.
  for (const auto& clearance : clearances) ASSERT_LT(LeastOf(SpineOf(ball.Fur()), clearance), -0.03f);

  // Its field has to grow with it.
  ball.Named("Block").SetLocalScale(Vec3(0.6f));
  // Closes a gap of 0.2 in steps of 0.01, ending at zero, where the shapes match the clearances
  // above.
  for (int frame = 20; frame >= 0; --frame) {
    const float gap = frame * 0.01f;
    ball.Named("Marble").SetPosition({2.0f, 1.0f, -0.73f - gap});
    ball.Named("Roller").SetPosition({2.0f, 1.63f + gap, 0.0f});
    ball.Named("Block").SetPosition({2.85f + gap, 1.0f, 0.0f});
    ball.RunFrames();
  }
  for (const auto& clearance : clearances) EXPECT_GT(LeastOf(SpineOf(ball.Fur()), clearance), -1e-3f);
}

TEST(FurCollision, AMeshThatLandsOnTheFurAtOnceStillPushesItOut) {
  FurryBall ball("sdfColliders: [Block]", R"(
  - {name: Block, position: [7, 1, 0], scale: 0.6, MeshRenderer: {mesh: box},
     SDFCollider: {verletSimulationSettings: {sdfColliderResolution: 40, extraPaddingInCells: 0.1}}}
)");
  const auto clearance = [](const Vec3& p) {
    // The face lies at 2.82 less 0.3, which is 2.52.
    return std::max({2.52f - p.x, std::abs(p.y - 1.0f) - 0.3f, std::abs(p.z) - 0.3f});
  };
  ASSERT_LT(LeastOf(SpineOf(ball.Fur()), clearance), -0.08f);
  // One jump from x = 7 into the fur, with no frames in between in which nodes could be pushed
  // ahead of the face.
  ball.Named("Block").SetPosition({2.82f, 1.0f, 0.0f});
  ball.RunFrames(2);
  EXPECT_GT(LeastOf(SpineOf(ball.Fur()), clearance), -5e-3f);
}

TEST(FurCollision, TheBodysFieldKeepsCurledFurOutOfIt) {
  FurryBall ball;
  ball.Groom().strandsGroomOneToOne = std::vector(
      ball.Strands(),
      StrandGroom({.flowDirectionRoot{0.98f, 0.49f}, .raise = 0.0f, .twist{0.5f, 0.3f, 0.0f, 0.0f}}));
  ball.Tool().rebuildFur();
  ball.RunFrames(15);
  const auto height = [](const Vec3& p) { return Distance(p, kCentre) - 0.5f; };
  // With the same curl everywhere and no collision, the fur dips more than 0.015 under the skin.
  // That gives the body's field something to correct.
  ASSERT_LT(LeastOf(SpineOf(ball.Fur()), height), -0.015f);
  ball.Settings().verletSimulationSettings.collideWithSourceMesh = true;
  ball.RunFrames(3);
  EXPECT_GT(LeastOf(SpineOf(ball.Fur()), height), -0.005f);
}

TEST(FurCollision, BoundsThatNeedTooManyCellsGetNoField) {
  FurryBall ball("", "  - {name: Block, MeshRenderer: {mesh: box}}");
  SceneObject& block = ball.Named("Block");
  const MeshBaker baker(block, copyProgram("MeshBaker"));
  const VerletSimulationSettings settings;
  SDFColliderCommon field(block.Find<Renderer>(), baker, settings);
  // One field is used for all four widths, so a refusal is also tried after successes. At 0.01 the
  // box is a hundred times as long as it is wide, and at 0 it is flat.
  for (const auto& [width, built] : {std::pair(1.0f, true), {0.5f, true}, {0.01f, false}, {0.0f, false}}) {
    block.SetLocalScale({width, 1.0f, 1.0f});
    EXPECT_EQ(field.createSDF(block, nullptr, 0), built) << width;
  }
}

TEST(FurDetail, DistanceThinsAndWidensTheFurUntilItIsCulled) {
  FurryBall ball;
  const auto rootWidth = [&] {
    // The first two vertices are the two sides of the first strand's root, so their distance is
    // the width of its card.
    return Distance(VerticesOf(ball.Fur())[0].vertices, VerticesOf(ball.Fur())[1].vertices);
  };
  const float fullWidth = rootWidth();
  struct Case {
    float distance;
    const char* name;
    int skip;
    float scale;
  };
  // The distances include both ends of a level: 5 and 10 share the first, and 1000 is still drawn
  // while 1001 is not. Thinner fur gets wider cards, twice as wide for one strand in three and
  // four times for one in eight.
  for (const Case& at :
       {Case{5, "LOD 1", 1, 1}, {10, "LOD 1", 1, 1}, {15, "LOD 2", 3, 2}, {1000, "LOD 3", 8, 4}}) {
    ball.ViewFrom(at.distance);
    EXPECT_EQ(ball.Fur().activeLodName, at.name);
    // A card has 4 rows of 2 triangles, hence 8 for each strand that is left.
    EXPECT_EQ(std::ssize(DrawnTriangles(ball.Fur())), 8 * CSThread::numGroups(ball.Strands(), at.skip));
    EXPECT_NEAR(rootWidth() / fullWidth, at.scale, 0.01f);
  }
  ball.Settings().isOcclusionCullingEnabled = true;
  ball.RunFrames();
  EXPECT_EQ(std::ssize(DrawnTriangles(ball.Fur())), 8 * ball.Strands()) << "left to occlusion culling";
  ball.Settings().isOcclusionCullingEnabled = false;
  ball.RunFrames();

  ball.ViewFrom(1001.0f);
  EXPECT_EQ(ball.Fur().activeLodName, "Culled");
  EXPECT_FALSE(ball.Fur().renderersController.hairMeshMeshRenderer->Enabled());

  // Without detail levels, distance neither thins nor culls, so the fur comes back in full from
  // the same spot.
  ball.Settings().enableLod = false;
  ball.RunFrames(2);
  EXPECT_EQ(std::ssize(DrawnTriangles(ball.Fur())), 8 * ball.Strands());
  EXPECT_TRUE(ball.Fur().renderersController.hairMeshMeshRenderer->Enabled());
}

TEST(FurDetail, SortingDrawsWhatIsInViewFarthestFirst) {
  FurryBall ball;
  const size_t all = 8 * ball.Strands();
  ball.Settings().isAlphaSortingEnabled = ball.Settings().isFrustumCullingEnabled = true;
  SceneObject& camera = ball.Named("Camera");
  // Looking from a second side changes the order of depth, so an order left over from the first
  // view would fail.
  for (const Vec3& side : {kBack, kRight}) {
    camera.SetPose(kCentre + side * 3.0f, Facing(-side));
    ball.RunFrames(2);
    const std::vector<FurVertex> vertices = VerticesOf(ball.Fur());
    float last = kInfinity;
    std::set<std::array<int, 3>> seen;
    for (const Int3& t : DrawnTriangles(ball.Fur())) {
      const Vec3 centre = (vertices[t.x].vertices + vertices[t.y].vertices + vertices[t.z].vertices) / 3.0f;
      // Each triangle may be no farther away than the one before it; the slack covers rounding.
      ASSERT_LE(Distance(centre, camera.Position()), last + 1e-5f);
      last = Distance(centre, camera.Position());
      seen.insert({t.x, t.y, t.z});
    }
    // A set drops repeats, so a full count means that sorting lost no triangle and drew none
    // twice.
    EXPECT_EQ(seen.size(), all);
  }
  // While sorting is on, the ordinary mesh renderer is switched off, or the fur would be drawn a
  // second time without order.
  EXPECT_FALSE(ball.Fur().renderersController.hairMeshMeshRenderer->Enabled());

  // Turning by 20 degrees pushes about half the ball out of view, and frustum culling has to drop
  // that half with sorting on or off.
  camera.Turn(FromEuler(0.0f, 20.0f, 0.0f));
  for (bool sorted : {true, false}) {
    ball.Settings().isAlphaSortingEnabled = sorted;
    ball.RunFrames();
    EXPECT_NEAR(DrawnTriangles(ball.Fur()).size(), all / 2, all / 8);
  }
  ball.Settings().enableLod = false;
  ball.RunFrames();
  EXPECT_EQ(DrawnTriangles(ball.Fur()).size(), all) << "culling needs detail levels or sorting";
}

// The sorting network as first laid out, one dispatch a step, which the sorter must match key for key.
void SortStepByStep(std::vector<int>& keys, const std::vector<float>& depths) {
  // A key past the last triangle gets -2, below the -1 of an undrawn triangle, so padding goes to
  // the very end of the falling order.
  const auto depthOf = [&](int key) { return key < std::ssize(depths) ? depths[key] : kNotDrawn - 1.0f; };
  const int count = keys.size();
  // The count must be a power of two, or low ^ block could point past the end. With 4 keys, pairs
  // are sorted in opposite directions first, then compared at distances 2 and 1 into one falling
  // run.
  for (int dim = 2; dim <= count; dim *= 2) {
    for (int block = dim / 2; block > 0; block /= 2) {
      for (int low = 0; low < count; ++low) {
        const int high = low ^ block;
        // The loop meets each pair from both ends. From the upper end the rise is 0, so the pair
        // is swapped at most once.
        const float rise = high > low ? depthOf(keys[high]) - depthOf(keys[low]) : 0.0f;
        // The bit of `dim` gives the direction, and in the last round it is clear for every key,
        // so the whole list falls. Equal depths are left alone, which fixes the order of ties.
        if ((low & dim) == 0 ? rise > 0.0f : rise < 0.0f) std::swap(keys[low], keys[high]);
      }
    }
  }
}

// Ties, hidden triangles and keys that stand for no triangle, sorted twice, the second time from the order
// the first left.
TEST(FurDetail, SortingKeepsTheOrderOfTheWholeNetworkFromFrameToFrame) {
  TestApp app;
  struct Triangle {
    Int3 corners;
    float depth;
    int strand;
  };
  // A fixed seed gives the same depths on each run.
  std::mt19937 random(7);
  // Counts are padded to a power of two: 5 becomes 8, with three keys that stand for no triangle,
  // and 70000 becomes 131072.
  for (const int count : {1, 5, 1024, 3000, 16000, 70000}) {
    const int keysCount = CullAndSortController::nextPowerOf2(count);
    BitonicMergeSort sorter(copyProgram("BitonicSort"));
    const GpuBuffer keys(keysCount, sizeof(int));
    sorter.inizialize(keys);
    std::vector<int> expected(keysCount);
    // The reference has to start from the same order as the sorter, or ties would come out
    // differently.
    std::iota(expected.begin(), expected.end(), 0);
    for (int frame = 0; frame < 2; ++frame) {
      std::vector<Triangle> triangles(count);
      std::vector<float> depths(count);
      for (int i = 0; i < count; ++i) {
        // A few hundred distances, so that many are equal, and a fifth unseen.
        depths[i] = random() % 5 == 0 ? kNotDrawn : 1.0f + (random() % 400) / 64.0f;
        triangles[i].depth = depths[i];
      }
      const GpuBuffer values(triangles);
      sorter.sort(keys, values);
      SortStepByStep(expected, depths);
      // Compares keys and not depths, so a sorter that only ordered ties differently would fail.
      ASSERT_EQ(keys.Read<int>(), expected) << count << " triangles, frame " << frame;
      const auto depthOf = [&](int key) { return key < count ? depths[key] : kNotDrawn - 1.0f; };
      EXPECT_TRUE(std::ranges::is_sorted(expected, std::greater<>(), depthOf));
    }
  }
}

TEST(FurRenderer, RebuildsForANewIdAndLeavesNothingBehind) {
  FurryBall ball;
  FurCreatorExtensions::createNewId(ball.Fur());
  ball.RunFrames();
  // A new id made through createNewId() leaves the tool on the ball, whereas one made on the
  // container alone, below, removes it.
  EXPECT_TRUE(ball.Named("Ball").Find<FurCreator>());
  ball.Fur().furContainer->regenerateID();
  ball.RunFrames(2);
  EXPECT_FALSE(ball.Named("Ball").Find<FurCreator>());
  // Two renderer objects belong to one fur, so more would be leftovers of the earlier builds;
  // inactive ones are counted as well.
  EXPECT_EQ(Scenes::FindAll<FurMeshRenderer>(Search::AlsoInactive).size(), 2u);
  EXPECT_NEAR(Distance(SpineOf(ball.Fur())[0], kCentre), 0.5f, 0.02f);

  ball.Fur().furContainer = nullptr;
  ball.RunFrames(2);
  ball.Fur().SetEnabled(false);
  // With its container gone and the fur disabled, only the camera and the ball may remain.
  EXPECT_EQ(Scenes::ObjectCount(), 2);
}

// Tens of thousands of strands need more new buffers than one frame can fill.
TEST(FurRenderer, ALargeRebuildIsMadeOverFramesWhileTheOldFurStays) {
  FurryBall ball;
  ball.Tool().RemoveNow();
  // Copied before the layer's list is replaced, since each larger coat below is made from these
  // strands.
  const std::vector<HairStrand> placed = ball.Layer().layerHairStrands.items();
  FurRenderer& fur = ball.Fur();
  ball.Layer().layerHairStrands = Repeated(placed, 6000);
  fur.recreateAll();
  ball.RunFrames(3);
  const std::vector<FurVertex> before = VerticesOf(fur);

  ball.Layer().layerHairStrands = Repeated(placed, 8000);
  // Raising the event starts the rebuild over frames, unlike the direct recreateAll() call above.
  fur.furContainer->recreateAll.Raise();
  ball.RunFrames();
  ASSERT_TRUE(fur.isRebuilding());
  // The strands change again while the rebuild runs, and no further event is raised. The finished
  // fur must still have 9000 of them.
  ball.Layer().layerHairStrands = Repeated(placed, 9000);
  int frames = 1;
  // Its largest buffers are made on another thread, in as many frames as that takes.
  for (; fur.isRebuilding() && frames < 3000; ++frames) {
    // Until the rebuild is done, the fur keeps the old count of 60000 vertices and the old
    // positions, so no half-filled buffer is seen.
    ASSERT_EQ(fur.getVerticesCount(), 6000 * kRows * 2);
    ASSERT_TRUE(std::ranges::equal(VerticesOf(fur), before, [](const FurVertex& a, const FurVertex& b) {
      return a.vertices == b.vertices;
    })) << "the old fur stays as it was drawn";
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ball.RunFrames();
  }
  // Confirms that the work was really spread out, as a rebuild within a frame or two would leave
  // the loop above untested.
  EXPECT_GT(frames, 2);
  ASSERT_FALSE(fur.isRebuilding());
  ASSERT_EQ(fur.getVerticesCount(), 9000 * kRows * 2) << "the change during the rebuild is in it";

  // The same frames after an immediate rebuild give the same fur, with the same culling records.
  const auto settle = [&] {
    // Ends back at the near view and takes the same frames on each call, so both builds are
    // compared at the same point. The view from 15 thins the fur to one strand in three.
    ball.RunFrames(4);
    std::vector<Vec3> positions;
    for (const FurVertex& vertex : VerticesOf(fur)) positions.push_back(vertex.vertices);
    const std::vector<Int3> all = DrawnTriangles(fur);
    ball.ViewFrom(15.0f);
    const std::vector<Int3> thinned = DrawnTriangles(fur);
    ball.ViewFrom(3.0f);
    return std::tuple(positions, all, thinned);
  };
  const auto [madeAhead, allAhead, thinnedAhead] = settle();
  fur.recreateAll();
  ball.RunFrames();
  const auto [madeAtOnce, allAtOnce, thinnedAtOnce] = settle();
  ASSERT_EQ(madeAhead.size(), madeAtOnce.size());
  EXPECT_EQ(madeAhead, madeAtOnce);
  EXPECT_EQ(allAhead, allAtOnce);
  EXPECT_EQ(thinnedAhead, thinnedAtOnce);
  // One strand in three of 9000 is 3000, each with 8 triangles.
  EXPECT_EQ(std::ssize(thinnedAhead), 8 * CSThread::numGroups(9000, 3));
  EXPECT_THAT(ball.TakeErrors(), testing::IsEmpty());
}

// Each layer's part of the index buffer is written a slice at a time, across the end of a card and a layer.
TEST(FurRenderer, ALargeRebuildOfLayersWithCardsOfTwoSizesHasTheTrianglesOfOneAtOnce) {
  FurryBall ball;
  ball.Tool().RemoveNow();
  FurRenderer& fur = ball.Fur();
  const std::vector<HairStrand> placed = ball.Layer().layerHairStrands.items();
  ball.Layer().layerHairStrands = Repeated(placed, 7000);
  HairStrandLayer& taller = fur.furContainer->layerStrandsList.emplace_back(ball.Layer().Clone());
  // Seven rows of quads have 8 rows of points, so these cards have 16 vertices where the first
  // layer's have 10.
  taller.cardMeshProperties.cardSubdivisionsY = 7;
  taller.layerHairStrands = Repeated(placed, 1000);
  fur.furContainer->recreateAll.Raise();
  ball.RunFrames();
  ASSERT_TRUE(fur.isRebuilding());
  RunUntilRebuilt(ball);
  ASSERT_FALSE(fur.isRebuilding());
  // Taken as a copy, because the immediate rebuild below writes this array again.
  const std::vector<uint32_t> madeAhead = fur.furContainer->TriangleIndexArray;
  const std::vector<Int3> drawnAhead = DrawnTriangles(fur);
  fur.recreateAll();
  ball.RunFrames();
  EXPECT_EQ(madeAhead, fur.furContainer->TriangleIndexArray);
  EXPECT_EQ(drawnAhead, DrawnTriangles(fur));
  // 7000 strands of 10 vertices and 1000 of 16 make 86000.
  EXPECT_EQ(fur.getVerticesCount(), ball.Strands() * kRows * 2 + 1000 * 8 * 2);
}

// The workshop rebuilds on every brush stroke and layer change, for as long as it is played.
TEST(FurRenderer, RebuildingAgainAndAgainKeepsAsManyGraphicsObjectsAlive) {
  FurryBall ball;
  FurRenderer& fur = ball.Fur();
  // Enough strands that a rebuild is made over several frames, as a real coat's is.
  const std::vector<HairStrand> placed = ball.Layer().layerHairStrands.items();
  ball.Layer().layerHairStrands = Repeated(placed, 7000);
  // One round goes through both kinds of rebuild and a brush stroke, so objects dropped by any of
  // them would show in the census.
  const auto rebuild = [&] {
    fur.recreateAll();
    ball.RunFrames(2);
    fur.furContainer->recreateAll.Raise();
    ball.RunFrames();
    EXPECT_TRUE(fur.isRebuilding());
    ball.RunFrames(2);
    RunUntilRebuilt(ball);
    EXPECT_FALSE(fur.isRebuilding());
    ball.Paint(BrushKind::Length, FurryBall::kFront, 0.3f);
    ball.RunFrames(2);
  };
  const auto live = [] {
    const GpuCensus& now = GpuCensus::Live();
    return std::vector{now.buffers, now.buffer_bytes, now.textures, now.programs, now.framebuffers};
  };
  // The first round comes before the count, so that objects made once and then kept do not look
  // like growth.
  rebuild();
  const std::vector<int64_t> settled = live();
  ASSERT_GT(settled[0], 0);
  for (int round = 0; round < 5; ++round) rebuild();
  EXPECT_EQ(live(), settled) << "buffers, their bytes, textures, programs, framebuffers";
  EXPECT_THAT(ball.TakeErrors(), testing::IsEmpty());
}

TEST(FurRenderer, ACopyRebuildsWithItsOwnObjectsAlone) {
  FurryBall ball;
  FurRenderer& original = ball.Fur();
  // The copy is placed one unit higher, so fur drawn round the wrong body would show in the
  // distances below.
  FurRenderer& copy = *original.Owner().Copy(kCentre + kUp, kNoRotation)->Find<FurRenderer>();
  copy.StartRoutine(copy.recreateOnObjectDuplication());
  ball.RunFrames(3);
  // Two for the original and two for the copy, so neither took over or destroyed the other's.
  EXPECT_EQ(Scenes::FindAll<FurMeshRenderer>(Search::AlsoInactive).size(), 4u);
  EXPECT_NEAR(Distance(SpineOf(original)[0], kCentre), 0.5f, 0.02f);
  EXPECT_NEAR(Distance(SpineOf(copy)[0], kCentre + kUp), 0.5f, 0.02f);
}

TEST(FurRenderer, EachPipelineDrawsFurInTheBodysColour) {
  struct Case {
    std::string pipeline;
    const char* colour;
    bool hasMotionVectors;
  };
  for (const Case& with : {Case{"BuiltIn", "_MainColorB", true},
                           {"Universal", "_MainColor", false},
                           {"HighDefinition", "_BaseColor", true}}) {
    SCOPED_TRACE(with.pipeline);
    // A new app for each pipeline, with the setting supplied before the scene loads so that the
    // fur finds it.
    TestApp app;
    RegisterFurClasses();
    Assets::Supply("settings/build.yaml", "fur: {pipeline: " + with.pipeline + "}");
    app.LoadScene(R"(
children:
  - {tag: MainCamera, position: [0, 0.5, -3], Camera: {}}
  - MeshRenderer: {mesh: "animals/pipkin:Body", materials: [fur/ball]}
    FurRenderer: {furContainer: fur/pipkin}
)");
    app.RunFrames(2);
    const FurRenderer& fur = *Scenes::Find<FurRenderer>();
    // Stops here if the pipeline's material is missing, because the next line reads through it.
    ASSERT_TRUE(fur.material);
    EXPECT_EQ(fur.material->GetColor(with.colour), fur.CurrentRenderer->SharedMaterial()->GetColor("_Color"));
    EXPECT_TRUE(fur.renderersController.hairMeshMeshRenderer->InView());
    EXPECT_EQ(fur.motionVectorMaterial != nullptr, with.hasMotionVectors);
    EXPECT_EQ(fur.renderersController.motionVectorRendererObject != nullptr, with.hasMotionVectors);
  }
}

TEST(FurRenderer, ReportsAMissingCameraOrMaterial) {
  FurryBall ball;
  ball.Tool().setCardPreset("Nonsense", false);
  EXPECT_FALSE(ball.Fur().material);
  // Exactly one error, naming the material that was looked for. Taking the errors also clears
  // them, so the check further down sees the camera's alone.
  EXPECT_THAT(ball.TakeErrors(), ElementsAre(HasSubstr("BuiltInDefaultFurNonsense")));
  ball.Named("Camera").DestroyNow();
  ball.RunFrames();
  EXPECT_THAT(ball.TakeErrors(), ElementsAre(HasSubstr("Could not find a Main Camera")));
}

TEST(CurveHair, FollowsAScaledBodyAsTaperingRibbonsThatFaceTheCamera) {
  FurryBall ball("enabled: false");
  SceneObject& body = ball.Named("Ball");
  body.SetLocalScale(Vec3(2.0f));
  auto& hair = *body.Add<HairRenderer>(
      [](HairRenderer& renderer) { renderer.settings.verletSimulationSettings.enableMovement = false; });
  // At twice the size the ball's top is one unit above its centre, so the curve starts on the
  // skin.
  const std::vector<Vec3> curve{kCentre + kUp, kCentre + kUp * 1.2f, kCentre + Vec3(0.2f, 1.3f, 0.0f)};
  hair.hairContainer = Assets::Keep(HairContainer::createFromAlembicAndSkin(curve, 3, body));
  hair.hairContainer->strandsWidth = 0.0035f;
  ball.RunFrames();
  for (int i = 0; i < 3; ++i) EXPECT_LT(Distance(SpineOf(hair).at(i), curve[i]), 0.03f) << i;

  const Quat turn = FromEuler(0.0f, 0.0f, 90.0f);
  body.SetRotation(turn * body.Rotation());
  ball.RunFrames();
  // The tip has to turn about the ball's centre, so its offset from there is rotated and not its
  // position.
  EXPECT_LT(Distance(SpineOf(hair)[2], kCentre + turn * (curve[2] - kCentre)), 0.03f);
  const std::vector<FurVertex> ribbon = VerticesOf(hair);
  const Vec3 across = ribbon[1].vertices - ribbon[0].vertices;
  EXPECT_NEAR(Length(across), 0.0175f, 1e-5f);
  // A right angle between the ribbon's width and the line from the camera means that its flat side
  // is turned to the viewer.
  EXPECT_NEAR(Dot(across, ribbon[0].vertices - ball.Named("Camera").Position()), 0.0f, 1e-3f);
  // Vertices 4 and 5 belong to the third and last point, and they meet because the ribbon narrows
  // to nothing there.
  EXPECT_LT(Distance(ribbon[4].vertices, ribbon[5].vertices), 1e-5f);

  ball.Named("Camera").DestroyNow();
  body.Move(kUp);
  ball.RunFrames();
  // The body has moved, yet without a camera the vertices keep their last values exactly.
  EXPECT_EQ(VerticesOf(hair)[0].vertices, ribbon[0].vertices) << "no camera to face";

  // A ribbon needs at least two points, so with fewer, recreate() must leave the renderers unready
  // without failing.
  for (int points : {0, 1}) {
    hair.hairContainer->pointsPerStrand = points;
    hair.recreate();
    ball.RunFrames();
    EXPECT_FALSE(hair.renderersController.isReady());
  }
}

}  // namespace
}  // namespace pipkin::TuftwickGroomingTool
