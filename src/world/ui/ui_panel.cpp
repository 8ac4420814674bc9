/*
 * Fades panels from a single flag: Show and Hide set it, and OnFrame moves the opacity toward it
 * and calls AfterHide at the end of a fade-out. Without a UiGroup the opacity is read straight
 * from the flag, so there is no fade.
 */
#include "world/ui/ui_panel.h"

#include "platform/scene/clock.h"
#include "platform/ui/graphics.h"

namespace pipkin::Thornmere {
namespace {

// Anything slower would take over 100 seconds, so Show and Hide then jump to the end.
constexpr float kSlowestFade = 0.01f;
constexpr float kFadedOut = 0.01f;
constexpr float kFadedIn = 0.99f;

}  // namespace

void UIPanel::OnCreate() {
  canvas_group = Sibling<UiGroup>();
  visible = false;
  SetAlpha(0.0f);
}

void UIPanel::OnFrame() {
  const float rate = visible ? display_speed : -display_speed;
  // At the default speed of 4 a full fade takes a quarter of a second.
  SetAlpha(Clamp01(GetAlpha() + rate * Clock::FrameTime()));
  if (!visible && GetAlpha() < kFadedOut) AfterHide();
}

void UIPanel::Toggle(bool instant) { visible ? Hide(instant) : Show(instant); }

void UIPanel::Show(bool instant) {
  // First, since a panel that was never active is created now, and that hides it.
  Owner().SetActive(true);
  visible = true;
  if (instant || display_speed < kSlowestFade) SetAlpha(1.0f);
  onShow.Raise();
}

void UIPanel::Hide(bool instant) {
  visible = false;
  if (instant || display_speed < kSlowestFade) SetAlpha(0.0f);
  // Raised as the fade begins. Even after an instant hide, switching off is left to OnFrame.
  onHide.Raise();
}

void UIPanel::SetVisible(bool visi) {
  if (visi != visible) Toggle();
}

void UIPanel::AfterHide() { Owner().SetActive(false); }

bool UIPanel::IsFullyVisible() const { return visible && GetAlpha() > kFadedIn; }

float UIPanel::GetAlpha() const {
  if (canvas_group) return canvas_group->alpha;
  return visible ? 1.0f : 0.0f;
}

void UIPanel::SetAlpha(float alpha) {
  if (canvas_group) canvas_group->alpha = alpha;
}

void BlackPanel::OnCreate() {
  UIPanel::OnCreate();
  _instance = this;
}

void BlackPanel::ShowText(const std::string& caption, bool instant) {
  if (text) text->text = caption;
  Show(instant);
}

void BlackPanel::Hide(bool instant) {
  UIPanel::Hide(instant);
  // The caption goes at once, while the panel may still be fading.
  if (text) text->text.clear();
}

}  // namespace pipkin::Thornmere
