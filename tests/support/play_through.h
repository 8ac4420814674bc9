#pragma once

#include "game.h"
#include "platform/device/screen.h"
#include "platform/input/input_event.h"
#include "platform/render/image.h"
#include "platform/services/adverts.h"
#include "platform/services/preferences.h"
#include "support/heard_sound.h"
#include "support/test_app.h"

namespace pipkin {

// Does what a player can do, and notices what a player would:
//
//   PlayThrough play;
//   Preferences::SetInt("TotalCoins", 500);
//   play.Start("MainScene");
//   play.Tap("TalkingPanel/Puzzle");
//   play.WaitForScene("PuzzleMenu");
//   EXPECT_TRUE(play.Sees("Easy"));
//   play.Screenshot("puzzle/menu");
//
// What cannot be done throws, which ends the test with the reason and a picture in build/play/failures/.
// Every action runs the frames it takes. Screen points are pixels from the bottom left. Frames are drawn only
// for screenshots. Adverts::Script() decides how adverts turn out.
class PlayThrough : public TestApp {
 public:
  explicit PlayThrough(AppOptions options = {});

  // Runs the first frame of a shipped scene, also after Relaunch. Only a test that calls it must link `game`.
  void Start(std::string_view scene = "StartScene") {
    RegisterGameClasses();
    Begin(scene);
  }

  void Wait(float seconds) { RunSeconds(seconds); }
  // These close any advert that comes up meanwhile.
  void WaitUntil(std::string_view what, const std::function<bool()>& done, float seconds = 20.0f);
  void WaitForScene(std::string_view name, float seconds = 20.0f);
  void WaitToSee(std::string_view text, float seconds = 20.0f);
  void CloseAdvert();

  // An element goes by its name, after those of any ancestors that tell it apart: "PausePanel/Close".
  bool Shows(std::string_view element) const;
  // Shown, and a tap on its middle would reach it.
  bool CanTap(std::string_view element) const;
  // A point within one that can be tapped, from (0, 0) at its bottom left to (1, 1).
  Vec2 PointOn(std::string_view element, Vec2 share = Vec2(0.5f));
  Vec2 PointOn(const SceneObject& element, Vec2 share = Vec2(0.5f));
  // Where the main camera shows a place that is in view and not behind the interface.
  Vec2 PointAt(const Vec3& world);
  static Vec2 ScreenPoint(Vec2 share) { return share * Vec2(Screen::Size()); }

  void Tap(Vec2 point) { Hold(point, 0.0f); }
  void Tap(std::string_view element) { Tap(PointOn(element)); }
  void Tap(const SceneObject& element) { Tap(PointOn(element)); }
  void TapWorld(const Vec3& world) { Tap(PointAt(world)); }
  // Taps the topmost label that reads exactly so.
  void TapText(std::string_view text);
  void Hold(Vec2 point, float seconds);
  void Drag(Vec2 from, Vec2 to, float seconds = 0.4f);
  // A flick from the middle of the screen, such as (0, 1) for up.
  void Swipe(Vec2 direction);
  // Two fingers about the middle of the screen. They end `scale` times as far apart, turned anticlockwise.
  void Pinch(float scale, float degrees = 0.0f, float seconds = 0.4f);

  // The parts of those gestures.
  void Press(Vec2 point, int finger = 0);
  void MoveTo(Vec2 point, float seconds = 0.0f, int finger = 0);
  void Lift(int finger = 0);

  void TapKey(Key key) { HoldKey(key, 0.0f); }
  void HoldKey(Key key, float seconds);
  void KeyDown(Key key) { Do(KeyEvent{key, true}); }
  void KeyUp(Key key) { Do(KeyEvent{key, false}); }
  // Any other input, and the frame that sees it.
  void Do(const InputEvent& event);

  // Babbles into the microphone and returns when it is said. Microphone::Hear takes any other sound.
  void Speak(float seconds = 1.0f, float pitch = 180.0f);
  HeardSound Listen(float seconds);
  HeardSound ListenWhile(const std::function<void()>& actions);

  std::vector<std::string> Texts() const;
  // Whether any visible text contains it.
  bool Sees(std::string_view text) const;
  // The first visible text on or below an element.
  std::string TextOf(std::string_view element);

  // Runs one frame with drawing. A screenshot also writes it to build/play/<name>.png.
  Image Look();
  Image Screenshot(const std::string& name);
  // Copies a file of the data folder, such as a saved game, to build/play/<name>.
  void KeepFile(const std::string& data_file, const std::string& name) const;

 private:
  void Begin(std::string_view scene);
  void Glide(const std::function<void(float progress)>& post, float seconds);
  void PostFinger(FingerEvent::Step step, int finger, Vec2 point);
  [[noreturn]] void GiveUp(const std::string& reason);

  std::map<int, Vec2> fingers_;
};

}  // namespace pipkin
