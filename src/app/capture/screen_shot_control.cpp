/*
 * Takes a picture through a camera and holds it in memory until the player decides about it.
 * CaptureRenderTexture stops the clock, settles the file's path, and keeps the picture twice: as
 * PNG bytes for saving and as a texture for the preview and for sharing. Nothing is written before
 * SaveScreenShot. Saving, sharing and closing each set the clock running again, and a new capture
 * replaces the path, the bytes and the texture.
 */
#include "app/capture/screen_shot_control.h"

#include "app/capture/screen_shot_path.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/device/device.h"
#include "platform/render/camera.h"
#include "platform/scene/clock.h"
#include "platform/scene/fields.h"
#include "platform/scene/showing.h"
#include "platform/services/product.h"
#include "platform/services/sharing.h"
#include "platform/ui/graphics.h"

namespace pipkin {
namespace {

constexpr int kLongestSide = 8192;
// For when no texture of the size asked for can be had.
constexpr Int2 kFallbackSize{240, 400};
constexpr float kSavedNoteSeconds = 2.5f;

bool CanAllocate(Int2 size) {
  return std::min(size.x, size.y) > 0 && std::max(size.x, size.y) <= kLongestSide;
}

}  // namespace

void ScreenShotControl::CaptureRenderTexture() {
  if (!CurrentCamera) CurrentCamera = Camera::Main();
  // RenderSize uses the camera unchecked, so this must come first. It also comes before the clock
  // is stopped, or a scene without a camera would stay frozen.
  if (!CurrentCamera) return;
  IsTakeShot = true;
  Clock::SetScale(0.0f);
  // The word about the last picture would lie over the new one.
  CancelCalls("HideSavedNote");
  if (SavedNote && SavedNote->Owner().Parent()) SavedNote->Owner().Parent()->SetActive(false);
  // Settled now, so that the date in the name is that of the picture and not of the save.
  tempPath = checkSaveDirectory() + "/" + getFileName();
  Image image = CurrentCamera->Capture(CanAllocate(RenderSize()) ? RenderSize() : kFallbackSize);
  // Has to precede the next line, which moves the image away.
  tempBytes = image.EncodePng();
  tempTexture = std::make_unique<Texture>(std::move(image));
  // The assignment above destroyed the previous capture's texture, so the preview must be given
  // the new one.
  if (TextureShot) TextureShot->picture = tempTexture.get();
  // The panel's first showing writes the caption.
  Show(ScreenShotPanel);
  if (Caption) {
    // Remembered before a failed save can overwrite the caption, so that the next capture can put
    // the title back.
    if (greeting.empty()) greeting = Caption->text;
    Caption->text = greeting;
  }
  IsTakeShot = false;
}

void ScreenShotControl::SaveScreenShot() {
  // Done before the write, so the game runs on even when saving fails and the preview stays.
  Clock::SetScale(1.0f);
  try {
    // Empty before the first capture and after CloseScreenShot; then the panel is hidden without a
    // file or a note.
    const bool kept = !tempBytes.empty();
    if (kept) Files::Replace(tempPath, tempBytes);
    Hide(ScreenShotPanel);
    if (kept) ShowSavedNote();
  } catch (const Files::Error& error) {
    // A full or locked folder. The preview stays, so that the picture can still be shared.
    Log::Error("{}", error.what());
    if (Caption) Caption->text = "Could not be saved.";
  }
}

void ScreenShotControl::ShowSavedNote() {
  if (!SavedNote) return;
  SceneObject* bubble = SavedNote->Owner().Parent();
  if (!bubble) return;
  bubble->SetActive(true);
  // A second save while it shows keeps it the full time.
  CancelCalls("HideSavedNote");
  // Holds a Ref and not the plain pointer, because the bubble may be gone when the time is up.
  CallLater("HideSavedNote", kSavedNoteSeconds, [bubble = Ref<SceneObject>(bubble)] {
    if (bubble) bubble->SetActive(false);
  });
}

void ScreenShotControl::ShareTexture() {
  Clock::SetScale(1.0f);
  const Product product = Product::Current();
  // tempTexture keeps ownership of the picture. CloseScreenShot clears only the bytes, so the
  // texture lasts until the next capture or the end of this component.
  Sharing::Share({.subject = "Share to Friends",
                  .text = ReadSettings<std::string>("build", "share_sentence") + product.store_link_prefix +
                          product.package_id + " . Wish play with you.Come join me! ",
                  .chooser_title = "Share via...",
                  .picture = tempTexture.get()});
}

void ScreenShotControl::CloseScreenShot() {
  Clock::SetScale(1.0f);
  tempBytes.clear();
  Hide(ScreenShotPanel);
}

std::string ScreenShotControl::checkSaveDirectory() {
  const std::string folder = ScreenShotPath::persistentDataPath();
  try {
    Files::MakeFolder(folder);
  } catch (const Files::Error& error) {
    Log::Error("{}", error.what());
  }
  // Returned even when it could not be made; the write in SaveScreenShot then reports the failure
  // to the player.
  return folder;
}

std::string ScreenShotControl::getFileName() const {
  // A customName of "Shot" with a camera named "Main", no date and a size of 1080 by 1920 gives
  // "Shot_Main_1080x1920.png".
  std::string name = customName.empty() ? BaseNameOf(Device::DataFolder()) : customName;
  if (includeCamName) name += "_" + (CurrentCamera ? CurrentCamera->Owner().name : "CameraName");
  if (includeDate) {
    const Clock::Date now = Clock::LocalDate();
    name += fmt::format("_{:04}-{:02}-{:02}-{:02}-{:02}-{:02}", now.year, now.month, now.day, now.hour,
                        now.minute, now.second);
  }
  if (includeResolution) name += "_" + getResolution();
  return name + (fileType == FileType::PNG ? ".png" : fileType == FileType::JPG ? ".jpg" : "");
}

std::string ScreenShotControl::getResolution() const {
  if (!CurrentCamera) return "-x-";
  // For a camera of 1080 by 1920 and a renderSizeMultiplier of 0.5, RenderTexture names 540x960.
  // The other two methods use captureSizeMultiplier, and at 1 they name 1080x1920.
  const Int2 size = captureMethod == CaptureMethod::RenderTexture
                        ? RenderSize()
                        : CurrentCamera->PixelSize() * captureSizeMultiplier;
  return fmt::format("{}x{}", size.x, size.y);
}

std::string ScreenShotControl::BaseNameOf(std::string_view data_path) {
  const size_t last_slash = data_path.rfind('/');
  // "/data/pipkin/files" is cut to "/data/pipkin", and the next line leaves "pipkin". A path
  // without a slash gives nothing, and so the product's name.
  std::string_view above = data_path.substr(0, last_slash == data_path.npos ? 0 : last_slash);
  // When no slash is left, npos + 1 wraps to 0 and nothing is removed.
  above.remove_prefix(above.rfind('/') + 1);
  return above.empty() ? Product::Current().name : std::string(above);
}

Int2 ScreenShotControl::RenderSize() const {
  const Vec2 size = Vec2(CurrentCamera->PixelSize()) * renderSizeMultiplier;
  // Fractions are dropped, so a tiny multiplier can give 0, which CanAllocate turns down in favour
  // of kFallbackSize.
  return {Truncate(size.x), Truncate(size.y)};
}

}  // namespace pipkin
