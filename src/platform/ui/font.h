#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/ui/graphics.h"

struct stbtt_fontinfo;

namespace pipkin {

// A letter of one typeface. Lengths are in ems, from the pen on the baseline.
struct Glyph {
  int index = 0;
  float advance = 0.0f;
  // Its distance field, which goes Font::kReach beyond the ink. Empty for a space.
  Rect box;
  Rect uv;
};

// A typeface whose letters are turned into distance fields, in one texture, as they are first used. One field
// serves every size, and outlines too.
class Font {
 public:
  // How far from a letter's edge its field runs out, in ems.
  static constexpr float kReach = 0.2f;

  // Lasts until the application ends.
  static Font& Of(Typeface face);

  explicit Font(const std::string& path);
  ~Font();
  Font(const Font&) = delete;

  const Glyph& Find(char32_t letter);
  float Kerning(const Glyph& left, const Glyph& right) const;
  unsigned Atlas() const { return atlas_; }

 private:
  void Draw(Glyph& glyph);

  std::string file_;
  // Null when the file cannot be read, and every letter is then empty.
  std::unique_ptr<stbtt_fontinfo> info_;
  float ems_per_unit_ = 0.0f;
  std::unordered_map<char32_t, Glyph> glyphs_;
  unsigned atlas_ = 0;
  Int2 shelf_{0};
  int shelf_height_ = 0;
};

}  // namespace pipkin
