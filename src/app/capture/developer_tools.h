#pragma once

#include <string>

#include "platform/math/color.h"
#include "platform/scene/scene_object.h"

// Components to drop into a scene while working on it; the scene "Developer" has them all. Keep them out of
// the shipped ones, whose keys they share. Captures go to the data folder.
namespace pipkin {

class UiText;

// F9 saves the screen as the first "screenshot<n>.png" that is free.
class TakeScreenshot : public Component {
  void OnFrame() override;

  int screenshotCount = 0;
};

// Pictures for the store: G saves a large one, and S starts saving one each second.
class takeScreenShot : public Component {
  void OnFrame() override;
  void Capture(int magnification);
};

// Films the scene, a file for each frame.
class captureScreenShots : public Component {
 public:
  std::string folder = "ScreenshotFolder";
  int frameRate = 25;
  SERIALISED(folder, frameRate);

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;
};

// Writes the frame rate into the UiText beside it.
class Fps : public Component {
 public:
  Color textColor = kWhite;
  float f_UpdateInterval = 0.5f;  // Real seconds.
  SERIALISED(textColor, f_UpdateInterval);

 private:
  void OnStart() override;
  void OnFrame() override;

  float counting_since = 0.0f;
  int frames = 0;
};

// R loads the scene again.
class RestartLevel : public Component {
  void OnFrame() override;
};

// Shows the angle whose tangent is the ratio of two objects' x.
class AngleTest : public Component {
 public:
  Ref<UiText> angleTxt;
  Vec2 MouseStartPos;  // Not used.
  Ref<SceneObject> start;
  Ref<SceneObject> end;
  SERIALISED(angleTxt, MouseStartPos, start, end);

 private:
  void OnFrame() override;
};

// Draws a ray to its object's right, and another along the world's +z while something is in that one's way.
class TestForRayDraw : public Component {
  void OnOverlay() override;
};

// Marks an element of interest, and does nothing.
class showRectPosition : public Component {};

}  // namespace pipkin
