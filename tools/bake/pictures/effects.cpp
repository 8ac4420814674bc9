/*
 * Applies the effects that a layer asks for to its drawn bitmap, in a fixed order whatever the
 * order in the recipe. Tint, noise, bevel and rims recolour the shape itself, then outline, glow
 * and shadow go behind it, and blur and opacity act on the whole. Each step starts from the result
 * of the one before, so an outline also widens the glow and the shadow. Lengths are multiplied by
 * the unit to give pixels.
 */
#include "bake/pictures/effects.h"

#include "platform/math/random.h"

namespace pipkin::bake {
namespace {

constexpr Color kBevelLight = kWhite.WithAlpha(0.6f);
constexpr Color kBevelShade = Color::Hex(0x6a2a48).WithAlpha(0.28f);
// With y running down, this points down and a little to the right, as light from above does.
constexpr Vec2 kLightDirection{0.3f, 1.0f};
constexpr int kNoiseOctaves = 3;
// Keeps a slip of the pen from taking all the memory there is.
constexpr float kFarthestPixels = 1024.0f;

// An effect written as up to three lengths and then a colour.
struct Effect {
  // Offset x, offset y and softness where there are three lengths; a single one is in x.
  Vec3 pixels;
  Color colour;
};

float ToPixels(const DataNode& length, float unit) {
  const float pixels = length.Float() * unit;
  // Written as a negated comparison so that a NaN fails too.
  if (!(std::abs(pixels) <= kFarthestPixels)) length.Fail("this effect reaches too far");
  return pixels;
}

Effect ReadEffect(const Recipe& recipe, const DataNode& value, size_t lengths, float unit) {
  const std::vector<DataNode>& items = value.Items();
  if (items.size() != lengths + 1) {
    value.Fail(fmt::format("\"{}\" takes {} numbers and a colour", value.Key(), lengths));
  }
  // The colour is the last item, after exactly as many lengths as the check above demands.
  Effect effect{.colour = recipe.Colour(items.back())};
  for (size_t i = 0; i < lengths; ++i) effect.pixels[i] = ToPixels(items[i], unit);
  return effect;
}

// Colours the rim that the shape would uncover if it moved by the offset.
void AddRim(Bitmap& drawn, const Effect& rim) {
  // Moving the shape by (0, 2) leaves its top two rows uncovered, so a positive y colours the
  // upper edge. The third length softens the rim.
  const Mask moved = Blurred(Shifted(AlphaOf(drawn), Vec2(rim.pixels)), rim.pixels.z);
  Mask uncovered(drawn.Area());
  drawn.Area().Each([&](Int2 p) { uncovered[p] = Clamp01(1.0f - moved.At(p)); });
  // The mask is also full on clear pixels around the shape, and blending inside keeps the colour
  // off them.
  Composite(drawn, Painted(uncovered, rim.colour), Blend::Inside);
}

void AddBevel(Bitmap& drawn, float depth) {
  // Moving against the light uncovers the lower edge for the shade, and moving with it the upper
  // edge for the light. A depth of 10 shifts the shade by (-3, -10) with blur 6 and the light by
  // (1.8, 6) with blur 4.
  AddRim(drawn, {Vec3(-kLightDirection * depth, depth * 0.6f), kBevelShade});
  AddRim(drawn, {Vec3(kLightDirection * depth * 0.6f, depth * 0.4f), kBevelLight});
}

// Smooth blotches that repeat across `period` pixels, so that a picture of plain noise tiles.
void AddNoise(Bitmap& drawn, float grain, float strength, Vec2 period, RandomGenerator random) {
  // Each octave halves grain and strength: 8 and 0.2, then 4 and 0.1, then 2 and 0.05. A grain of
  // 3 stops after two octaves, and one below a pixel adds nothing, which also keeps 0 out of the
  // division.
  for (int octave = 0; octave < kNoiseOctaves && grain >= 1.0f; ++octave, grain /= 2.0f, strength /= 2.0f) {
    // Only a whole number of cells can repeat: a period of 100 and a grain of 30 give 3 cells,
    // each a little wider than asked.
    const Int2 cells = glm::max(Int2(glm::round(period / grain)), 1);
    Mask lattice({{}, cells});
    lattice.Area().Each([&](Int2 p) { lattice[p] = random.Float(-1.0f, 1.0f); });
    drawn.Area().Each([&](Int2 p) {
      const Vec2 place = glm::fract((Vec2(p) + 0.5f) / period) * Vec2(cells), t = glm::fract(place);
      // The remainder joins the last cell to the first, so opposite edges match.
      const auto at = [&](int x, int y) { return lattice.At((Int2(place) + Int2(x, y)) % cells); };
      const auto row = [&](int y) { return Lerp(at(0, y), at(1, y), Smooth01(t.x)); };
      const float gain = 1.0f + strength * Lerp(row(0), row(1), Smooth01(t.y));
      // A colour multiplied by alpha may not exceed that alpha, so brightening stops there.
      drawn[p] = Vec4(glm::min(Vec3(drawn[p]) * gain, drawn[p].a), drawn[p].a);
    });
  }
}

void Multiply(Bitmap& drawn, const Color& colour) {
  // Both sides are multiplied by alpha, so the product is as well, and a translucent colour also
  // fades the picture.
  drawn.Area().Each([&](Int2 p) { drawn[p] *= Premultiplied(colour); });
}

}  // namespace

void ApplyEffects(Bitmap& drawn, const Recipe& recipe, const DataNode& layer, float unit, Int2 picture_size) {
  if (const DataNode* tint = layer.Find("tint")) Multiply(drawn, recipe.Colour(*tint));
  if (const DataNode* noise = layer.Find("noise")) {
    const Vec2 asked = noise->Vector2();
    // Seeding from the recipe rather than from chance lets a repeated bake give the same blotches.
    AddNoise(drawn, asked.x * unit, asked.y, picture_size, RandomGenerator(recipe.Seed()));
  }
  if (const DataNode* bevel = layer.Find("bevel"); bevel && bevel->Float() > 0.0f) {
    AddBevel(drawn, ToPixels(*bevel, unit));
  }
  for (const char* key : {"shade", "shine"}) {
    if (const DataNode* rim = layer.Find(key)) AddRim(drawn, ReadEffect(recipe, *rim, 3, unit));
  }
  if (const DataNode* value = layer.Find("outline")) {
    const auto [pixels, colour] = ReadEffect(recipe, *value, 1, unit);
    // The sign is dropped, so -2 draws the same outline as 2. Going behind keeps the shape itself
    // uncovered.
    Composite(drawn, Painted(Spread(AlphaOf(drawn), std::abs(pixels.x)), colour), Blend::Behind);
  }
  if (const DataNode* value = layer.Find("glow")) {
    const auto [pixels, colour] = ReadEffect(recipe, *value, 1, unit);
    // A glow of 9 pixels first spreads by 3 at full strength and is then blurred by 6.
    const Mask halo = Blurred(Spread(AlphaOf(drawn), std::abs(pixels.x) / 3.0f), pixels.x * 2.0f / 3.0f);
    Composite(drawn, Painted(halo, colour), Blend::Behind);
  }
  if (const DataNode* value = layer.Find("shadow")) {
    const auto [pixels, colour] = ReadEffect(recipe, *value, 3, unit);
    Composite(drawn, Painted(Blurred(Shifted(AlphaOf(drawn), Vec2(pixels)), pixels.z), colour),
              Blend::Behind);
  }
  if (const DataNode* blur = layer.Find("blur")) drawn = Blurred(drawn, ToPixels(*blur, unit));
  // Comes last so that the shape and everything behind it fade as one picture, without the outline
  // showing through.
  if (const DataNode* opacity = layer.Find("opacity")) Multiply(drawn, kWhite.WithAlpha(opacity->Float()));
}

}  // namespace pipkin::bake
