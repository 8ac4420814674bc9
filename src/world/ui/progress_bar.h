#pragma once

#include "platform/scene/scene_object.h"
#include "world/core/enumerations.h"

namespace pipkin {
class UiImage;
class UiText;
}  // namespace pipkin

namespace pipkin::Thornmere {

class PlayerUI;

// A bar that shows a whole number. Content calls it "Thornmere.ProgressBar".
class ProgressBar : public Component {
 public:
  Ref<UiImage> bar_fill;
  Ref<UiText> bar_text;
  int max_value = 100;
  int min_value = 0;
  SERIALISED(bar_fill, bar_text, max_value, min_value);

  void SetMax(int val) { max_value = val; }
  void SetMin(int val) { min_value = val; }
  void SetValue(int val);
  // Over two seconds, from where the bar last stood still. It stops once the number shown is `val`.
  void SetValueRoll(int val);

  void OnFrame() override;

 private:
  int target_value = 0;
  int current_value = 0;
  int start_value = 0;
  float current_value_float = 0.0f;
  float timer = 0.0f;
};

// Keeps the ProgressBar of its object at one attribute of its display's player.
class AttributeBar : public Component {
 public:
  AttributeType attribute = AttributeType::None;
  SERIALISED(attribute);

  void OnCreate() override;
  void OnFrame() override;

 private:
  Ref<PlayerUI> parent_ui;
  Ref<ProgressBar> bar;
};

}  // namespace pipkin::Thornmere
