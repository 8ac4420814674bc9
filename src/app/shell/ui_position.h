#pragma once

#include "platform/scene/scene_object.h"

namespace pipkin {

class UiRect;

enum class UIType { Plain = 0, Anchored = 1 };

// Keeps a container clear of a notch. It measures from the middle of the canvas, so the container's parent
// must cover the screen. A plain container goes to the top edge; an anchored one to the edge of its anchor.
class UIPosition : public Component {
 public:
  UIType CurrentUIType = UIType::Plain;
  // The canvas's reference sizes.
  Vec2 LandscapeRect{800.0f, 480.0f};
  Vec2 PortraitRect{480.0f, 800.0f};
  Vec3 Offset;
  Ref<SceneObject> PlainContainer;
  Ref<UiRect> AnchoredContainer;
  // Places it in every frame instead of once.
  bool IsUpdate = false;
  SERIALISED(CurrentUIType, LandscapeRect, PortraitRect, Offset, PlainContainer, AnchoredContainer, IsUpdate);

  // Where the anchored container was put last.
  Vec3 SetVec;

 private:
  void OnStart() override { Place(); }
  void OnFrame() override { IsUpdate ? Place() : SetEnabled(false); }

  void Place();
  float PortraitHeight() const;
  float SafeTop() const;
  Vec2 PortraitPlace() const;
  Vec2 LandscapePlace() const;
};

}  // namespace pipkin
