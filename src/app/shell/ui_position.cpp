#include "app/shell/ui_position.h"

#include "app/shell/player_prefs_key.h"
#include "platform/device/screen.h"
#include "platform/ui/ui_rect.h"

namespace pipkin {
namespace {

// The safe area was measured upright, so its height goes with the screen's long side either way.
float UnsafeShare(float long_side) { return (long_side - PlayerPrefsKey::SafeArea->height) / long_side; }

// Along an axis of `length` for an anchor at its low end, middle (or stretched) or high end.
float AlongAxis(float anchor_min, float anchor_max, float length, float offset) {
  if (anchor_min == 0.0f && anchor_max == 0.0f) return offset - 0.5f * length;
  if ((anchor_min == 0.0f && anchor_max == 1.0f) || anchor_min == 0.5f) return offset;
  return anchor_min == 1.0f ? offset + 0.5f * length : 0.0f;
}

}  // namespace

float UIPosition::PortraitHeight() const {
  const Vec2 screen(Screen::Size());
  return screen.y / (screen.x / PortraitRect.x);
}

float UIPosition::SafeTop() const {
  return PortraitHeight() * (0.5f - UnsafeShare(static_cast<float>(Screen::Size().y))) + Offset.y;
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
  const float unsafe = width * UnsafeShare(screen.x);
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
