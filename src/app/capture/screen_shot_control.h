#pragma once

#include <memory>
#include <string>

#include "platform/render/texture.h"
#include "platform/scene/scene_object.h"

namespace pipkin {

class Camera;
class UiImage;
class UiText;

// Photographs the scene without its interface, and holds the game still until the player saves, shares or
// drops the picture.
class ScreenShotControl : public Component {
 public:
  // Only the extension: the file is always a PNG.
  enum class FileType { PNG = 0, JPG = 1 };
  // Only which of the two multipliers the file's name reckons with.
  enum class CaptureMethod { CaptureScreenshot = 0, RenderTexture = 1, Cutout = 2 };

  float renderSizeMultiplier = 1.0f;
  int captureSizeMultiplier = 1;
  // How the file's name begins; without one, as the folder above the data folder is called.
  std::string customName;
  bool includeCamName = true;
  bool includeDate = true;
  bool includeResolution = true;
  FileType fileType = FileType::PNG;
  CaptureMethod captureMethod = CaptureMethod::CaptureScreenshot;
  // The main one when absent.
  Ref<Camera> CurrentCamera;
  Ref<SceneObject> ScreenShotPanel;
  Ref<UiImage> TextureShot;
  // The preview's title, which tells when the picture could not be kept. May be absent.
  Ref<UiText> Caption;
  // Says for a few seconds that the picture was kept; its parent is the bubble that holds it. May be absent.
  Ref<UiText> SavedNote;
  SERIALISED(renderSizeMultiplier, captureSizeMultiplier, customName, includeCamName, includeDate,
             includeResolution, fileType, captureMethod, CurrentCamera, ScreenShotPanel, TextureShot, Caption,
             SavedNote);

  // True while the camera draws the photograph.
  bool IsTakeShot = false;

  void CaptureRenderTexture();
  void SaveScreenShot();
  // The preview stays open, so that the picture can still be saved.
  void ShareTexture();
  void CloseScreenShot();

  static std::string checkSaveDirectory();
  std::string getFileName() const;
  std::string getResolution() const;
  // The last part but one of a path, or else the product's name.
  static std::string BaseNameOf(std::string_view data_path);

 private:
  Int2 RenderSize() const;
  void ShowSavedNote();

  std::string tempBytes;
  std::string tempPath;
  std::unique_ptr<Texture> tempTexture;
  std::string greeting;  // The caption as it was written.
};

}  // namespace pipkin
