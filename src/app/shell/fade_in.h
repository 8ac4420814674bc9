#pragma once

#include "platform/math/color.h"
#include "platform/scene/scene_object.h"

namespace pipkin {

class Texture;

// A cover over the whole screen and its interface. It fades in toward opaque and out toward clear, on scaled
// time. The newest one replaces the one before.
class FadeIn : public Component {
 public:
  static inline Ref<FadeIn> Instance;

  // Plain `BaseColor` when absent.
  Ref<Texture> BackGround;
  // Goes as soon as any phase has ended, so one that serves again, or fades in and then out, turns this off.
  bool AutoDestroy = true;
  Color BaseColor = kBlack;
  float FadeTime = 0.5f;  // Of one phase.
  bool IsFadeIn = true;
  bool IsFadeOut = true;
  // Opens the scene with a fade out.
  bool IsInitFade = true;
  SERIALISED(BackGround, AutoDestroy, BaseColor, FadeTime, IsFadeIn, IsFadeOut, IsInitFade);

  bool Done = false;
  float t = 0.0f;  // The opacity.

  void StartFadeIn(float duration, bool isFadeOut) { Begin(duration, true, isFadeOut); }
  void StartFadeOut(float duration) { Begin(duration, false, true); }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnOverlay() override;

  void Begin(float duration, bool in, bool out);
  void Advance();

  float StartTime = 0.0f;
};

}  // namespace pipkin
