/*
 * Feeds raw events into Input and Controller and checks what a script would read in the frames
 * that follow. Events given to Input::Post wait for the next frame, so several can fall into one,
 * while the PlayThrough calls are checked straight after they return. Pressed, Released, motion
 * and wheel last one frame; Held and the pointer position carry on.
 */
#include "platform/input/input.h"

#include "support/play_through.h"

namespace pipkin {
namespace {

using Step = FingerEvent::Step;
constexpr Vec2 kHere{100, 200};
constexpr Vec2 kThere{300, 500};

// What the left button reports in each of the next frames.
std::string LeftButtonStory(TestApp& app, int frames) {
  std::string story;
  while (frames--) {
    app.RunFrames();
    // One bracket a frame: v for pressed, _ for held, ^ for released, then the pointer's x. A tap
    // within one frame reads [v^ 100], pressed and released but not held.
    story += fmt::format("[{}{}{} {}]", Input::Pressed(MouseButton::Left) ? "v" : "",
                         Input::Held(MouseButton::Left) ? "_" : "",
                         Input::Released(MouseButton::Left) ? "^" : "", Input::PointerPosition().x);
  }
  return story;
}

// What can't be shown truthfully in one frame is put off to the next. A drag from 100 to 300 must
// not seem to press at 300, so its move and release wait, and a second finger's tap waits for the
// first to be over. The cases share one app, so each has to leave the button up.
TEST(Input, GesturesFasterThanAFrameAreStillSeenWhole) {
  const struct {
    std::vector<FingerEvent> events;
    const char* story;
  } cases[] = {
      {{{Step::Down, kHere}, {Step::Up, kHere}}, "[v^ 100][ 100]"},
      {{{Step::Down, kHere}, {Step::Move, kThere}, {Step::Up, kThere}}, "[v_ 100][^ 300]"},
      {{{Step::Down, kHere}, {Step::Up, kHere}, {Step::Move, kThere}}, "[v^ 100][ 300]"},
      {{{Step::Down, kHere, 7}, {Step::Up, kHere, 7}, {Step::Down, kThere, 8}, {Step::Up, kThere, 8}},
       "[v^ 100][v^ 300]"},
  };
  TestApp app;
  for (const auto& [events, story] : cases) {
    for (const FingerEvent& event : events) Input::Post(event);
    EXPECT_EQ(LeftButtonStory(app, 2), story);
  }
}

TEST(Input, ASecondFingerIsNoButtonAndKeepsItsNumber) {
  PlayThrough play;
  play.Press(kHere, 40);
  play.Press(kThere, 41);
  EXPECT_FALSE(Input::Held(MouseButton::Right) || Input::Pressed(MouseButton::Left));
  // The first finger alone drives the pointer and the left button. Lifting it doesn't hand them to
  // the second, whose later move gives no pointer motion.
  EXPECT_EQ(Input::PointerPosition(), kHere);

  play.Lift(40);
  ASSERT_EQ(Input::Touches().size(), 2u);
  // A lifted finger stays in the list for one more frame, marked as ended, and is gone in the
  // next.
  EXPECT_TRUE(Input::Touches()[0].ended && Input::Released(MouseButton::Left));
  play.MoveTo(kThere + 5.0f, 0.0f, 41);
  ASSERT_EQ(Input::Touches().size(), 1u);
  // Fingers are numbered from 0 as they land, whatever the platform calls them: 41 is finger 1 and
  // stays so after 40 has left.
  EXPECT_EQ(Input::Touches()[0].finger, 1);
  EXPECT_EQ(Input::Touches()[0].moved, Vec2(5.0f));
  EXPECT_EQ(Input::PointerMotion(), Vec2(0.0f));
}

TEST(Input, LosingFocusLetsGoOfEverything) {
  PlayThrough play;
  play.KeyDown(Key::LeftShift);
  EXPECT_FALSE(Input::Held(Key::RightShift));
  play.Press(kHere);
  play.Do(FocusLostEvent{});
  EXPECT_TRUE(Input::Released(Key::LeftShift) && Input::Released(MouseButton::Left));
  EXPECT_TRUE(Input::Touches()[0].cancelled);
  // The real lift arrives after the focus loss has already released the button, and must not
  // release it a second time.
  play.Lift();
  EXPECT_TRUE(Input::Touches().empty());
  EXPECT_FALSE(Input::Released(MouseButton::Left));
}

TEST(Input, MotionAndWheelAddUpOverOneFrame) {
  PlayThrough play;
  play.Do(FingerEvent{Step::Move, kHere});
  EXPECT_EQ(Input::PointerMotion(), Vec2(0.0f)) << "the first sight of the mouse is no jump";
  Input::Post(WheelEvent{1});
  Input::Post(WheelEvent{2});
  play.Do(LockedMotionEvent{{30, -10}});
  EXPECT_EQ(Input::Wheel(), 3.0f);
  // The axis is a tenth of the locked motion: 30 gives 3. Locked motion leaves the pointer where
  // it was.
  EXPECT_FLOAT_EQ(Input::Axis("Mouse X"), 3.0f);
  EXPECT_EQ(Input::PointerPosition(), kHere);
  play.RunFrames();
  EXPECT_EQ(Input::Wheel() + Input::Axis("Mouse X"), 0.0f);
}

TEST(Controller, KeysGamepadAndScreenAllFeedIt) {
  PlayThrough play;
  play.Do(GamepadEvent{Control::LeftStickX, 0.25f});
  EXPECT_EQ(Input::Axis("Horizontal"), 0.25f);
  Controller::Push(Control::LeftStickX, 0.5f);
  EXPECT_EQ(Input::Axis("Horizontal"), 0.5f);
  play.KeyDown(Key::A);
  // The key's full -1 takes over from the pushed 0.5, as that did from the gamepad's 0.25. The
  // pushed value is still there for WithoutKeyboard.
  EXPECT_EQ(Input::Axis("Horizontal"), -1.0f);
  EXPECT_EQ(Controller::Active().PreviousValue(Control::LeftStickX), 0.5f);
  EXPECT_EQ(Controller::WithoutKeyboard().Value(Control::LeftStickX), 0.5f);
  play.KeyDown(Key::Up);
  // A and Up together would give (-1, 1), of length 1.41, so the stick is cut back to length 1.
  EXPECT_FLOAT_EQ(Length(Controller::Active().LeftStick()), 1.0f);
}

TEST(Controller, TheBriefestPushLastsOneFrame) {
  PlayThrough play;
  const auto expect_one_press = [&] {
    EXPECT_TRUE(Controller::Active().Pressed(Control::Action1));
    play.RunFrames();
    EXPECT_FALSE(Input::ButtonHeld("Jump"));
    play.RunFrames();
  };
  Controller::Push(Control::Action1, 1.0f);
  // Back to 0 before any frame has run, yet the press must still be seen for one frame. The last
  // RunFrames in the lambda clears the way for the keyboard's turn.
  Controller::Push(Control::Action1, 0.0f);
  expect_one_press();
  Input::Post(KeyEvent{Key::Space, true});
  play.KeyUp(Key::Space);
  expect_one_press();
}

TEST(Input, KeysStandInForTilt) {
  PlayThrough play;
  play.HoldKey(Key::Period, 0.5f);
  EXPECT_GT(Input::Tilt().x, 0.4f);
  play.Wait(0.5f);
  // An exact comparison: once the key is up, the tilt has to reach straight down within half a
  // second, not just come near it.
  EXPECT_EQ(Input::Tilt(), kDown);
}

}  // namespace
}  // namespace pipkin
