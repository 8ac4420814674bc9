/*
 * Draws a full-screen cover whose opacity follows the clock, one phase at a time. Begin arms the
 * phases and Advance, run from OnOverlay, moves the opacity and ends a phase.
 */
#include "app/shell/fade_in.h"

#include "platform/device/screen.h"
#include "platform/scene/clock.h"
#include "platform/ui/overlay.h"

namespace pipkin {

void FadeIn::OnCreate() {
  if (Instance) Instance->Owner().Destroy();
  Instance = this;
}

void FadeIn::OnStart() {
  if (BackGround) BaseColor = kWhite;
  if (IsInitFade) StartFadeOut(FadeTime);
}

void FadeIn::Begin(float duration, bool in, bool out) {
  IsFadeIn = in;
  IsFadeOut = out;
  StartTime = Clock::Now();
  FadeTime = duration;
  t = 0.0f;
  Done = false;
}

// With both flags set, the end of the fade in clears its own flag and restarts the clock, so the
// next call begins the fade out.
void FadeIn::Advance() {
  const float progress = FadeTime > 0.0f ? Clamp01((Clock::Now() - StartTime) / FadeTime) : 1.0f;
  t = IsFadeIn ? progress : 1.0f - progress;
  if (progress < 1.0f) return;
  (IsFadeIn ? IsFadeIn : IsFadeOut) = false;
  Done = true;
  StartTime = Clock::Now();
}

void FadeIn::OnOverlay() {
  if (Done && AutoDestroy) Owner().Destroy();
  if (IsFadeIn || IsFadeOut) Advance();
  if (t > 0.0f) Overlay::Picture(Rect::Between({}, Vec2(Screen::Size())), BackGround, BaseColor.WithAlpha(t));
}

}  // namespace pipkin
