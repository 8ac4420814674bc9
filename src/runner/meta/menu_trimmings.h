#pragma once

#include "platform/ui/graphics.h"

namespace pipkin::runner {

// Leads to the first level shortly after it is shown.
class LoadingMenu : public Component {
  void OnStart() override;
};

// Leads to the chapter screen.
class LoadingRotation : public Component {
  void OnStart() override;
};

// Fades a logo in and moves on to scene number 1, sooner for a touch.
class SpalshScreen : public Component {
 public:
  Ref<UiImage> logo;
  SERIALISED(logo);
  NEEDS(logo);

 private:
  void OnStart() override;
  void OnFrame() override;
};

// Cycles a caption through its texts.
class loadingText : public Component {
 public:
  Ref<UiText> loading;
  std::vector<std::string> TextArray;
  float index = 0.0f;
  float speed = 5.0f;  // Texts a second.
  SERIALISED(loading, TextArray, index, speed);

 private:
  void OnFrame() override;
};

class BeatDistance : public Component {
 public:
  Ref<UiText> DistanceLabel;
  SERIALISED(DistanceLabel);
  NEEDS(DistanceLabel);

 private:
  void OnEnable() override;
};

// Fades in the images below it, in real time, whenever it is shown. Texts are there at once.
class QuibUIFadeOutNIn : public Component {
 public:
  float TimeToFadeIN = 4.0f;
  SERIALISED(TimeToFadeIN);

 private:
  void OnStart() override;
  void OnEnable() override;
  void Fade();
  Routine FadeImages();

  bool started = false;
};

// The two faces that a scene's buttons share.
class SameButtonTextures : public Component {
 public:
  static inline Ref<SameButtonTextures> Static;

  Ref<Texture> SameButtonDown, SameButtonUp;
  SERIALISED(SameButtonDown, SameButtonUp);

 private:
  void OnEnable() override { Static = this; }
};

}  // namespace pipkin::runner
