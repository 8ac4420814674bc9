/*
 * Checks where canvas elements land on the screen, which of them a point hits, which texts count
 * as seen and how text fits its box. Most tests load a small scene, ask Ui for rectangles or hits,
 * then change the scene and ask again, often without running a frame, so the answers must follow
 * changes at once. Screen pixels count from the bottom left of a view 480 wide and 800 high.
 */
#include "platform/ui/canvas.h"

#include <gmock/gmock.h>

#include "platform/render/camera.h"
#include "platform/ui/graphics.h"
#include "support/test_app.h"

namespace pipkin {
namespace {

using testing::ElementsAre;

// An element that cannot be seen counts as an empty rectangle at the origin. The distances of the
// two opposite corners are added, so position and size are checked together, to a twentieth of a
// pixel.
void ExpectAt(const SceneObject& element, const Rect& expected) {
  const Rect found = Ui::VisibleRect(element).value_or(Rect{});
  EXPECT_LT(Distance(found.Min(), expected.Min()) + Distance(found.Max(), expected.Max()), 0.05f)
      << fmt::format("{} is at {} {} {} {}", element.name, found.x, found.y, found.width, found.height);
}

TEST(Canvas, RectanglesFollowTheirAnchorsOnAScaledCanvas) {
  TestApp app;
  app.LoadScene(R"(children:
  - Canvas: {size: [240, 300]}
    children:
      - {name: Corner, UiRect: {anchor: top_left, at: [40, -40], size: 64}}
      - name: Bar
        UiRect: {anchor: bottom_edge, pivot: bottom, size: 50, margin: [10, 0]}
        children: [{name: Cover, children: [{name: End, scale: 2, UiRect: {anchor: right, pivot: right, size: 10}}]}]
)");
  // The width sets the scale, 480 / 240 = 2. The middle lies 80 pixels in from the left and from
  // the top, at (80, 720), and half the size is 64, hence 16 and 656.
  ExpectAt(app.Named("Corner"), {16, 656, 128, 128});
  ExpectAt(app.Named("Bar"), {20, 0, 440, 100});
  ExpectAt(app.Named("Cover"), {20, 0, 440, 100});
  // Ten units doubled by its own scale and again by the canvas make 40 pixels. Its right side is
  // held at the bar's, 20 + 440 = 460, so it begins at 420.
  ExpectAt(app.Named("End"), {420, 30, 40, 40});

  SceneObject& corner = app.Named("Corner");
  EXPECT_EQ(corner.Position(), Vec3(80, 720, 0));
  corner.SetPosition({100, 100, 0});
  ExpectAt(corner, {36, 36, 128, 128});
  // Back in canvas units from the top left corner: 100 / 2 = 50 across, and 50 up from the bottom
  // is 350 below the top at 400.
  EXPECT_EQ(corner.Find<UiRect>()->at, Vec2(50, -350));
}

TEST(Canvas, ALayoutClosesUpOverInactiveChildren) {
  TestApp app;
  app.LoadScene(R"(children:
  - Canvas: {}
    children:
      - name: Grid
        UiRect: {anchor: top_left, pivot: top_left}
        UiLayout: {columns: 2, cell: 50, spacing: 10, padding: 5, fit: true}
        children: [{name: A, UiRect: {}}, {name: B, UiRect: {}}, {name: C, UiRect: {}}]
)");
  // Two cells of 50, a gap of 10 and padding of 5 on both sides make 120 each way.
  ExpectAt(app.Named("Grid"), {0, 680, 120, 120});
  ExpectAt(app.Named("C"), {5, 685, 50, 50});
  app.Named("A").SetActive(false);
  // C moves up from third to second place, the right column of the top row: 5 + 50 + 10 = 65. With
  // one row left, the grid is 60 high.
  ExpectAt(app.Named("C"), {65, 745, 50, 50});
  ExpectAt(app.Named("Grid"), {0, 740, 120, 60});
}

TEST(Canvas, WorldPositionsProjectOntoTheirElements) {
  TestApp app;
  app.LoadScene(R"(children:
  - {name: Eye, tag: MainCamera, position: [0, 2, -5], rotation: [20, 5, 0], Camera: {}}
  - Canvas: {mode: BeforeCamera, distance: 3}
    children: [{name: Slot, UiRect: {anchor: bottom_left, at: 60}, UiImage: {}}]
  - Canvas: {mode: InWorld, size: 200}
    scale: 0.01
    rotation: [0, 30, 0]
    children: [{name: Sign, UiRect: {at: 40, size: 20}, UiImage: {}}]
)");
  // The camera moves after loading, so the canvas fixed before it has to follow during the frame.
  app.Named("Eye").Move({0.3f, 0, 0});
  app.RunFrames();
  for (const char* name : {"Slot", "Sign"}) {
    SceneObject& element = app.Named(name);
    // Goes there and back: an element's world position is projected to the screen, and a hit test
    // at that pixel has to find the same element.
    EXPECT_THAT(Ui::ElementsAt(Vec2(Camera::Main()->WorldToScreen(element.Position()))),
                ElementsAre(&element));
  }
  app.Named("Eye").Turn(FromEuler(0, 180, 0));
  // The sign is now behind the camera, where a projection could still give a rectangle, so none
  // may be returned.
  EXPECT_FALSE(Ui::VisibleRect(app.Named("Sign")));
}

TEST(Canvas, FadedElementsAreUnseenButStillHit) {
  TestApp app;
  app.LoadScene(R"(children:
  - {name: Front, Canvas: {order: 1}, UiImage: {color: clear}}
  - Canvas: {}
    children:
      - {UiText: {text: seen}}
      - {UiGroup: {alpha: 0}, children: [{name: Faded, UiImage: {}, children: [{UiText: {text: unseen}}]}]}
      - {UiGroup: {takes_hits: false}, children: [{UiImage: {}}]}
      - {UiImage: {enabled: false}}
)");
  // A clear colour and a group alpha of 0 do not stop hits, while a group that takes none and a
  // disabled image do. Front is first because its canvas has the higher order.
  EXPECT_THAT(Ui::ElementsAt({9, 9}), ElementsAre(&app.Named("Front"), &app.Named("Faded")));
  EXPECT_THAT(Ui::VisibleTexts(), ElementsAre(testing::Field(&Ui::ShownText::text, "seen")));
}

TEST(Canvas, TextWrapsAndShrinksIntoItsRectangle) {
  TestApp app;
  app.LoadScene(
      "children: [{Canvas: {}, children: [{name: Text, UiRect: {size: [100, 70]}, UiText: {size: 20}}]}]");
  UiText& label = *app.Named("Text").Find<UiText>();
  const auto extent = [&](std::string text) {
    label.text = std::move(text);
    return label.Extent();
  };
  // A line is 20 high and a further one adds 24, so two lines make 44 and three make 68, which
  // still fits the 70 of the box without shrinking.
  EXPECT_FLOAT_EQ(extent("wobbly red jelly").y, 44.0f);
  EXPECT_FLOAT_EQ(extent("a\nb\nc").y, 68.0f);
  // A single word cannot wrap, so it shrinks until it fits the width and ends up lower than a full
  // line.
  EXPECT_LT(extent("Unbreakableword").y, 20.0f);
  const Vec2 story = extent("far too many words for so small a box as this one is");
  EXPECT_TRUE(story.x <= 100.0f && story.y <= 70.0f);
  EXPECT_EQ(extent("é"), extent("e"));
  // These are the first two bytes of a three-byte UTF-8 character. The broken piece measures as
  // one question mark.
  EXPECT_EQ(extent("\xe2\x82"), extent("?"));
}

}  // namespace
}  // namespace pipkin
