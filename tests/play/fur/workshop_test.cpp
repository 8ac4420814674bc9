/*
 * Plays the fur workshop through its own buttons, sliders and strokes, as a player would, then
 * checks strand counts, groom values, meshes, log lines and graphics memory. The fixture opens the
 * scene and waits until the ball has grown its fur, so a test begins with a finished coat. Growing
 * takes many frames, and a test that starts it has to wait for it before counting. Later tests
 * cover the walking figure, its camera and what is left after the scene is closed.
 */
#include <gmock/gmock.h>

#include "fur/render/hair_renderer.h"
#include "fur/sim/sdf_collider.h"
#include "fur/support/furry_ball.h"
#include "platform/animation/animator.h"
#include "platform/device/screen.h"
#include "platform/gpu/gpu_census.h"
#include "platform/physics/capsule_mover.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "support/play_through.h"

namespace pipkin::TuftwickGroomingTool {
namespace {

// The fixture is itself the play-through, so tests call Tap, Wait and the rest directly.
class Workshop : public ::testing::Test, public PlayThrough {
 protected:
  Workshop() {
    Start("FurWorkshop");
    // The notice is awaited first: before growing begins, the tool is not placing anything, and
    // the wait for the fur could end too soon.
    WaitToSee("Growing fur");
    WaitForFur();
  }

  FurRenderer& Fur() const { return *Named("Ball").Find<FurRenderer>(); }
  FurCreator& Tool() const { return *Named("Ball").Find<FurCreator>(); }
  int Strands() const { return Fur().furContainer->getLayerStrandsCount(0); }

  void WaitForFur() {
    WaitUntil(
        "the fur", [&] { return !Tool().isPlacing(); }, 600.0f);
  }
  void Slide(std::string_view slider, float share) {
    // The handle's travel leaves out 7 percent at either end, so a share of 0.25 is tapped at 0.07
    // + 0.86 * 0.25 = 0.285 of the width.
    Tap(PointOn(slider, {Lerp(0.07f, 0.93f, share), 0.5f}));
  }
  // From the ball's middle, in metres across the view.
  Vec2 OnBall(float right, float up) {
    // The point is moved 0.4 along negative z from the ball's middle, so that it is projected from
    // the near side and not from the centre.
    return Vec2(Camera::Main()->WorldToScreen(Named("Ball").Position() + Vec3(right, up, -0.4f)));
  }
  int CountGrooms(const std::function<bool(const StrandGroom&)>& test) const {
    // Only the active layer is counted, so the result depends on which layer is selected.
    return std::ranges::count_if(Tool().getActiveLayer().strandsGroomOneToOne.items(), test);
  }
  std::vector<int> Logged(std::string_view start) const {
    std::vector<int> numbers;
    for (const std::string& line : LogLines()) {
      // The number has to follow the prefix directly. Reading stops at the first character that is
      // not a digit, so any words after it do no harm.
      if (line.starts_with(start)) numbers.push_back(std::stoi(line.substr(start.size())));
    }
    return numbers;
  }
};

TEST_F(Workshop, GroomsAndClumpsTheBall) {
  const int strands = Strands();
  // A strand is a strip of five pairs of points: 10 vertices, with 4 * 2 = 8 triangles between
  // them.
  EXPECT_TRUE(Sees(fmt::format("{} vertices, {} triangles", strands * 10, strands * 8)));
  const auto combed = [&] {
    // 0.49 is the flow of a hair that no comb has touched, so any other value counts as combed.
    return CountGrooms([](auto& groom) { return groom.flowDirectionRoot != Vec2(0.49f); });
  };
  const auto dyed = [&] { return CountGrooms([](auto& groom) { return groom.overrideColor.a < 1.0f; }); };
  // No tool has been tapped yet, so this stroke uses the brush that the workshop opens with, which
  // lengthens.
  Drag(OnBall(-0.2f, 0.3f), OnBall(0.2f, 0.3f));
  Slide("Size", 0.4f);
  const auto lengthened = [&] { return CountGrooms([](auto& groom) { return groom.scale.y > 0.5f; }); };
  const int stroked = lengthened();
  EXPECT_GT(stroked, 10);
  Tap("Smooth");
  Drag(OnBall(-0.1f, 0.25f), OnBall(0.1f, 0.25f));
  Wait(0.1f);
  EXPECT_GT(lengthened(), stroked) << "the length spreads to its neighbours";
  Tap("Comb");
  Tap("Mirror");
  Drag(OnBall(-0.15f, 0.0f), OnBall(-0.2f, -0.3f));
  Tap("Colour");
  // Pressed and moved by hand instead of dragged, so that the picture is taken in the middle of
  // the stroke.
  Press(OnBall(-0.3f, 0.2f));
  MoveTo(OnBall(-0.2f, 0.0f), 0.3f);
  Screenshot("fur/workshop_brush");
  Lift();
  Wait(0.1f);
  // The stroke must colour a patch, more than a few hairs but under a fifth of the ball.
  EXPECT_THAT(dyed(), ::testing::AllOf(::testing::Gt(10), ::testing::Lt(strands / 5)));
  Tap("Undo");
  // One undo takes back everything from the press to the lift.
  EXPECT_EQ(dyed(), 0);
  Slide("Amount", 0.2f);
  Tap("Flood");
  Wait(0.1f);
  EXPECT_EQ(dyed(), strands);

  const int combedBefore = combed();
  EXPECT_GT(combedBefore, 10);
  Tap("LayerTab");
  Tap("AddClump");
  // Tapped again without waiting, so the second clump is asked for while the first may still be
  // growing. Both have to be finished.
  Tap("AddClump");
  WaitForFur();
  Screenshot("fur/workshop_clumps");
  const std::vector<int> guides = Logged("Add clump guides Complete: ");
  // An assertion and not an expectation, because the next line reads both entries.
  ASSERT_EQ(guides.size(), 2u);
  EXPECT_GT(guides[0], guides[1]);
  EXPECT_THAT(Logged("Completed calculating strands/cards. Final count: "),
              ::testing::ElementsAre(strands, strands));
  // The strands grow anew for the clumps, and the combing done before has to come through that
  // unharmed.
  EXPECT_EQ(combed(), combedBefore);
  Tap("RemoveClump");
  Wait(0.1f);
  WaitForFur();
  EXPECT_TRUE(Sees("clumps: 1"));
}

TEST_F(Workshop, ErasesCopiesMasksAndPlants) {
  const int all = Strands();
  Tap("Erase");
  Tap(OnBall(0.0f, 0.0f));
  Tap("LayerTab");
  // Erasing only marks the strands. They still count as strands until Tidy takes them out.
  const int patch = CountGrooms([](auto& groom) { return groom.isErased > 0.0f; });
  EXPECT_GT(patch, 0);
  // The layer is hidden while it is tidied and shown again afterwards, and the strands must be
  // gone all the same.
  Tap("Hide");
  Tap("Tidy");
  Wait(1.3f);
  Tap("Hide");
  EXPECT_EQ(Strands(), all - patch);

  Tap("Duplicate");
  EXPECT_TRUE(Sees("Layer Duplicated. You may need to groom to see the new Layer!"));
  Wait(0.6f);
  // Two equal layers with ten vertices to a strand make 20 for each strand of one layer.
  EXPECT_EQ(Fur().getVerticesCount(), 20 * (all - patch));
  // The first tap deletes the copy. The second finds only one layer and has to leave it.
  for (int i = 0; i < 2; ++i) {
    Tap("Delete");
    Wait(0.1f);
    EXPECT_TRUE(Sees("Layer 1 of 1"));
  }

  Tap("Mask");
  Tap("Grow");
  WaitForFur();
  Screenshot("fur/workshop_mask");
  // The mask lets about half of the ball grow. Where strands land varies with it, so a tenth of
  // the full count is allowed either way.
  EXPECT_NEAR(Strands(), all / 2, all / 10);
  const int vertices = Fur().getVerticesCount();
  Tap("BrushTab");
  Tap("Plant");
  Tap(OnBall(0.1f, 0.1f));
  // One tap plants exactly one strand, which is ten vertices.
  EXPECT_EQ(Fur().getVerticesCount(), vertices + 10);
}

TEST_F(Workshop, StandsUpToEndlessTapping) {
  Tap("LayerTab");
  // Far more taps than there is room for, and without waiting for growth. The counts stop at four
  // layers and three clumps, and the last layer must still have grown hair.
  for (int i = 0; i < 12; ++i) Tap("AddLayer");
  EXPECT_TRUE(Sees("There is no room for another layer."));
  for (int i = 0; i < 12; ++i) Tap("AddClump");
  WaitForFur();
  EXPECT_TRUE(Sees("Layer 4 of 4, clumps: 3"));
  EXPECT_GT(Fur().furContainer->getLayerStrandsCount(3), 0);
}

TEST_F(Workshop, BlowsPokesThinsAndExports) {
  Fur().movesUndrawn = true;
  Tap("WindBrush");
  Slide("Amount", 0.0f);
  Drag(OnBall(-0.2f, 0.2f), OnBall(-0.2f, -0.2f));
  Tap("ViewTab");
  Slide("Wind", 0.7f);
  Wait(1.0f);
  Screenshot("fur/workshop_wind");
  Tap("BrushTab");
  Tap("Length");
  Tap("ViewTab");
  Slide("Wind", 0.0f);
  Drag(PointOn("Push", {0.07f, 0.5f}), PointOn("Push", {0.95f, 0.5f}));
  Screenshot("fur/workshop_push");
  EXPECT_FALSE(Named("SpareBlock").Find<SDFCollider>());

  // A map goes through its keys in rising order, so the ball moves steadily away and passes one
  // level of detail after another.
  for (const auto& [share, level] :
       std::map<float, const char*>{{0.25f, "LOD 1"}, {0.5f, "LOD 2"}, {0.75f, "LOD 3"}, {1.0f, "Culled"}}) {
    Slide("Distance", share);
    Wait(0.1f);
    EXPECT_TRUE(Sees(level));
  }
  Slide("Distance", 0.75f);
  Tap("Levels");
  // At this distance the fur was thinned to LOD 3. After the tap the full eight triangles of each
  // strand are drawn again.
  EXPECT_EQ(std::ssize(DrawnTriangles(Fur())), 8 * Strands());
  // Brought near again before exporting, so that the copy is compared at the closest distance.
  Slide("Distance", 0.0f);

  const int vertices = Fur().getVerticesCount();
  Tap("Export");
  Screenshot("fur/workshop_export");
  const auto& copy = *Named("BallFur").Find<MeshRenderer>();
  EXPECT_EQ(copy.mesh->VertexCount(), vertices);
  // The copy has to lie over the ball in the world, not merely have as many vertices.
  EXPECT_LT(Distance(copy.WorldBounds().Centre(), Named("Ball").Position()), 0.05f);
}

TEST_F(Workshop, SortsBlendedCards) {
  const int strandVertices = Fur().getVerticesCount();
  Tap("LayerTab");
  Tap("Cards");
  Tap("AddLayer");
  Slide("Spacing", 1.0f);
  WaitForFur();
  Screenshot("fur/workshop_cards");
  // The new layer is made of cards with eight vertices each, added to the ten-vertex strands of
  // the first.
  EXPECT_EQ(Fur().getVerticesCount(), strandVertices + 8 * Fur().furContainer->getLayerStrandsCount(1));
  // Sorting for blending may change the order of the triangles but must not lose or repeat any, so
  // the count has to match.
  EXPECT_EQ(std::ssize(DrawnTriangles(Fur())), Fur().getTrianglesCount());
  Tap("FigureTab");
  Wait(0.5f);
  // The ball is out of use on the figure's page, so none of its fur is drawn.
  EXPECT_TRUE(DrawnTriangles(Fur()).empty());
}

TEST_F(Workshop, DrivesTheFigureWithItsHair) {
  Tap("FigureTab");
  Wait(1.0f);
  Screenshot("fur/workshop_figure");
  SceneObject& figure = Named("Figure");
  const Animator& animator = *figure.Find<Animator>();
  const auto speed = [&] { return Length(Flat(figure.Find<CapsuleMover>()->Velocity())); };
  const HairRenderer& hair = *figure.FindInChildren<HairRenderer>();
  EXPECT_EQ(hair.renderersController.hairMesh->VertexCount(), 2000);
  EXPECT_EQ(hair.renderersController.hairMesh->TriangleCount(), 1900);

  const float ground = figure.Position().y;
  float top = ground;
  KeyDown(Key::Space);
  // The highest point is updated within the condition, so the run ends on the first frame that
  // lies below it, just past the peak.
  RunUntil([&] { return (top = std::max(top, figure.Position().y)) > figure.Position().y; }, 1.0f);
  KeyUp(Key::Space);
  EXPECT_NEAR(top - ground, 1.2f, 0.1f);
  Wait(1.0f);

  // Both keys are held at once, and the figure still has to walk towards negative x, at walking
  // speed.
  KeyDown(Key::A);
  KeyDown(Key::D);
  WaitUntil("the ledge", [&] { return !animator.Switch("Grounded"); });
  EXPECT_NEAR(speed(), 2.0f, 0.2f);
  EXPECT_LT(figure.Position().x, -9.0f);
  Wait(0.12f);
  // The fall is announced late, between 0.12 and 0.22 seconds after the ground is lost, so a small
  // step down does not set off the falling pose.
  EXPECT_FALSE(animator.Switch("FreeFall"));
  EXPECT_TRUE(RunUntil([&] { return animator.Switch("FreeFall"); }, 0.1f));
  KeyDown(Key::LeftShift);
  Wait(0.8f);
  EXPECT_NEAR(speed(), 5.335f, 0.01f);
  Screenshot("fur/workshop_running");
  // The first root has to keep up with the head even at a run.
  EXPECT_LT(Distance(SpineOf(hair)[0], figure.Descendant("Hat")->Position()), 0.2f);
  for (Key key : {Key::A, Key::D, Key::LeftShift}) KeyUp(key);

  Tap("ExportFigure");
  const Mesh& coat = *Named("BodyFur").Find<SkinnedRenderer>()->mesh;
  // The exported coat bends with the body, so it needs bone weights for every vertex.
  EXPECT_EQ(std::ssize(coat.Data().weights), coat.VertexCount());
}

// The figure starts on a terrace whose top is a unit above the meadow: walked off it and back against its
// side, along it and looked at from all round, it is never hidden by the terrace or anything else, and the
// camera rises over what is in the way rather than rush in close, but not over the unseen edge of the garden.
TEST_F(Workshop, KeepsTheFigureInSightOffAndAgainstTheLedge) {
  Tap("FigureTab");
  Wait(1.0f);
  SceneObject& figure = Named("Figure");
  // From the feet to the middle of the body. The camera is judged by its view of that point.
  const Vec3 middle = figure.Find<CapsuleMover>()->centre;
  const Rect panel = *Ui::VisibleRect(Named("Panel"));
  int frames = 0;
  std::vector<std::string> faults;  // Frame by frame.
  const auto look = [&] {
    ++frames;
    const Vec3 eye = Camera::Main()->Owner().Position();
    const Vec3 seen = figure.Position() + middle;
    const QueryFilter solid{.triggers = Triggers::Ignore};
    std::string fault;
    // The checks go from worst to mildest, and a frame notes only the first that applies.
    if (!Physics::InSphere(eye, 0.1f, solid).empty()) {
      fault = "the camera is inside " + Physics::InSphere(eye, 0.1f, solid)[0]->Owner().name;
    } else if (const auto hit = Physics::CastRay({eye, seen - eye}, Distance(eye, seen), solid)) {
      fault = "the figure is behind " + hit->HitObject().name;
    } else if (Distance(eye, seen) < 0.6f * Length(Vec3(0.0f, 0.8f, -5.8f) - middle)) {
      fault = "the camera comes up close";
    } else if (const Vec3 shown = Camera::Main()->WorldToScreen(seen);
               shown.z <= 0.0f || shown.x < 0.0f || shown.x > Screen::Size().x || shown.y < panel.Max().y ||
               shown.y > Screen::Size().y) {
      fault = "the figure is out of view or behind the panel";
    }
    if (!fault.empty()) faults.push_back(fmt::format("{} at frame {}", fault, frames));
    // Returning false keeps RunUntil going for its full time, so that each frame is looked at.
    return false;
  };
  // With no keys given, this simply watches for the given time.
  const auto walk = [&](std::initializer_list<Key> keys, float seconds) {
    for (Key key : keys) KeyDown(key);
    RunUntil(look, seconds);
    for (Key key : keys) KeyUp(key);
  };
  walk({Key::W}, 2.0f);
  EXPECT_LT(figure.Position().y, 0.1f) << "it is down on the meadow";
  // Walking back puts the figure against the terrace's side, with the terrace between it and the
  // camera's usual place.
  walk({Key::S}, 2.5f);
  Screenshot("fur/workshop_at_the_ledge");
  const Vec3 facing = ToEuler(Camera::Main()->Owner().Rotation());
  EXPECT_GT(facing.x, 60.0f) << "it looks down over the ledge";
  EXPECT_NEAR(TurnBetween(0.0f, facing.y), 0.0f, 0.5f) << "and keeps its heading, which the keys go by";
  walk({Key::D}, 1.5f);
  walk({Key::A, Key::LeftShift}, 1.0f);
  // Half a turn each.
  const Vec2 left = ScreenPoint({0.05f, 0.75f});
  const Vec2 right = ScreenPoint({0.95f, 0.75f});
  Drag(left, right, 1.0f);
  // Frames are looked at only within walk, so a second of standing still after the drag lets the
  // camera be judged from its new side.
  walk({}, 1.0f);
  Drag(right, left, 1.0f);
  walk({}, 1.0f);
  EXPECT_THAT(faults, ::testing::IsEmpty()) << "of " << frames << " frames";

  walk({Key::W, Key::LeftShift}, 4.0f);
  EXPECT_NEAR(figure.Position().z, 20.0f, 0.3f) << "it has run up to the edge of the garden";
  EXPECT_LT(Distance(Camera::Main()->Owner().LocalPosition(), Vec3(0.0f, 0.8f, -5.8f)), 0.01f)
      << "out in the open it is back where it follows from";
  // The garden's edge is unseen, and the camera looks across it.
  Drag(left, right, 1.0f);
  walk({}, 1.0f);
  EXPECT_THAT(faults, ::testing::IsEmpty());
}

TEST_F(Workshop, LeavesNothingBehindAndKeepsTheGroom) {
  const size_t furObjects = Scenes::FindAll<FurMeshRenderer>(Search::AlsoInactive).size();
  Tap("Erase");
  Tap("Flood");
  Tap("Back");
  WaitForScene("MainScene");
  Wait(1.0f);
  // The home scene has two of these itself, so a higher number would mean that the workshop had
  // left some behind.
  EXPECT_EQ(Scenes::FindAll<FurMeshRenderer>(Search::AlsoInactive).size(), 2u);
  Tap("Menu");
  Wait(1.0f);
  Tap("FurWorkshop");
  WaitForScene("FurWorkshop");
  Wait(0.5f);
  // Inactive objects are counted too, so hidden leftovers would show as well.
  EXPECT_EQ(Scenes::FindAll<FurMeshRenderer>(Search::AlsoInactive).size(), furObjects);
  // The flood marked every strand as erased, and the marks must still be there after leaving and
  // returning.
  EXPECT_EQ(CountGrooms([](auto& groom) { return groom.isErased > 0.0f; }), Strands());
}

// The groom lasts for the run, and with it the graphics buffers of its layers and clumps: once they are
// deleted, a visit leaves behind what the first one did. (That one also loads the pictures and kernels of the
// menu and the layer page, which every asset keeps for the run.)
TEST_F(Workshop, GivesBackWhatDeletedLayersAndClumpsHeld) {
  const auto visitHome = [&] {
    Tap("Back");
    WaitForScene("MainScene");
    Wait(1.0f);
    const GpuCensus& now = GpuCensus::Live();
    // Taken in the home scene, when the workshop has been closed and only what it left behind can
    // add to the figures.
    const std::vector census{now.buffers, now.buffer_bytes, now.textures, now.programs, now.framebuffers};
    Tap("Menu");
    Wait(1.0f);
    Tap("FurWorkshop");
    WaitForScene("FurWorkshop");
    // The ball has to be grown again before returning, as the caller goes on to add layers to it.
    WaitForFur();
    return census;
  };
  const auto growAndDelete = [&] {
    Tap("LayerTab");
    Tap("AddLayer");
    WaitForFur();
    Tap("AddClump");
    WaitForFur();
    Tap("Duplicate");
    Wait(0.6f);
    WaitForFur();
    // There are three layers by now, so two rounds delete the added ones. The third clears the
    // clumps of the last layer, which cannot be deleted.
    for (int i = 0; i < 3; ++i) {
      Tap("RemoveClump");
      Tap("Delete");
      Wait(0.1f);
    }
    WaitForFur();
    EXPECT_TRUE(Sees("Layer 1 of 1, clumps: 0"));
  };
  growAndDelete();
  // This visit's figures are dropped on purpose: only from the second on are the lasting pictures
  // and kernels already counted.
  visitHome();
  const std::vector<int64_t> first = visitHome();
  // Repeated, because something kept from each round would raise the figures again.
  for (int round = 0; round < 2; ++round) {
    growAndDelete();
    EXPECT_EQ(visitHome(), first) << "buffers, their bytes, textures, programs, framebuffers";
  }
}

}  // namespace
}  // namespace pipkin::TuftwickGroomingTool
