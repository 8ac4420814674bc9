/*
 * Breaks a text into lines, shrinks it if allowed until it fits its room, and fixes a pen position
 * for each visible glyph. Decode turns the bytes into letters and Run measures them once in ems,
 * so that every size tried needs only a new Break. The constructor keeps the chosen size and the
 * pens, and Paint draws them in up to three coats, from the shadow up to the letters.
 */
#include "platform/ui/text_layout.h"

#include <bit>

#include "platform/ui/font.h"
#include "platform/ui/ui_painter.h"

namespace pipkin {
namespace {

// In ems.
constexpr float kLineHeight = 1.2f;
constexpr float kCapitalHeight = 0.7f;
// An outline is cut to this share of the size, so text of size 30 gets at most 5 units.
constexpr float kWidestOutline = 1.0f / 6.0f;

constexpr float kShrinkStep = 0.95f;
// Shrinking stops while the next step would still fall below this share, which is after 21 steps,
// at about 0.34 of the styled size.
constexpr float kSmallestShare = 1.0f / 3.0f;

// A malformed sequence becomes a question mark.
std::u32string Decode(std::string_view text) {
  std::u32string letters;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<uint8_t>(text[i++]);
    // The count of leading ones is 0 for ASCII and 2 to 4 for a longer sequence. A 1 marks a
    // continuation byte without its lead.
    const int length = std::countl_one(lead);
    char32_t letter = lead & (0x7f >> length);
    int missing = std::max(length - 1, 0);
    // Stops at the first byte that is no continuation, so a broken sequence does not swallow the
    // letter after it. The bytes c3 a9 give 3 << 6 | 0x29, which is e9.
    for (; missing > 0 && i < text.size() && (text[i] & 0xc0) == 0x80; --missing) {
      letter = letter << 6 | (text[i++] & 0x3f);
    }
    // Dropping the carriage return makes a Windows line ending a single break.
    if (letter != '\r') letters += missing > 0 || length == 1 || length > 4 ? U'?' : letter;
  }
  return letters;
}

// Letters from `begin` up to but not including `end`, with trailing spaces cut off.
struct Line {
  size_t begin;
  size_t end;
  float width;
};

// A text measured once, in ems, to be broken at any width.
class Run {
 public:
  Run(std::string_view text, Font& font) : letters_(Decode(text)) {
    // Control characters, the newline among them, borrow the space's glyph, so that letters and
    // glyphs share their indices.
    for (char32_t letter : letters_) glyphs_.push_back(&font.Find(letter < ' ' ? ' ' : letter));
    // One more pen than there are letters, so the width of any range is a single subtraction.
    pens_.push_back(0.0f);
    for (size_t i = 0; i < glyphs_.size(); ++i) {
      const float kerning = i + 1 < glyphs_.size() ? font.Kerning(*glyphs_[i], *glyphs_[i + 1]) : 0.0f;
      pens_.push_back(pens_.back() + glyphs_[i]->advance + kerning);
    }
  }

  const Glyph& GlyphAt(size_t i) const { return *glyphs_[i]; }
  float Width(size_t begin, size_t end) const { return pens_[end] - pens_[begin]; }

  // A word wider than `width` sticks out, unless it may be split.
  std::vector<Line> Break(float width, bool split_words) const {
    std::vector<Line> lines;
    size_t begin = 0, last_space = 0;
    const auto finish = [&](size_t end, size_t next) {
      while (end > begin && letters_[end - 1] == ' ') --end;
      lines.push_back({begin, end, Width(begin, end)});
      begin = next;
    };
    // With letters 1 em wide, no kerning and a width of 3, "ab cd" overflows at c and breaks at
    // the space, giving "ab" and "cd". A space itself never causes a break.
    for (size_t i = 0; i < letters_.size(); ++i) {
      if (letters_[i] == '\n') {
        finish(i, i + 1);
      } else if (letters_[i] == ' ') {
        last_space = i;
      } else if (Width(begin, i + 1) > width && last_space > begin) {
        finish(last_space, last_space + 1);
      } else if (Width(begin, i + 1) > width && split_words && i > begin) {
        // The check on `i` leaves at least one letter on each line, even when the width is less
        // than a letter.
        finish(i, i);
      }
    }
    // An empty text has no lines, but one that ends in a newline has an empty last line.
    if (!letters_.empty()) finish(letters_.size(), letters_.size());
    return lines;
  }

 private:
  std::u32string letters_;
  std::vector<const Glyph*> glyphs_;
  std::vector<float> pens_;
};

Vec2 ExtentOf(const std::vector<Line>& lines) {
  if (lines.empty()) return Vec2(0.0f);
  return {std::ranges::max(lines, {}, &Line::width).width,
          1.0f + kLineHeight * static_cast<float>(lines.size() - 1)};
}

}  // namespace

TextLayout::TextLayout(std::string_view words, const TextStyle& text_style, Vec2 text_room)
    : text(words), style(text_style), room(text_room), size(style.size) {
  const Run run(text, Font::Of(style.font));
  std::vector<Line> lines;
  for (;; size *= kShrinkStep) {
    // Words are split only at the last size, so shrinking is preferred to splitting. A size of
    // zero makes the first try the last.
    const bool last_try = !style.shrink || !(size * kShrinkStep > style.size * kSmallestShare);
    // Run measures in ems, so a room of 200 at size 40 is 5 ems wide.
    lines = run.Break(style.wrap ? room.x / size : kInfinity, last_try);
    extent = ExtentOf(lines) * size;
    if (last_try || (extent.x <= room.x && extent.y <= room.y)) break;
  }

  // Capitals are centred on their line, which is what looks centred on a button.
  float baseline = (room.y - extent.y) * style.align.y + extent.y - (1.0f + kCapitalHeight) * 0.5f * size;
  // One line of size 20, centred in a room 40 high, has its baseline at 10 + 20 - 17 = 13. Its
  // capitals reach from 13 to 27, around the middle at 20.
  for (const Line& line : lines) {
    const float left = (room.x - line.width * size) * style.align.x;
    for (size_t i = line.begin; i < line.end; ++i) {
      const Glyph& glyph = run.GlyphAt(i);
      if (glyph.box.width > 0.0f)
        letters.push_back({&glyph, {left + run.Width(line.begin, i) * size, baseline}});
    }
    baseline -= kLineHeight * size;
  }
}

void TextLayout::Paint(UiPainter& painter, Vec2 corner, Color color) const {
  if (letters.empty() || size <= 0.0f) return;
  // Divided by the styled size, not the shrunk one, so the outline shrinks along with the letters.
  const float outline = Clamp(style.outline / style.size, 0.0f, kWidestOutline);
  const auto faded = [&](Color coat) { return coat.WithAlpha(coat.a * color.a); };
  if (style.shadow != Vec2(0.0f))
    PaintCoat(painter, corner + style.shadow, faded(style.shadow_color), outline);
  if (outline > 0.0f) PaintCoat(painter, corner, faded(style.outline_color), outline);
  PaintCoat(painter, corner, color, 0.0f);
}

// `spread` is how far the paint goes beyond the letters' edges, in ems.
void TextLayout::PaintCoat(UiPainter& painter, Vec2 corner, Color color, float spread) const {
  const float pixels_per_em = painter.PixelsPerUnit() * size;
  constexpr float kEmsPerFieldUnit = 2.0f * Font::kReach;
  // The letter's edge lies at 0.5 in the field, and a spread of kReach would bring the edge down
  // to 0.
  painter.UseGlyphs(Font::Of(style.font).Atlas(), color, 0.5f - spread / kEmsPerFieldUnit,
                    pixels_per_em * kEmsPerFieldUnit);
  // Most of a field is margin that would only be blended for nothing.
  const Vec2 trim(std::max(Font::kReach - spread - 1.0f / pixels_per_em, 0.0f));
  for (const auto& [glyph, pen] : letters) {
    const Rect box = Margin{trim, trim}.Inset(glyph->box);
    // Cuts the same share from the texture as from the box, or the glyph would be stretched.
    // Trimming 0.1 from a box 0.8 wide takes 0.005 from a uv width of 0.04.
    const Vec2 uv_trim = trim / glyph->box.Size() * glyph->uv.Size();
    painter.Quad(Rect::Between(corner + pen + box.Min() * size, corner + pen + box.Max() * size),
                 Margin{uv_trim, uv_trim}.Inset(glyph->uv));
  }
}

}  // namespace pipkin
