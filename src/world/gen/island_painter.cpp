#include "world/gen/island_painter.h"

#include "platform/render/material.h"
#include "platform/render/rendering.h"
#include "platform/render/texture.h"
#include "world/gen/world_generator.h"

namespace pipkin::Thornmere::WorldGen {
namespace {

constexpr int kSide = 256;          // Pixels.
constexpr float kOpenSea = 10.0f;   // Around the coast, so that the picture ends in deep water.
constexpr float kBlurReach = 1.8f;  // Of one pass. It blends the biomes and gives shores their slope.
constexpr int kBlurPasses = 3;
// Swimming begins at a zone's true border, so the painted shore must stay near it, in corners too.
constexpr float kShoreRipple = 0.4f;
constexpr float kShoreCrispness = 0.4f;

// Smooth, irregular waves from -1 to 1, about `length` apart.
float Wobble(Vec2 at, float length) {
  at *= 2.0f * kPi / length;
  return 0.6f * std::sin(at.x + 1.3f * std::sin(at.y * 0.73f)) +
         0.4f * std::sin(at.y * 1.21f + 1.7f * std::sin(at.x * 0.57f));
}

Vec2 Stray(Vec2 at, float length, float by) {
  return at + by * Vec2(Wobble(at, length), Wobble({-at.y, at.x}, length));
}

struct Site {
  Vec2 at;
  Color color;
  bool is_water;
};

const Site& Nearest(const std::vector<Site>& sites, Vec2 at) {
  return *std::ranges::min_element(sites, {}, [&](const Site& site) { return LengthSquared(site.at - at); });
}

// Blurs the rows and makes them the columns, so that twice over blurs both ways.
std::vector<Vec4> BlurAndTurn(const std::vector<Vec4>& pixels, int reach) {
  std::vector<Vec4> turned(pixels.size());
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      Vec4 sum;
      for (int i = x - reach; i <= x + reach; ++i) sum += pixels[y * kSide + Clamp(i, 0, kSide - 1)];
      turned[x * kSide + y] = sum / (2.0f * reach + 1.0f);
    }
  }
  return turned;
}

std::vector<Vec4> Blurred(std::vector<Vec4> pixels, int reach) {
  for (int pass = 0; pass < 2 * kBlurPasses; ++pass) pixels = BlurAndTurn(pixels, reach);
  return pixels;
}

Image Softened(const std::vector<Vec4>& pixels, int reach) {
  const std::vector<Vec4> soft = Blurred(pixels, reach);
  const std::vector<Vec4> crisp = Blurred(pixels, 1);
  Image image{Int2(kSide)};
  for (size_t i = 0; i < pixels.size(); ++i) {
    image.pixels.push_back(
        Pixel::From(Color::From(soft[i]).WithAlpha(Lerp(soft[i].a, crisp[i].a, kShoreCrispness))));
  }
  return image;
}

}  // namespace

void IslandPainter::OnCreate() {
  if (auto* generator = Sibling<WorldGenerator>()) generator->afterWorldGen.Join(this, &IslandPainter::Paint);
}

// The picture's colour is that of the land, also under water, and its alpha runs from deep water to inland.
void IslandPainter::Paint() {
  const WorldGenerator& generator = *Sibling<WorldGenerator>();
  std::vector<Site> sites;
  for (const BiomeZone* zone : generator.zones) {
    const Vec3 at = zone->Owner().Position();
    const Material* floor = zone->data->floor_material;
    sites.push_back({{at.x, at.z}, floor ? floor->GetColor("_Color") : kWhite, zone->data->is_water});
  }

  const float span = 2.0f * (generator.map_size + widest_beach + kOpenSea);
  std::vector<Vec4> pixels;
  for (int i = 0; i < kSide * kSide; ++i) {
    const Vec2 at = ((Vec2(i % kSide, i / kSide) + 0.5f) / float{kSide} - 0.5f) * span;
    const float beach = Lerp(narrowest_beach, widest_beach, 0.5f + 0.5f * Wobble(at, 37.0f));
    const bool offshore = Length(glm::max(glm::abs(at) - generator.map_size, 0.0f)) > beach;
    const bool wet = offshore || Nearest(sites, Stray(at, 13.0f, kShoreRipple)).is_water;
    const Color color = Nearest(sites, Stray(at, 19.0f, meander)).color * (1.0f + dapple * Wobble(at, 11.0f));
    pixels.push_back(color.WithAlpha(wet ? 0.0f : 1.0f).Vector());
  }

  Image picture = Softened(pixels, CeilToInt(kBlurReach * kSide / span));
  Rendering::Globals().textures["_IslandMap"] =
      Assets::Keep(std::make_unique<Texture>(std::move(picture)), generator.world);
  Rendering::Globals().numbers["_IslandSpan"] = span;
}

}  // namespace pipkin::Thornmere::WorldGen
