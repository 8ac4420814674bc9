#pragma once

#include "platform/scene/event.h"
#include "platform/scene/scene_object.h"

namespace pipkin {
class UiGroup;
class UiText;
}  // namespace pipkin

namespace pipkin::Thornmere {

// A window that fades in and out through the UiGroup of its object, and switches the object off once it has
// faded away. It is authored active and starts hidden.
class UIPanel : public Component {
 public:
  float display_speed = 4.0f;  // Opacity a second; next to nothing makes every change instant.
  SERIALISED(display_speed);

  // Raised by every call, also one that changes nothing.
  Event<> onShow;
  Event<> onHide;

  virtual void Toggle(bool instant = false);
  virtual void Show(bool instant = false);
  virtual void Hide(bool instant = false);
  // Fades, and only when the state differs.
  void SetVisible(bool visi);

  // What it is fading toward, whatever its opacity.
  bool IsVisible() const { return visible; }
  bool IsFullyVisible() const;
  float GetAlpha() const;

  void OnCreate() override;
  void OnFrame() override;

 protected:
  virtual void AfterHide();

 private:
  void SetAlpha(float alpha);

  Ref<UiGroup> canvas_group;
  bool visible = false;
};

// Covers the screen while scenes change and worlds are made.
class BlackPanel : public UIPanel {
 public:
  static BlackPanel* Get() { return _instance; }

  Ref<UiText> text;
  SERIALISED_AFTER(UIPanel, text);

  void ShowText(const std::string& caption, bool instant = false);
  void Hide(bool instant = false) override;

  void OnCreate() override;

 private:
  static inline Ref<BlackPanel> _instance;
};

}  // namespace pipkin::Thornmere
