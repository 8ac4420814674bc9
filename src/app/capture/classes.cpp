/*
 * Ties the capture components, and four methods of one of them, to the text names that content
 * uses. The strings are separate from the C++ identifiers: a class may be renamed here freely, but
 * a changed string cuts off content that still holds the old one.
 */
#include "app/classes.h"

#include "app/capture/developer_tools.h"
#include "app/capture/screen_shot_control.h"
#include "platform/render/camera.h"
#include "platform/scene/registration.h"
#include "platform/ui/graphics.h"

namespace pipkin {

void RegisterCaptureClasses() {
  Register<ScreenShotControl>("ScreenShotControl");
  RegisterOperation("CaptureRenderTexture", &ScreenShotControl::CaptureRenderTexture);
  RegisterOperation("SaveScreenShot", &ScreenShotControl::SaveScreenShot);
  RegisterOperation("ShareTexture", &ScreenShotControl::ShareTexture);
  RegisterOperation("CloseScreenShot", &ScreenShotControl::CloseScreenShot);

  // Differs from "TakeScreenShot" below in the case of one letter, and stands for another class.
  Register<TakeScreenshot>("TakeScreenshot");
  Register<Fps>("Fps");
  Register<RestartLevel>("RestartLevel");
  Register<AngleTest>("AngleTest");
  Register<TestForRayDraw>("TestForRayDraw");
  // Content tells components from other keys by their capital.
  Register<takeScreenShot>("TakeScreenShot");
  Register<captureScreenShots>("CaptureScreenShots");
  Register<showRectPosition>("ShowRectPosition");
}

}  // namespace pipkin
