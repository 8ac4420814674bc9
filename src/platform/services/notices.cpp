#include "platform/services/notices.h"

#include "platform/device/screen.h"
#include "platform/render/texture.h"
#include "platform/services/advert_service.h"
#include "platform/services/note.h"
#include "platform/services/sharing.h"
#include "platform/ui/overlay.h"

namespace pipkin {
namespace {

constexpr Color kInk = Color::Hex(0x4a2f35);
constexpr Color kFaintInk = Color::Hex(0x8a6f6a);
constexpr Color kCream = Color::Hex(0xfff4de);
constexpr Color kSand = Color::Hex(0xf2d7a0);
constexpr Color kGold = Color::Hex(0xffc53d);
constexpr Color kLeaf = Color::Hex(0x6fc25a);
constexpr Color kNight = Color::Hex(0x3b3f7d);

// The game's interface is laid out on a screen of this many units, turned with the screen, and grows along
// one side only. A banner sized the same way keeps to the room that the interface leaves for it, also in a
// window wider than a phone.
constexpr Vec2 kUprightUnits{480.0f, 800.0f};
constexpr float kNoteFadeSeconds = 0.3f;

float PixelsPerUnit() {
  const bool upright = Screen::Held() == Orientation::Portrait;
  const Vec2 ratio =
      Vec2(Screen::Size()) / (upright ? kUprightUnits : Vec2(kUprightUnits.y, kUprightUnits.x));
  // The smaller ratio lets the layout fit both ways. Upright on 1080 by 1920 the ratios are 2.25
  // and 2.4, so a unit is 2.25 pixels.
  return std::min(ratio.x, ratio.y);
}

// Draws in units, y down, from a point of the screen.
struct Sheet {
  Rect At(const Rect& units) const {
    // The origin is in pixels already; only the offsets from it are scaled.
    return Rect::Between(origin + units.Min() * PixelsPerUnit(), origin + units.Max() * PixelsPerUnit());
  }
  void Box(const Rect& units, Color color, float corner) const {
    // The sheet's alpha multiplies the colour's own, so a shadow of 0.2 on a half-faded note is
    // drawn at 0.1.
    Overlay::Box(At(units), color.WithAlpha(color.a * alpha), corner * PixelsPerUnit());
  }
  void Picture(const Rect& units, const Texture* picture, Color color = kWhite) const {
    Overlay::Picture(At(units), picture, color.WithAlpha(color.a * alpha));
  }
  void Label(const Rect& units, std::string_view text, Color color, TextStyle style) const {
    style.size *= PixelsPerUnit();
    Overlay::Label(At(units), text, color.WithAlpha(alpha), style);
  }
  void AdvertTag(Vec2 corner) const {
    const Rect tag{corner.x, corner.y, 76, 26};
    Box(tag, kGold, 13);
    Label(tag, "Advert", kInk, {.size = 15});
  }

  Vec2 origin;
  float alpha = 1.0f;
};

void DrawBanner(BannerAdvert::Edge edge) {
  const Vec2 screen = Screen::Size();
  const Rect safe = Screen::SafeArea();
  const float height = BannerAdvert::kHeight * PixelsPerUnit();
  const bool top = edge == BannerAdvert::Edge::Top;
  // The safe area is measured from the bottom of the screen and the strip from the top. On 1080 by
  // 1920, with a safe area from 60 to 1840, the banner is 112.5 pixels high and starts at 80 for
  // the top edge, or at 1920 - 60 - 112.5 = 1747.5 for the bottom one.
  const Rect strip{0.0f, top ? screen.y - safe.Max().y : screen.y - safe.y - height, screen.x, height};
  Overlay::Solid(strip);
  Overlay::Picture(strip, nullptr, kCream);
  const float rule = 2.0f * PixelsPerUnit();
  // The line runs along the side that faces the game: the lower side of a top banner, the upper
  // side of a bottom one.
  Overlay::Picture({0.0f, top ? strip.Max().y - rule : strip.y, screen.x, rule}, nullptr, kSand);

  const Sheet sheet{strip.Centre()};
  sheet.AdvertTag({-150, -13});
  sheet.Label({-62, -20, 220, 40}, "A banner would be shown here", kFaintInk,
              {.font = Typeface::Medium, .size = 15, .align = {0.0f, 0.5f}});
}

void DrawCard(const AdvertService::Card& card) {
  const Rect screen = Rect::Between(Vec2(0.0f), Screen::Size());
  Overlay::Solid(screen);
  Overlay::Picture(screen, nullptr, kNight);

  const Sheet sheet{screen.Centre()};
  // The same box as the card, 8 units lower and drawn first, so that it shows as a shadow below
  // it.
  sheet.Box({-180, -192, 360, 400}, kBlack.WithAlpha(0.2f), 32);
  sheet.Box({-180, -200, 360, 400}, kCream, 32);
  sheet.AdvertTag({-160, -180});
  sheet.Picture({-74, -164, 148, 148}, Assets::Load<Texture>("ui/circle"), kSand);
  // Icon and circle share the centre (0, -90): -142 + 52 and -164 + 74. Keep that when changing
  // either size. A reward takes precedence over a video in the choice of icon.
  sheet.Picture({-52, -142, 104, 104}, Assets::Load<Texture>(card.rewarding ? "icons/gift"
                                                             : card.video   ? "icons/video"
                                                                            : "icons/picture"));
  sheet.Label({-160, -4, 320, 44}, "A short break", kInk, {.size = 32});
  sheet.Label({-150, 42, 300, 52},
              card.video ? "A video advert would play here." : "An advert would be shown here.", kFaintInk,
              {.font = Typeface::Medium, .size = 18});
  // A tap anywhere does the same.
  Overlay::Button(sheet.At({-110, 110, 220, 60}), card.rewarding ? "Collect reward" : "Close", kLeaf);
}

void DrawNote(const Note& note, float alpha) {
  // The origin is the top middle of the safe area, so the y values below are distances down from
  // there.
  const Sheet sheet{{Screen::Size().x * 0.5f, Screen::Size().y - Screen::SafeArea().Max().y}, alpha};
  sheet.Box({-220, 66, 440, 124}, kBlack.WithAlpha(0.2f), 24);
  sheet.Box({-220, 62, 440, 124}, kNight, 24);
  // A note without a picture, or whose picture has gone, gets the share icon.
  const Texture* picture = note.picture ? note.picture.Get() : Assets::Load<Texture>("icons/share");
  if (picture) {
    // Fits the picture into 72 by 96 units and keeps its proportions. One of 200 by 100 pixels is
    // scaled by min(0.36, 0.96) and becomes 72 by 36; small pictures are enlarged.
    const Vec2 size = Vec2(picture->Size()) * std::min(72.0f / picture->Size().x, 96.0f / picture->Size().y);
    sheet.Picture(Rect::Between(Vec2(-168, 124) - size * 0.5f, Vec2(-168, 124) + size * 0.5f), picture);
  }
  // The picture reaches at most to -168 + 36 = -132, which leaves a gap of 14 units before the
  // text.
  sheet.Label({-118, 72, 322, 30}, note.title, kGold, {.size = 20, .align = {0.0f, 0.5f}});
  sheet.Label({-118, 104, 322, 72}, note.text, kWhite,
              {.font = Typeface::Medium, .size = 16, .align = {0.0f, 1.0f}});
}

}  // namespace

void DrawNotices() {
  if (const auto& card = AdvertService::Current().card) return DrawCard(*card);
  for (const auto edge : {BannerAdvert::Edge::Top, BannerAdvert::Edge::Bottom}) {
    // Several banners showing at one edge are drawn as a single strip.
    if (Adverts::BannerShowing(edge)) DrawBanner(edge);
  }
  if (const float left = Sharing::NoteSecondsLeft(); left > 0.0f) {
    // Opaque until the last 0.3 seconds, then fading: 2 seconds left is clamped to 1, 0.15 seconds
    // left gives 0.5.
    DrawNote(Sharing::LastNote(), Clamp01(left / kNoteFadeSeconds));
  }
}

}  // namespace pipkin
