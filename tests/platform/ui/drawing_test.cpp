/*
 * Checks what the interface really paints, by reading pixels back, counting draw calls and loading
 * spoilt fonts. The first test puts fills, nested fades, sibling order and the overlay into one
 * picture and samples it at telling places. The others look at batching and at how a font that
 * cannot be read is reported.
 */
#include <gmock/gmock.h>

#include "platform/assets/assets.h"
#include "platform/render/rendering.h"
#include "platform/ui/font.h"
#include "platform/ui/interface.h"
#include "platform/ui/overlay.h"
#include "support/test_app.h"

namespace pipkin {
namespace {

// Overlay rectangles count down from the top, whereas captured pixels count up from the bottom.
// That is why this band is sampled at a height of 790.
class Banner : public Component {
  void OnOverlay() override { Overlay::Picture({0, 0, 480, 50}, nullptr, kBlack); }
};

TEST(CanvasDrawing, FillsFadesAndOrderShowInThePicture) {
  TestApp app;
  app.LoadScene(R"(children:
  - name: Canvas
    Canvas: {}
    UiImage: {}
    children:
      - {UiRect: {size: 200}, UiImage: {picture: ui/white, color: "#ff0000", fill_mode: Clockwise, fill: 0.3}}
      - {UiRect: {at: 50, size: 20}, UiImage: {color: "#00ff00"}}
      - {name: Bar, UiRect: {anchor: bottom_edge}, UiImage: {color: black, fill: 0.5}}
      - {UiRect: {anchor: left}, UiGroup: {alpha: 0.5}, children: [{UiGroup: {alpha: 0.4}, UiImage: {color: black}}]}
)");
  app.Named("Canvas").Add<Banner>();
  app.RunFrames(2);
  // Changed after frames were already painted, so the old bar must not be reused. The edge moves
  // from 240 to 480 * 0.75 = 360, between the samples at 350 and 370.
  app.Named("Bar").Find<UiImage>()->fill = 0.75f;
  app.RunFrames();

  const Image frame = Rendering::CaptureFrame();
  const struct {
    const char* what;
    Int2 at;
    Pixel expected;
  } cases[] = {
      {"within the turn", {320, 390}, {255, 0, 0}},   {"beyond the turn", {300, 340}, {255, 255, 255}},
      {"a later sibling", {290, 450}, {0, 255, 0}},   {"within the bar", {350, 10}, {0, 0, 0}},
      {"beyond the bar", {370, 10}, {255, 255, 255}}, {"nested groups", {10, 400}, {204, 204, 204}},
      {"the overlay", {10, 790}, {0, 0, 0}}};
  for (const auto& c : cases) EXPECT_EQ(frame.At(c.at.x, c.at.y), c.expected) << c.what;
}

TEST(CanvasDrawing, LikeElementsShareDrawCalls) {
  TestApp app;
  app.LoadScene(R"(children:
  - Canvas: {}
    UiLayout: {columns: 2, spacing: 10}
    children: [{template: ui/counter, copies: [{}, {}, {}, {}, {}, {}]}]
)");
  app.RunFrames();
  EXPECT_EQ(Ui::VisibleTexts().size(), 6u);
  // Six counters, each with its own text, must be gathered into three calls in all.
  EXPECT_EQ(Interface::Current().Paint().DrawCalls(), 3);
}

TEST(CanvasDrawing, ADamagedFontIsNamedAndLeavesItsLettersEmpty) {
  TestApp app;
  const std::string good = Assets::ReadFile("fonts/Bold.ttf");
  const auto flipped = [&](size_t at) { return std::string(good).replace(at, 1, 1, ~good[at]); };
  // A TrueType table record has a four-byte tag and a four-byte checksum before its offset.
  // Flipping the offset's first byte, the highest, points the letter table far outside the file.
  const size_t letter_table_offset = good.find("cmap") + 8;
  for (const std::string& bytes : {std::string(), good.substr(0, 40), good.substr(0, good.size() / 2),
                                   flipped(letter_table_offset), flipped(good.size() / 2)}) {
    Assets::Supply("fonts/Bad.ttf", bytes);
    EXPECT_EQ(Font("fonts/Bad.ttf").Find('A').advance, 0.0f);
    // Taking the errors also empties them, so each kind of damage has to produce exactly one of
    // its own.
    EXPECT_THAT(app.TakeErrors(), testing::ElementsAre(testing::HasSubstr("fonts/Bad.ttf")));
  }
}

}  // namespace
}  // namespace pipkin
