/*
 * Checks how the device layer passes on what the window and the system do: turns of the screen,
 * input events, closing and minimising. The tests pretend a state or feed in SDL events, run
 * frames, and then look at the picture, the input state or a component that notes what it was
 * told.
 */
#include "platform/device/device.h"

#include <SDL.h>

#include "platform/base/files.h"
#include "platform/device/window_events.h"
#include "platform/input/input.h"
#include "platform/render/rendering.h"
#include "platform/scene/clock.h"
#include "support/play_through.h"

namespace pipkin {
namespace {

TEST(Screen, ALandscapeSceneSwapsTheSidesForAsLongAsItLasts) {
  PlayThrough play({.size = Int2(120, 200)});
  // The second visit goes from one landscape scene to another, which must not swap the sides back.
  for (int visit = 0; visit < 2; ++visit) {
    play.LoadScene("children: [{ScreenSetup: {orientation: Landscape}}]");
    EXPECT_EQ(play.Look().size, Int2(200, 120));
  }
  play.LoadScene("children: []");
  Device::Pretend({.unsafe_high = {0, 20}});
  // The scene without a setup is upright again at 120x200, and the 20 pixels kept free at the top
  // leave a height of 180.
  EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 120, 180}));
}

TEST(Screen, TheFrameInWhichItTurnsKeepsItsPicture) {
  PlayThrough play({.size = Int2(120, 200)});
  play.LoadScene("children: [{Camera: {clear: Color, background: white}}]");
  const Image drawn = play.Look();
  Screen::Hold(Orientation::Landscape);
  // No frame has run since the turn, so the capture must still show the earlier picture.
  EXPECT_TRUE(Rendering::CaptureFrame().pixels == drawn.pixels);
}

TEST(Device, WindowEventsArriveInTheGamesOwnTerms) {
  TestApp app;
  const SDL_Event events[] = {
      {.button =
           {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 60, .y = 100}},
      {.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {SDL_SCANCODE_AC_BACK}}},
      {.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {SDL_SCANCODE_UP}}},
      {.caxis = {.type = SDL_CONTROLLERAXISMOTION,
                 .axis = SDL_CONTROLLER_AXIS_RIGHTY,
                 .value = SDL_JOYSTICK_AXIS_MIN}},
      {.caxis = {.type = SDL_CONTROLLERAXISMOTION, .axis = SDL_CONTROLLER_AXIS_RIGHTX, .value = 3000}},
      {.cbutton = {.type = SDL_CONTROLLERBUTTONDOWN, .button = SDL_CONTROLLER_BUTTON_DPAD_LEFT}},
  };
  // As on a display with two pixels to each unit of the window.
  for (const SDL_Event& event : events) PostWindowEvent(event, Screen::Size() / 2);
  app.RunFrames();
  // At two pixels to a unit, (60, 100) covers pixels from (120, 200), with its middle at (121,
  // 201). The game counts height from the bottom, so 800 - 201 gives 599.
  EXPECT_LT(Distance(Input::PointerPosition(), Vec2(121, 599)), 0.01f);
  EXPECT_TRUE(Input::Pressed(Key::Escape) && Input::Pressed(Key::Up));
  // SDL's lowest value on this axis means up, which is +1 here. The small sideways value of 3000
  // must count as a stick at rest.
  EXPECT_EQ(Controller::Active().RightStick(), Vec2(0, 1));
  EXPECT_EQ(Controller::Active().Value(Control::PadX), -1.0f);
}

// SDL says quit only once the last window is closed, and the large graphics buffers bring one of their own.
TEST(Device, ClosingTheGamesWindowEndsTheGameThoughAnotherIsOpen) {
  TestApp app;
  const Uint32 window = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
  // The other window's id comes first, and closing that one must not ask to quit.
  for (const Uint32 closed : {window + 1, window}) {
    SDL_Event close{.window = {.type = SDL_WINDOWEVENT, .windowID = closed, .event = SDL_WINDOWEVENT_CLOSE}};
    SDL_PushEvent(&close);
    app.RunFrames();
    EXPECT_EQ(Device::QuitWanted(), closed == window) << closed;
  }
}

// Writes a dot for each frame and a bracket for each pause and return, so the order of events can
// be read from one text. It stores the text during the pause call itself, so preferences must be
// saved after that call to contain the bracket.
struct PauseWatcher : Component {
  void OnFrame() override { story += '.'; }
  void OnAppPause(bool paused) override {
    story += paused ? '(' : ')';
    Preferences::SetText("Story", story);
  }
  std::string story;
};

TEST(Device, MinimisingStopsTheGameAndSavesPreferences) {
  TestApp app;
  const PauseWatcher* watcher = SceneObject::Create("Watcher")->Add<PauseWatcher>();
  app.RunFrames();
  Device::PretendMinimised(true);
  app.RunFrames(3);
  EXPECT_THAT(Files::Read(app.DataFolder() + "/preferences.yaml"), testing::HasSubstr(".("));
  Device::PretendMinimised(false);
  app.RunFrames();
  // The three frames asked for while minimised add no dots and do not advance the frame number.
  EXPECT_EQ(watcher->story, ".().");
  EXPECT_EQ(Clock::FrameNumber(), 2);
}

}  // namespace
}  // namespace pipkin
