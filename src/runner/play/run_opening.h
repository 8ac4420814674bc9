#pragma once

#include "platform/ui/graphics.h"

// What comes before the obstacles do. The runner is already on its way.
namespace pipkin::runner {

// Teaches the five moves, one after the other, in a player's first two runs.
class Tutorials : public Component {
 public:
  Ref<UiText> swipeInfo;
  Ref<SceneObject> tutorialParent;
  // Shown afterwards: the holder of the count-down.
  Ref<SceneObject> hud;
  Ref<SceneObject> swipeLeft_Obj, swiperight_Obj, swipeUp_Obj, swipeDown_Obj;
  // Points at the throw button, since a tap anywhere else throws nothing.
  Ref<SceneObject> throw_Obj;
  SERIALISED(swipeInfo, tutorialParent, hud, swipeLeft_Obj, swiperight_Obj, swipeUp_Obj, swipeDown_Obj,
             throw_Obj);

  void ActivateCountDown();

 private:
  enum class Step { swipeLeft, swipeRight, swipeUp, swipeDown, doubleTap };

  void OnEnable() override;
  void OnFrame() override;
  void Await(Step next);

  Step step = Step::swipeLeft;
};

// Shows four pictures in its object's image, and then starts the run. A tween's message turns the pages.
class CountDown : public Component {
 public:
  std::vector<Ref<Texture>> CountDownTextures;
  Ref<SceneObject> hudParent;
  SERIALISED(CountDownTextures, hudParent);

  void tweenPunch();

 private:
  void OnStart() override { tweenPunch(); }
  void OnDisable() override;

  // The next picture.
  int i = 0;
  // Tells its own end from that of the scene.
  bool over = false;
};

}  // namespace pipkin::runner
