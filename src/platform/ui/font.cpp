/*
 * Hands out two typefaces, each turning its letters into distance fields that are packed into one
 * texture as they are asked for. Font::Of builds a Font on first request, and its constructor
 * checks the file before the glyph reader touches it. Find then caches a glyph for each letter and
 * calls Draw once to put its field into the atlas. A font whose file fails keeps a null info_,
 * which Find and Kerning test before they call the reader.
 */
#include "platform/ui/font.h"

#include <stb_truetype.h>

#include <array>

#include "platform/assets/assets.h"
#include "platform/base/data_node.h"
#include "platform/base/log.h"
#include "platform/gpu/gl.h"
#include "platform/scene/enum_names.h"
#include "platform/scene/per_run.h"

namespace pipkin {
namespace {

constexpr int kAtlasSide = 1024;
constexpr float kTexelsPerEm = 40.0f;
// 0.2 em at 40 texels to the em is 8 texels. A field holds 128 on the edge and changes by 128 / 8
// = 16 a texel, so it reaches 0 just where the reach ends.
constexpr int kReachTexels = static_cast<int>(Font::kReach * kTexelsPerEm);
constexpr unsigned char kOnEdge = 128;

PerRun<std::array<std::unique_ptr<Font>, 2>> fonts;

// Big-endian; bytes past the end count as zero.
uint32_t WordAt(std::string_view bytes, size_t at) {
  uint32_t word = 0;
  for (size_t i = at; i < at + 4; ++i) word = word << 8 | (i < bytes.size() ? uint8_t(bytes[i]) : 0);
  return word;
}

// The glyph reader follows every offset blindly, so each table must be all there and match its checksum.
bool IsIntact(std::string_view file) {
  constexpr size_t kHeaderBytes = 12;
  constexpr size_t kEntryBytes = 16;
  // The table count is the upper half of the word at 4. Ten tables end the directory at 12 + 10 *
  // 16 = 172.
  const size_t directory_end = kHeaderBytes + (WordAt(file, 4) >> 16) * kEntryBytes;
  if (directory_end > file.size()) return false;
  for (size_t entry = kHeaderBytes; entry < directory_end; entry += kEntryBytes) {
    const size_t start = WordAt(file, entry + 8);
    const size_t length = WordAt(file, entry + 12);
    // The first test must come first, as the subtraction would wrap round if start lay past the
    // end.
    if (start > file.size() || length > file.size() - start) return false;
    const std::string_view table = file.substr(start, length);
    uint32_t sum = 0;
    // A table of 6 bytes is summed as two words, the last two bytes counting as zero. Reading
    // through `table` and not `file` keeps the next table's bytes out.
    for (size_t at = 0; at < length; at += 4) sum += WordAt(table, at);
    // That word balances the sum of the whole file, and is left out of its table's.
    if (file.substr(entry, 4) == "head") sum -= WordAt(table, 8);
    if (sum != WordAt(file, entry + 4)) return false;
  }
  return true;
}

}  // namespace

Font& Font::Of(Typeface face) {
  // Any other value becomes Bold, so the index below stays 0 or 1.
  if (face != Typeface::Medium) face = Typeface::Bold;
  std::unique_ptr<Font>& font = (*fonts)[static_cast<int>(face)];
  // A font that failed to load fills its slot too, so its file is not read again at each call.
  if (!font) font = std::make_unique<Font>(fmt::format("fonts/{}.ttf", EnumName(face)));
  return *font;
}

Font::Font(const std::string& path) : info_(std::make_unique<stbtt_fontinfo>()) {
  try {
    file_ = Assets::ReadFile(path);
    const auto* bytes = reinterpret_cast<const unsigned char*>(file_.data());
    // IsIntact must run first, since the other two already read through offsets in the file. The
    // reader keeps pointing into file_ afterwards, so file_ must not change while info_ lives.
    if (!IsIntact(file_) || stbtt_GetFontOffsetForIndex(bytes, 0) != 0 ||
        !stbtt_InitFont(info_.get(), bytes, 0)) {
      throw ContentError(path + ": not an intact TrueType font");
    }
  } catch (const ContentError& error) {
    Log::Error("{}", error.what());
    info_.reset();
    return;
  }
  // Turns font units into ems: with 1000 units to the em, an advance of 600 becomes 0.6.
  ems_per_unit_ = stbtt_ScaleForMappingEmToPixels(info_.get(), 1.0f);

  glGenTextures(1, &atlas_);
  glBindTexture(GL_TEXTURE_2D, atlas_);
  // Zero means far outside a letter, so unused texels show no ink.
  const std::vector<uint8_t> blank(kAtlasSide * kAtlasSide);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlasSide, kAtlasSide, 0, GL_RED, GL_UNSIGNED_BYTE, blank.data());
  // The default filter wants mipmaps, and without them the texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

// After a failed load atlas_ is 0, which OpenGL ignores here.
Font::~Font() { glDeleteTextures(1, &atlas_); }

const Glyph& Font::Find(char32_t letter) {
  // References into an unordered_map survive its growth, so a glyph handed out earlier stays valid
  // as more are added.
  const auto [entry, is_new] = glyphs_.try_emplace(letter);
  Glyph& glyph = entry->second;
  if (is_new && info_) {
    // A letter that the font lacks gets index 0, the missing-glyph shape.
    glyph.index = stbtt_FindGlyphIndex(info_.get(), static_cast<int>(letter));
    int advance;
    stbtt_GetGlyphHMetrics(info_.get(), glyph.index, &advance, nullptr);
    glyph.advance = static_cast<float>(advance) * ems_per_unit_;
    Draw(glyph);
  }
  return glyph;
}

float Font::Kerning(const Glyph& left, const Glyph& right) const {
  if (!info_) return 0.0f;
  return static_cast<float>(stbtt_GetGlyphKernAdvance(info_.get(), left.index, right.index)) * ems_per_unit_;
}

void Font::Draw(Glyph& glyph) {
  Int2 size, offset;
  unsigned char* field =
      stbtt_GetGlyphSDF(info_.get(), ems_per_unit_ * kTexelsPerEm, glyph.index, kReachTexels, kOnEdge,
                        float{kOnEdge} / kReachTexels, &size.x, &size.y, &offset.x, &offset.y);
  // A glyph without ink has no field; it keeps its advance and an empty box.
  if (!field) return;
  // Fields stand side by side on shelves. At x = 1000 a field 40 wide would end at 1040, so it
  // opens a new shelf above the tallest field of the old one, and the height starts again from 0.
  if (shelf_.x + size.x > kAtlasSide) shelf_ = {0, shelf_.y + std::exchange(shelf_height_, 0)};
  if (shelf_.y + size.y <= kAtlasSide) {
    glBindTexture(GL_TEXTURE_2D, atlas_);
    // Rows are packed bytes of any width, while the default alignment of 4 would skew them.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, shelf_.x, shelf_.y, size.x, size.y, GL_RED, GL_UNSIGNED_BYTE, field);
    // The field's rows run downward.
    const Vec2 low(offset.x, -offset.y - size.y);
    // With offset.y = -30 and size.y = 36, low.y is 30 - 36 = -6, so the box runs from -0.15 to
    // 0.75 em around the baseline.
    glyph.box = Rect::Between(low / kTexelsPerEm, (low + Vec2(size)) / kTexelsPerEm);
    // The box's bottom is paired with the field's last row, which keeps the letter upright.
    glyph.uv = Rect::Between(Vec2(shelf_.x, shelf_.y + size.y) / float{kAtlasSide},
                             Vec2(shelf_.x + size.x, shelf_.y) / float{kAtlasSide});
    shelf_.x += size.x;
    shelf_height_ = std::max(shelf_height_, size.y);
  } else {
    // The glyph stays cached with an empty box, so it is not tried again and this is logged once
    // for each letter.
    Log::Warning("a font has no room left for glyph {}", glyph.index);
  }
  stbtt_FreeSDF(field, nullptr);
}

}  // namespace pipkin
