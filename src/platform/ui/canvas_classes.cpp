/*
 * Registers the canvas and the interface elements by name, and two of their methods as operations.
 */
#include "platform/app/engine_classes.h"
#include "platform/audio/sound_clip.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/scene/registration.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"

namespace pipkin {

void RegisterCanvasClasses() {
  Register<Canvas>("Canvas");
  Register<UiButton>("UiButton");
  Register<UiCaption>("UiCaption");
  Register<UiGroup>("UiGroup");
  Register<UiImage>("UiImage");
  Register<UiLayout>("UiLayout");
  Register<UiPointerEvents>("UiPointerEvents");
  Register<UiRect>("UiRect");
  Register<UiSlider>("UiSlider");
  Register<UiStick>("UiStick");
  Register<UiText>("UiText");
  Register<UiToggle>("UiToggle");
  Register<UiToggleGroup>("UiToggleGroup");

  // Both run on_change and raise changed when the value differs, which the quiet setters do not do
  // themselves, so listeners hear of what an operation sets.
  RegisterOperation("SetOn", &UiToggle::SetOn);
  RegisterOperation("SetValue", &UiSlider::SetValue);
}

}  // namespace pipkin
