/*
 * Runs the small timed and decorative parts of the menus: delayed scene changes, a cycling
 * caption, the best distance and the fading in of images. The loaders set one delayed call in
 * OnStart and need nothing afterwards. The others refresh what they show each time they are
 * enabled or on every frame.
 */
#include "runner/meta/menu_trimmings.h"

#include "platform/base/log.h"
#include "platform/device/device.h"
#include "platform/device/screen.h"
#include "platform/input/input.h"
#include "platform/scene/clock.h"
#include "platform/scene/scenes.h"
#include "platform/services/preferences.h"
#include "runner/meta/game_data.h"

namespace pipkin::runner {
namespace {

constexpr float kLevelWait = 0.2f;
constexpr float kChapterWait = 2.0f;
constexpr float kSplashSeconds = 1.0f;
constexpr int kSceneAfterSplash = 1;
constexpr float kLogoAlphaGoal = 255.0f;
constexpr float kLogoFadeShare = 0.01f;  // Of the way that is left, in each frame.

}  // namespace

void LoadingMenu::OnStart() {
  CallLater("Load", kLevelWait, [] { Scenes::LoadInBackground(kFirstLevelScene); });
}

void LoadingRotation::OnStart() {
  CallLater("Load", kChapterWait, [] { Scenes::LoadInBackground(kChapterScene); });
}

void SpalshScreen::OnStart() {
  Screen::KeepAwake(true);
  CallLater("Load", kSplashSeconds, [] { Scenes::Load(kSceneAfterSplash); });
}

void SpalshScreen::OnFrame() {
  logo->color.a = Clamp01(Lerp(logo->color.a, kLogoAlphaGoal, kLogoFadeShare));
  if (Input::Held(MouseButton::Left)) Scenes::Load(kSceneAfterSplash);
  if (Input::Held(Key::Escape)) Device::Quit();
}

// Rounding picks the nearest text. With three texts, index runs from 0 to 2 and starts again: the
// first shows until 0.5, the second until 1.5, the third until 2.
void loadingText::OnFrame() {
  const int last = static_cast<int>(TextArray.size()) - 1;
  if (last < 0) return;
  loading->text = TextArray[Clamp(RoundToInt(index), 0, last)];
  index += speed * Clock::FrameTime();
  if (index > static_cast<float>(last)) index = 0.0f;
}

void BeatDistance::OnEnable() {
  // Rounds up, so a best of 12.3 shows as 13.
  DistanceLabel->text = std::to_string(CeilToInt(Preferences::Float(Stored::kBestDistance)));
}

void QuibUIFadeOutNIn::OnStart() {
  started = true;
  Fade();
}

// Skips the enabling that comes before OnStart, which does the first fade itself.
void QuibUIFadeOutNIn::OnEnable() {
  if (started) Fade();
}

void QuibUIFadeOutNIn::Fade() {
  for (const float alpha : {0.0f, 1.0f}) {
    for (UiText* label : Owner().FindAllInChildren<UiText>()) {
      Log::Info("{}", label->Owner().name);
      label->color.a = alpha;
    }
  }
  // Ends a fade still under way, so that two do not write the same images.
  StopRoutines();
  StartRoutine(FadeImages());
}

Routine QuibUIFadeOutNIn::FadeImages() {
  for (float elapsed = 0.0f;; elapsed += Clock::RealFrameTime()) {
    // One second into the default four gives 0.25. A time of zero goes straight to 1 without
    // dividing.
    const float alpha = elapsed < TimeToFadeIN ? elapsed / TimeToFadeIN : 1.0f;
    for (UiImage* image : Owner().FindAllInChildren<UiImage>()) image->color.a = alpha;
    if (alpha == 1.0f) break;
    co_await NextFrame();
  }
}

}  // namespace pipkin::runner
