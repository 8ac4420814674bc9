#pragma once

#include "platform/math/shapes.h"
#include "platform/scene/scene_object.h"

namespace pipkin {

enum class Orientation { Portrait, Landscape };

namespace Screen {

// In pixels. It follows the window.
Int2 Size();
// Asks for another size, which a window manager may refuse.
void Resize(Int2 size);
// The part that no notch or system bar covers, from the bottom left.
Rect SafeArea();

Orientation Held();
// A change swaps the sides of Size() at once; the window follows when the frame ends.
void Hold(Orientation orientation);

// Stops the display from dimming while nobody touches it.
void KeepAwake(bool awake);

}  // namespace Screen

// Turns the screen for as long as its scene lasts, before any other component is created.
//
//   ScreenSetup: {orientation: Landscape}
class ScreenSetup : public EngineComponent {
 public:
  static constexpr HookOrder kHookOrder{.create = -2000};

  Orientation orientation = Orientation::Landscape;
  SERIALISED(orientation);

  void OnCreate() override { Screen::Hold(orientation); }
  void OnDestroy() override { Screen::Hold(Orientation::Portrait); }
};

}  // namespace pipkin
