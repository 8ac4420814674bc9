#pragma once

#include <optional>
#include <string>

#include "platform/input/controller.h"
#include "platform/math/color.h"
#include "platform/ui/pointer.h"

namespace pipkin {

class SoundClip;
class Texture;
class UiImage;
class UiRect;

// Short cuts for dressing a template where it is placed. On creation, those that are given go to the image of
// the object "Icon" below it, to the text of "Label", and to the image of "Face" or else its own. Later
// changes are made on those parts.
struct Dressing {
  Ref<Texture> icon;
  std::optional<std::string> text;
  std::optional<Color> color;

  void Dress(const SceneObject& object);
};

// Dresses a template that is not a control.
//
//   UiCaption: {text: Paused, color: plum}
class UiCaption : public EngineComponent, public Dressing {
 public:
  SERIALISED(icon, text, color);

  void OnCreate() override { Dress(Owner()); }
};

// What buttons, toggles, sliders and sticks share: one finger at a time holds them, and they can be switched
// off, which dims them.
class UiControl : public PointerTarget, public Dressing {
 public:
  static constexpr HookOrder kHookOrder = EngineComponent::kHookOrder;

  bool interactable = true;
  SERIALISED(interactable, icon, text, color);

  // In play and interactable, as are all the groups above it.
  bool Usable() const;
  bool Held() const { return finger_.has_value(); }

  // For the canvas: how it and all below it are drawn. Hits ignore the squash.
  virtual Vec2 Squash() const { return Vec2(1.0f); }
  virtual Color Tint() const;

  void OnCreate() override { Dress(Owner()); }
  void OnDestroy() override;
  void OnPointerDown(const Pointer& pointer) final;
  void OnPointerDrag(const Pointer& pointer) final;
  void OnPointerUp(const Pointer& pointer) final;
  void OnPointerLost(const Pointer& pointer) final { OnPointerUp(pointer); }

 protected:
  // The holding finger came down or moved; and it let go.
  virtual void OnHold(const Pointer&) {}
  virtual void OnRelease() {}
  // Real seconds since it was last taken hold of or let go.
  float SinceChange() const;

 private:
  std::optional<int> finger_;
  double changed_at_ = -kInfinity;
};

//   UiButton: {icon: icons/play, color: leaf, sound: common/click, on_click: {target: Menu, call: Play}}
class UiButton : public UiControl {
 public:
  Calls on_click;
  Ref<SoundClip> sound;
  // How much smaller it is drawn while held.
  float squash = 0.08f;
  // The active controller's button that it holds down, such as Action1.
  std::optional<Control> pushes;
  SERIALISED_AFTER(UiControl, on_click, sound, squash, pushes);

  // After `on_click`.
  Event<> clicked;

  // Does what a tap does; nothing unless it is usable.
  void Click();

  Vec2 Squash() const override;
  Color Tint() const override;
  void OnPointerClick(const Pointer&) override;

 protected:
  virtual void OnClicked() {}

 private:
  void OnHold(const Pointer&) override;
  void OnRelease() override;
};

// A button that a click turns on or off, before `on_click` runs.
//
//   UiToggle: {on: true, mark: Tick, on_change: {target: Options, call: SetMusic}}
class UiToggle : public UiButton {
 public:
  // Active while it is on.
  Ref<SceneObject> mark;
  // Offered the new state.
  Calls on_change;

  // On every real change, also from code.
  Event<bool> changed;

  bool IsOn() const { return on; }
  void SetOn(bool value);
  // Raises nothing on this toggle.
  void SetOnQuietly(bool value);

  void OnCreate() override;

 private:
  void OnClicked() override;

  bool on = false;
  SERIALISED_AFTER(UiButton, on, mark, on_change);
};

// Of the toggles below this object at most one is on, and a click cannot turn that one off.
class UiToggleGroup : public EngineComponent {
 public:
  // Null when none is on.
  UiToggle* Chosen() const;
};

// Runs from the left of its rectangle to the right.
//
//   UiSlider: {min: -10, max: 15, value: 0, on_change: {target: Voice, call: SetVolume}}
class UiSlider : public UiControl {
 public:
  float min = 0.0f;
  float max = 1.0f;
  bool whole_numbers = false;
  // Filled up to the value.
  Ref<UiImage> bar;
  // Anchored along its parent, whose width is then the slider's travel.
  Ref<UiRect> knob;
  // Offered the new value.
  Calls on_change;

  // On every real change, also from code.
  Event<float> changed;

  float Value() const { return value; }
  // Kept within the range.
  void SetValue(float wanted);
  void SetValueQuietly(float wanted);

  void OnCreate() override;

 private:
  void OnHold(const Pointer& pointer) override;

  float value = 0.0f;
  SERIALISED_AFTER(UiControl, min, max, value, whole_numbers, bar, knob, on_change);
};

// A thumb stick, which leans toward the finger that holds it and pushes the active controller's left stick.
//
//   UiStick: {knob: Knob, reach: 50}
class UiStick : public UiControl {
 public:
  Ref<UiRect> knob;
  // How far from the centre the finger goes for a full lean.
  float reach = 50.0f;
  SERIALISED_AFTER(UiControl, knob, reach);

  // Of length 0 to 1.
  Vec2 Lean() const { return lean_; }

 private:
  void OnHold(const Pointer& pointer) override;
  void OnRelease() override { SetLean(Vec2(0.0f)); }
  void SetLean(Vec2 lean);

  Vec2 lean_{0.0f};
};

}  // namespace pipkin
