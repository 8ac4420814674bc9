#pragma once

#include <cstdint>

namespace pipkin {

// A place on the keyboard, numbered as USB numbers it. Content names it: `jump_key: LeftControl`. A phone's
// back key is Escape.
// clang-format off
enum class Key : uint8_t {
  None = 0,
  A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
  Return, Escape, Backspace, Tab, Space, Minus, Equals, LeftBracket, RightBracket,
  Comma = 54, Period, Slash,
  F1 = 58, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Insert = 73, Home, PageUp, Delete, End, PageDown, Right, Left, Down, Up,
  KeypadMinus = 86, KeypadPlus, KeypadEnter,
  LeftControl = 224, LeftShift, LeftAlt, LeftSystem, RightControl, RightShift, RightAlt, RightSystem,
};
// clang-format on

enum class MouseButton { Left, Right, Middle };

}  // namespace pipkin
