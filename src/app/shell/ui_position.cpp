#include "app/shell/ui_position.h"

#include "app/shell/player_prefs_key.h"
#include "platform/device/screen.h"
#include "platform/ui/ui_rect.h"

namespace pipkin {
namespace {

float UnsafeShare(float side, float safe_side) { return (side - safe_side) / side; }

// Along an axis of `length` for an anchor at its low end, middle (or stretched) or high end.
float AlongAxis(float anchor_min, float anchor_max, float length, float offset) {
  if (anchor_min == 0.0f && anchor_max == 0.0f) return offset - 0.5f * length;
  if ((anchor_min == 0.0f && anchor_max == 1.0f) || anchor_min == 0.5f) return offset;
  return anchor_min == 1.0f ? offset + 0.5f * length : 0.0f;
}

}  // namespace

// On a screen that is wider than the reference, a canvas grows sideways and keeps its height.
float UIPosition::PortraitHeight() const {
  const Vec2 screen(Screen::Size());
  return std::max(screen.y / (screen.x / PortraitRect.x), PortraitRect.y);
}

float UIPosition::SafeTop() const {
  const float unsafe = UnsafeShare(static_cast<float>(Screen::Size().y), PlayerPrefsKey::SafeArea->height);
  return PortraitHeight() * (0.5f - unsafe) + Offset.y;
}

Vec2 UIPosition::PortraitPlace() const {
  const Anchor& anchor = AnchoredContainer->anchor;
  const bool at_bottom = anchor.min.y == 0.0f && anchor.max.y == 0.0f;
  return {AlongAxis(anchor.min.x, anchor.max.x, PortraitRect.x, Offset.x),
          at_bottom ? Offset.y - 0.5f * PortraitHeight() : SafeTop()};
}

Vec2 UIPosition::LandscapePlace() const {
  const Anchor& anchor = AnchoredContainer->anchor;
  const Vec2 screen(Screen::Size());
  const float width = screen.x / (screen.y / LandscapeRect.y);
  // The screen may have been held either way when the safe area was measured.
  const Rect& safe = *PlayerPrefsKey::SafeArea;
  const float unsafe = width * UnsafeShare(screen.x, std::max(safe.width, safe.height));
  float x = 0.0f;
  if (anchor.min.x == 0.0f) x = unsafe + Offset.x - 0.5f * width;
  if (anchor.min.x == 0.5f) x = unsafe + Offset.x;
  if (anchor.min.x == 1.0f) x = 0.5f * width + Offset.x - unsafe;
  return {x, AlongAxis(anchor.min.y, anchor.max.y, LandscapeRect.y, Offset.y)};
}

void UIPosition::Place() {
  if (CurrentUIType == UIType::Plain && PlainContainer) {
    PlainContainer->SetLocalPosition(WithY(Offset, SafeTop()));
  } else if (CurrentUIType == UIType::Anchored && AnchoredContainer) {
    SetVec = Vec3(Screen::Size().x > Screen::Size().y ? LandscapePlace() : PortraitPlace(), Offset.z);
    AnchoredContainer->Owner().SetLocalPosition(SetVec);
  }
}

}  // namespace pipkin
