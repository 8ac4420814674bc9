/*
 * Bakes small pictures to image files, decodes them with stb_image and checks coverage, colours
 * and fault messages. Look takes the layers of a picture of 100 by 100 units and returns its
 * pixels, so that places and areas in a test can be read straight from the recipe. Each call makes
 * its own Kitchen, with a reusable _dot and a model named ball for layers that refer to them.
 */
#include "bake/pictures/picture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stb_image.h>

#include "bake/kitchen.h"
#include "bake/pictures/bitmap.h"

namespace pipkin::bake {
namespace {

// The pixels of the file, from 0 to 255, for a picture of one pixel to the unit.
Raster<Vec4> Look(const std::string& layers) {
  // Recipe a stands on the first line, where the fault test expects its messages to point.
  Kitchen kitchen("pictures", "a: {size: 100, layers: [" + layers + "]}\n" +
                                  "_dot: {units: 20, layers: [{circle: [10, 10, 5], fill: green}]}");
  kitchen.Add("models/test.recipe.yaml", "ball: {sphere: 3, colour: red, material: emissive}");
  const std::string file = BakePicture(kitchen["a"]);
  Int2 size;
  // stb_image allocates the bytes, so its own function must free them. Asking for 4 channels gives
  // red, green, blue and alpha whatever the file stores.
  const std::unique_ptr<stbi_uc, void (*)(void*)> bytes(
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.data()), file.size(), &size.x, &size.y,
                            nullptr, 4),
      stbi_image_free);
  Raster<Vec4> pixels({{}, size});
  pixels.Area().Each([&](Int2 p) {
    for (int c = 0; c < 4; ++c) pixels[p][c] = bytes.get()[(p.y * size.x + p.x) * 4 + c];
  });
  return pixels;
}

TEST(Pictures, ShapesCoverTheirTrueArea) {
  // Areas are in pixels. A stroke of 4 on radius 20 spans radii 18 to 22: 484 - 324 = 160 times
  // pi. Rounding by 5 grows the box to 30 by 30 and cuts its corners: 900 - 100 + 25 pi. The
  // path's inner square runs the other way round and leaves a hole: 1600 - 400.
  const std::pair<const char*, float> cases[] = {
      {"{circle: [50.3, 50, 20]}", kPi * 400},
      {"{circle: [0, 0, 20]}", kPi * 100},
      {"{circle: [500, -500, 20]}", 0},
      {"{circle: [50, 50, 20], stroke: 4}", kPi * 160},
      {"{circle: [50, 50, 20], outline: [5, red]}", kPi * 625},
      {"{circle: [50, 50, 20], blur: 7}", kPi * 400},
      {"{box: [50, 50, 20.5, 10], rotate: 30, scale: 2}", 820},
      {"{box: [50, 50, 20, 20], round: 5}", 800 + kPi * 25},
      {"{path: M 0 0 L 40 0 40 40 0 40 Z M 10 10 L 10 30 30 30 30 10 Z}", 1200},
      {"{box: [10, 10, 10, 10], repeat: {count: 3, move: [0, 20]}, mirror: x}", 600},
      {"{box: [50, 50, 40, 40]}, {box: [70, 50, 40, 40], blend: erase}, {fill: red, blend: inside}", 800},
  };
  for (const auto& [layers, expected] : cases) {
    const Raster<Vec4> pixels = Look(layers);
    float area = 0.0f;
    // A partly covered pixel counts by its alpha, so smooth edges add up to the true area.
    pixels.Area().Each([&](Int2 p) { area += pixels.At(p).a / 255.0f; });
    // Where the expected area is 0 the tolerance is 0 too, so a circle outside the picture may not
    // leave a trace.
    EXPECT_NEAR(area, expected, expected * 0.015f) << layers;
  }
}

TEST(Pictures, PixelsHaveStraightColoursEvenWhereClear) {
  // A clear pixel keeps the red of its layer with alpha 0, so colours are not multiplied by alpha.
  // The dot has radius 5, and only at twice its size does it reach x = 87 from 80. A fill turns
  // with its layer: after 90 degrees the gradient runs downwards.
  const std::tuple<const char*, Int2, Vec4> cases[] = {
      {"{circle: [50, 50, 9], fill: red/50}", {50, 50}, {255, 0, 0, 128}},
      {"{circle: [50, 50, 9], fill: red/50}", {0, 0}, {255, 0, 0, 0}},
      {"{fill: [red, blue]}", {7, 0}, {254, 0, 1, 255}},
      {"{box: [50, 50, 100, 100], fill: [red, blue], rotate: 90}", {99, 7}, {254, 0, 1, 255}},
      {"{fill: red}, {use: _dot, at: [80, 20], scale: 2}", {87, 20}, {0, 255, 0, 255}},
      {"{use: _dot, fill: blue, shadow: [0, 30, 0, red]}", {50, 50}, {0, 0, 255, 255}},
      {"{use: _dot, fill: blue, shadow: [0, 30, 0, red]}", {50, 80}, {255, 0, 0, 255}},
      {"{fill: blue}, {model: ball, at: [25, 75], scale: 0.5}", {42, 75}, {255, 0, 0, 255}},
      {"{fill: blue}, {model: ball, at: [25, 75], scale: 0.5}", {48, 75}, {0, 0, 255, 255}},
      {"{fill: red}, {text: [50, 50, 90, I], fill: green}", {50, 25}, {0, 255, 0, 255}},
  };
  // The distance spans all four channels, in steps of 255, so only rounding is forgiven.
  for (const auto& [layers, place, expected] : cases) {
    EXPECT_LT(Distance(Look(layers).At(place), expected), 2.0f) << layers;
  }
}

TEST(Pictures, FaultsNameTheirPlace) {
  const std::pair<const char*, const char*> cases[] = {
      {"{cirle: [1, 2, 3]}", "unknown key \"cirle\""},
      {"{circle: [1, 2]}", "takes 3"},
      {"{polygon: [1, 2, 3, 4, 5]}", "x and y"},
      {"{path: L 1 2}", "starts with M"},
      {"{path: M 1 2 Z 3}", "made of"},
      {"{path: M 1 2 Q 3 4}", "missing"},
      {"{outline: [red]}", "takes 1"},
      {"{blur: 1e9}", "too far"},
      {"{model: ball, view: {clip: nap}}", "no clip \"nap\""},
      {"{use: a}", "uses itself"},
  };
  for (const auto& [layers, fault] : cases) {
    EXPECT_THAT(
        FaultOf([layers = layers] { Look(layers); }),
        testing::AllOf(testing::StartsWith("pictures/test.recipe.yaml:1"), testing::HasSubstr(fault)));
  }
}

}  // namespace
}  // namespace pipkin::bake
