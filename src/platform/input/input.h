#pragma once

#include <span>
#include <string_view>

#include "platform/input/key.h"
#include "platform/math/vector.h"

namespace pipkin {

// A finger, or the mouse while its left button is down. In pixels from the bottom left of the screen.
struct Touch {
  // The lowest number that was free when it came down.
  int finger = 0;
  Vec2 position{0.0f};
  // Since the last frame.
  Vec2 moved{0.0f};
  // In this frame; a quick tap has both. In the frame it begins, it is where it came down.
  bool began = false;
  bool ended = false;
  // It ended because the game lost the screen, not because it was lifted.
  bool cancelled = false;
};

// What the player is doing. Pressed and Released are true for one frame, and can both be true in the same
// one.
namespace Input {

// Oldest first, with those that ended in this frame.
std::span<const Touch> Touches();

bool Held(Key key);
bool Pressed(Key key);
bool Released(Key key);

// Finger 0 is the left button. No finger is ever another.
bool Held(MouseButton button);
bool Pressed(MouseButton button);
bool Released(MouseButton button);

// Of the mouse or finger 0; it stays where that was lifted.
Vec2 PointerPosition();
// Pixels in this frame, y up. It goes on while the cursor is locked.
Vec2 PointerMotion();
// Notches in this frame, positive away from the player.
float Wheel();

// A locked cursor is hidden and stays where it is.
void LockCursor(bool locked);
bool CursorLocked();
void ShowCursor(bool shown);
bool CursorShown();

// Gravity in the screen's frame, in g: (0, -1, 0) when upright. Comma and Period lean it left and right.
Vec3 Tilt();

// "Horizontal" and "Vertical" are the active controller's left stick, and "Mouse X" and "Mouse Y" a tenth of
// the pointer's motion. An unknown axis reads 0.
float Axis(std::string_view name);
// An on-screen control can supply an axis of any name, which holds while it is not 0.
void SupplyAxis(std::string_view name, float value);
void WithdrawAxis(std::string_view name);

// "Jump" is the active controller's Action1 and "Sprint" its LeftStickButton. Others are never down.
bool ButtonHeld(std::string_view name);

}  // namespace Input
}  // namespace pipkin
