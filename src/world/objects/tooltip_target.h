#pragma once

#include "platform/scene/scene_object.h"

namespace pipkin {
class Texture;
}

namespace pipkin::Thornmere {

class Craftable;
class Selectable;

enum class TooltipTargetType { Automatic = 0, Custom = 10 };

// Shows the tooltip while the pointer rests on its Selectable: that of the object's definition or, when it is
// Custom or has none, the texts given here.
class TooltipTarget : public Component {
 public:
  TooltipTargetType type = TooltipTargetType::Automatic;
  std::string title;
  Ref<Texture> icon;
  std::string text;
  SERIALISED(type, title, icon, text);

  void OnCreate() override;
  void OnFrame() override;

 private:
  Ref<Selectable> select;
  Ref<Craftable> craftable;
};

}  // namespace pipkin::Thornmere
