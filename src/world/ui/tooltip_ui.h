#pragma once

#include "world/ui/ui_panel.h"

namespace pipkin {
class Texture;
class UiImage;
class UiRect;
}  // namespace pipkin

namespace pipkin::Thornmere {

class CraftData;
class Selectable;

// Describes an object of the world while the pointer rests on it, which after a tap is for a few seconds.
// Anchor it at the centre of the canvas. Every part that it names is optional.
class TooltipUI : public UIPanel {
 public:
  static TooltipUI* Get() { return _instance; }

  Ref<SceneObject> icon_group;
  Ref<UiImage> icon;
  Ref<UiText> title, desc;
  Ref<SceneObject> text_only_group;
  Ref<UiText> title2, desc2;
  SERIALISED_AFTER(UIPanel, icon_group, icon, title, desc, text_only_group, title2, desc2);

  void Set(Selectable* object, const CraftData* data);
  void Set(Selectable* object, const std::string& heading, const std::string& body, Texture* picture);
  void Hide(bool instant = false) override;
  // Null while it is hidden.
  Selectable* GetTarget() const { return target; }

  void OnCreate() override;
  void OnFrame() override;

 private:
  void FollowPointer();

  static inline Ref<TooltipUI> _instance;

  Ref<UiRect> rect;
  Ref<Selectable> target;
};

}  // namespace pipkin::Thornmere
