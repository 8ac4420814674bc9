/*
 * Helpers for work on a scene that save pictures, show figures, reload the scene and draw rays,
 * driven by keys, frames or the overlay pass. The picture takers differ in when they fire and how
 * they name the file; they all start SaveScreen, which waits for the end of the frame, encodes a
 * PNG and passes it to ScreenShotPath::SaveData.
 */
#include "app/capture/developer_tools.h"

#include "app/capture/screen_shot_path.h"
#include "platform/base/log.h"
#include "platform/device/screen.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/rendering.h"
#include "platform/scene/clock.h"
#include "platform/scene/scenes.h"
#include "platform/services/preferences.h"
#include "platform/ui/overlay.h"

namespace pipkin {
namespace {

constexpr Int2 kStoreScreen{640, 1136};
constexpr int kStoreMagnification = 3;
constexpr float kSeriesDelay = 2.0f;
constexpr float kSeriesInterval = 1.0f;

constexpr float kRayLength = 500.0f;
constexpr int kRayDots = 60;
constexpr float kRayDotSpacing = 0.1f;
constexpr float kRayDotPixels = 4.0f;

// A magnified picture is the main camera's alone, without the interface.
Routine SaveScreen(std::string name, int magnification = 1) {
  // The caller may have returned by the time this resumes, so name is held by value; a reference
  // to the caller's string would dangle.
  co_await EndOfFrame();
  // Without a main camera the magnification is dropped and the plain frame is saved.
  Camera* camera = magnification > 1 ? Camera::Main() : nullptr;
  const Image image = camera ? camera->Capture(Screen::Size() * magnification) : Rendering::CaptureFrame();
  ScreenShotPath::SaveData(name, image.EncodePng());
}

void DrawRay(const Ray& ray, Color color) {
  const Camera* camera = Camera::Main();
  // Sixty dots 0.1 apart reach 5.9 times the direction's length, far less than the 500 that the
  // physics ray covers, so what it hits may lie beyond the last dot.
  for (int dot = 0; camera && dot < kRayDots; ++dot) {
    const Vec3 at = camera->WorldToScreen(ray.origin + ray.direction * (dot * kRayDotSpacing));
    // A point behind the camera would also yield an x and y, so its depth decides whether it is
    // drawn.
    if (at.z > 0.0f)
      Overlay::Picture({at.x, Screen::Size().y - at.y, kRayDotPixels, kRayDotPixels}, nullptr, color);
  }
}

}  // namespace

void TakeScreenshot::OnFrame() {
  if (!Input::Pressed(Key::F9)) return;
  std::string name;
  do {
    // With files 1 and 2 already there, the first press tries both and takes 3. The count is kept,
    // so the next press starts at 4.
    name = fmt::format("screenshot{}.png", ++screenshotCount);
  } while (!ScreenShotPath::GetPersistentFile(name).empty());
  StartRoutine(SaveScreen(name));
}

void takeScreenShot::OnFrame() {
  if (Input::Pressed(Key::G)) Capture(kStoreMagnification);
  if (Input::Pressed(Key::S) && !CallPending("ScreeShorts"))
    CallRepeatedly("ScreeShorts", kSeriesDelay, kSeriesInterval, [this] { Capture(1); });
}

void takeScreenShot::Capture(int magnification) {
  Screen::Resize(kStoreScreen);
  // The name leaves out the magnification: at 640 by 1136 the picture from G measures 1920 by 3408
  // but is still named 640X1136.
  const std::string resolution = fmt::format("{}X{}", Screen::Size().x, Screen::Size().y);
  const int number = Preferences::Int("number");
  StartRoutine(SaveScreen(fmt::format("ScreenShot-{}-{}.png", resolution, number), magnification));
  // Counted up without waiting for the routine's result, so a failed save leaves a gap in the
  // numbers.
  Preferences::SetInt("number", number + 1);
}

void captureScreenShots::OnStart() { Clock::FixFrameRate(frameRate); }

void captureScreenShots::OnFrame() {
  // Padding to four digits keeps the files in order by name up to frame 9999; frame 7 becomes
  // "0007 shot.png".
  StartRoutine(SaveScreen(fmt::format("{}/{:04} shot.png", folder, Clock::FrameNumber())));
}

void captureScreenShots::OnDestroy() { Clock::FixFrameRate(0); }

void Fps::OnStart() { counting_since = Clock::RealNow(); }

void Fps::OnFrame() {
  const float elapsed = Clock::RealNow() - counting_since;
  // A frame at the very moment the count began has taken no time yet and is left out. 31 frames in
  // 0.52 seconds then read 59.6.
  if (elapsed > 0.0f) ++frames;
  if (elapsed <= f_UpdateInterval) return;
  if (auto* label = Sibling<UiText>()) {
    label->color = textColor;
    label->text = fmt::format("{:.1f}", frames / elapsed);
  }
  frames = 0;
  counting_since = Clock::RealNow();
}

void RestartLevel::OnFrame() {
  if (Input::Pressed(Key::R)) Scenes::Load(Scenes::ActiveName());
}

void AngleTest::OnFrame() {
  // Unlike a plain division, atan2 copes with a zero and keeps the quadrant: x values of 1 and 0
  // give 90, and 1 and -1 give 135.
  if (angleTxt && start && end)
    angleTxt->text = fmt::format("{:g}", Degrees(std::atan2(start->Position().x, end->Position().x)));
}

void TestForRayDraw::OnOverlay() {
  DrawRay({Owner().Position(), Owner().Right()}, kWhite);
  const Ray ahead{Owner().Position(), kForward};
  if (Physics::CastRay(ahead, kRayLength)) DrawRay(ahead, Color::Hex(0xe8504a));
}

}  // namespace pipkin
