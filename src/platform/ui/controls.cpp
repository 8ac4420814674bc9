/*
 * Turns pointer events into button clicks, toggles, slider values and stick leans. A control
 * belongs to the first finger that presses it while usable: down and drag lead to OnHold and up to
 * OnRelease, with changed_at_ kept for the animation and the click. A button's Click passes
 * through OnClicked, where a toggle changes itself. Toggles and sliders have a loud setter, which
 * announces real changes, built on a quiet one, which does the update.
 */
#include "platform/ui/controls.h"

#include "platform/audio/sound_source.h"
#include "platform/render/texture.h"
#include "platform/scene/clock.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphics.h"
#include "platform/ui/placement.h"

namespace pipkin {
namespace {

constexpr Color kDimmed{0.78f, 0.76f, 0.78f, 0.7f};
constexpr Color kPressedShade{0.9f, 0.88f, 0.88f};

// A pressed button sinks at once, and when let go wobbles back like jelly.
constexpr float kSinkSeconds = 0.05f;
constexpr float kWobbleSeconds = 0.4f;
constexpr float kWobbleRadiansPerSecond = 24.0f;
constexpr Vec2 kSquashShape{0.6f, 1.2f};

template <class T>
T* PartNamed(const SceneObject& object, std::string_view name) {
  const SceneObject* part = object.Descendant(name);
  return part ? part->Find<T>() : nullptr;
}

// From a source of its own, since a click often takes away the button or the whole scene.
void PlayInterfaceSound(const SoundClip& sound) {
  static Ref<SoundSource> source;
  if (!source) {
    SceneObject* speaker = SceneObject::Create("InterfaceSounds");
    speaker->KeepAcrossLoads();
    source = speaker->Add<SoundSource>();
  }
  source->PlayOnce(&sound);
}

}  // namespace

void Dressing::Dress(const SceneObject& object) {
  if (UiImage* image = icon ? PartNamed<UiImage>(object, "Icon") : nullptr) image->picture = icon;
  if (UiText* label = text ? PartNamed<UiText>(object, "Label") : nullptr) label->text = *text;
  UiImage* face = PartNamed<UiImage>(object, "Face");
  if (!face) face = object.Find<UiImage>();
  if (face && color) face->color = *color;
  // Spent, so that a copy keeps whatever its parts have been given since.
  icon = nullptr;
  text.reset();
  color.reset();
}

// One enabled group that is not interactable, on the object or anywhere above it, is enough to
// block it.
bool UiControl::Usable() const {
  if (!interactable || !InPlay()) return false;
  for (const SceneObject* object = &Owner(); object; object = object->Parent()) {
    const UiGroup* group = object->Find<UiGroup>();
    if (group && group->Enabled() && !group->interactable) return false;
  }
  return true;
}

Color UiControl::Tint() const { return interactable ? kWhite : kDimmed; }

float UiControl::SinceChange() const { return static_cast<float>(Clock::PreciseRealNow() - changed_at_); }

// Without this, a button taken away under a finger would not push its control back to 0.
void UiControl::OnDestroy() {
  if (Held()) OnRelease();
}

void UiControl::OnPointerDown(const Pointer& pointer) {
  if (Held() || !Usable()) return;
  finger_ = pointer.finger;
  changed_at_ = Clock::PreciseRealNow();
  OnHold(pointer);
}

void UiControl::OnPointerDrag(const Pointer& pointer) {
  if (finger_ == pointer.finger && Usable()) OnHold(pointer);
}

void UiControl::OnPointerUp(const Pointer& pointer) {
  // Usable is not asked, so a control disabled while held is still released.
  if (finger_ != pointer.finger) return;
  finger_.reset();
  changed_at_ = Clock::PreciseRealNow();
  OnRelease();
}

void UiButton::OnHold(const Pointer&) {
  if (pushes) Controller::Push(*pushes, 1.0f);
}

void UiButton::OnRelease() {
  if (pushes) Controller::Push(*pushes, 0.0f);
}

void UiButton::Click() {
  if (!Usable()) return;
  if (sound) PlayInterfaceSound(*sound);
  // Comes before the listeners, so that they find a toggle already changed.
  OnClicked();
  on_click.Run();
  clicked.Raise();
}

// The release sets changed_at_, and the clock must still give the same time here for SinceChange
// to be exactly 0.
void UiButton::OnPointerClick(const Pointer&) {
  // Only the finger that held it, and has just let go, clicks it.
  if (!Held() && SinceChange() == 0.0f) Click();
}

// Held, the depth goes from half to full in 0.05 seconds. Let go, it follows a fading cosine:
// after 0.13 seconds the cosine is about -1 and the depth about -0.45, so the button is stretched.
Vec2 UiButton::Squash() const {
  const float time = SinceChange();
  float depth = 0.0f;
  if (Held()) {
    depth = Lerp(0.5f, 1.0f, time / kSinkSeconds);
  } else if (time < kWobbleSeconds) {
    const float left = 1.0f - time / kWobbleSeconds;
    depth = left * left * std::cos(time * kWobbleRadiansPerSecond);
  }
  return 1.0f - kSquashShape * squash * depth;
}

Color UiButton::Tint() const { return Held() && squash > 0.0f ? kPressedShade : UiControl::Tint(); }

void UiToggle::OnCreate() {
  UiButton::OnCreate();
  if (mark) mark->SetActive(on);
}

void UiToggle::SetOn(bool value) {
  if (value == on) return;
  SetOnQuietly(value);
  on_change.Run(static_cast<double>(value));
  changed.Raise(value);
}

void UiToggle::SetOnQuietly(bool value) {
  const auto* group = Owner().FindInParents<UiToggleGroup>(Search::AlsoInactive);
  // The rival is turned off aloud, so its listeners hear of it. Chosen must be asked before `on`
  // is set, since it could then return this toggle.
  if (UiToggle* rival = group && value && !on ? group->Chosen() : nullptr) rival->SetOn(false);
  on = value;
  if (mark) mark->SetActive(on);
}

// In a group a click only turns on, so the chosen toggle cannot be clicked off.
void UiToggle::OnClicked() { SetOn(!on || Owner().FindInParents<UiToggleGroup>()); }

UiToggle* UiToggleGroup::Chosen() const {
  for (UiToggle* toggle : Owner().FindAllInChildren<UiToggle>(Search::AlsoInactive)) {
    // A toggle counts only for its nearest group, which leaves out those of a group nested inside.
    if (toggle->IsOn() && toggle->Owner().FindInParents<UiToggleGroup>(Search::AlsoInactive) == this)
      return toggle;
  }
  return nullptr;
}

void UiSlider::OnCreate() {
  UiControl::OnCreate();
  SetValueQuietly(value);
}

void UiSlider::SetValue(float wanted) {
  const float before = value;
  SetValueQuietly(wanted);
  // Compared after rounding and clamping: with whole numbers, a move from 3 to 3.2 stays at 3 and
  // announces nothing.
  if (value == before) return;
  on_change.Run(static_cast<double>(value));
  changed.Raise(value);
}

void UiSlider::SetValueQuietly(float wanted) {
  if (!std::isnan(wanted)) value = Clamp(whole_numbers ? Round(wanted) : wanted, min, max);
  const float share = Unlerp(min, max, value);
  if (bar) bar->fill = share;
  if (knob) knob->anchor.min.x = knob->anchor.max.x = share;
}

void UiSlider::OnHold(const Pointer& pointer) {
  const SceneObject& track = knob && knob->Owner().Parent() ? *knob->Owner().Parent() : Owner();
  const float x = Ui::ScreenToLocal(track, pointer.position).x;
  const Rect area = AreaOf(track);
  // A track from -50 to 50 touched at 25 gives 0.75, which is 7.5 on a scale of 0 to 10.
  SetValue(Lerp(min, max, Unlerp(area.x, area.Max().x, x)));
}

void UiStick::OnHold(const Pointer& pointer) {
  const Vec2 offset = Ui::ScreenToLocal(Owner(), pointer.position) - AreaOf(Owner()).Centre();
  // With a reach of 60, an offset of 30 gives 0.5 and one of 90 is cut from 1.5 to 1. The max
  // avoids dividing by 0.
  SetLean(LimitLength(offset / std::max(reach, 1.0f), 1.0f));
}

void UiStick::SetLean(Vec2 lean) {
  lean_ = lean;
  Controller::Push(Control::LeftStickX, lean.x);
  Controller::Push(Control::LeftStickY, lean.y);
  if (knob) knob->at = lean * reach;
}

}  // namespace pipkin
