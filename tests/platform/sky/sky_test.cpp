/*
 * Judges the sky by what can be seen and heard of it: pixels of a captured frame, live rain
 * particles and a playing sound. Look sets the hour and the weather, lets the change run its
 * course and returns one colour, and the tests compare such colours. Season and weather stay as
 * they were last set, so the order of the calls within a test matters.
 */
#include "platform/sky/sky.h"

#include "platform/audio/sound_source.h"
#include "platform/render/image.h"
#include "platform/render/material.h"
#include "platform/render/particles.h"
#include "platform/render/rendering.h"
#include "support/test_app.h"

namespace pipkin {
namespace {

constexpr int kClear = 0;
constexpr int kRain = 6;
constexpr int kHeavySnow = 9;
// Shares of the screen with y growing upwards: 0.9 falls in the sky and 0.1 on the ground.
constexpr Vec2 kHighUp{0.5f, 0.9f};
constexpr Vec2 kOnTheGrass{0.15f, 0.1f};

class Outdoors : public testing::Test {
 protected:
  Outdoors() {
    app.LoadScene(R"(
children:
  - {name: Camera, tag: MainCamera, position: [0, 1.2, 4], rotation: [-6, 180, 0], Camera: {field_of_view: 55}}
  - {template: sky/sky}
  - {scale: 40, MeshRenderer: {mesh: plane, tint: leaf}}
  - {model: common/tree_round, position: [-2, 0, -6]}
  - {model: animals/pipkin})");
  }

  // The colour at a share of the screen, once the change has come on.
  Color Look(float hour, int weather, Vec2 at) {
    Sky::Current()->hour = hour;
    Sky::Current()->SetWeather(weather);
    // Twenty seconds of change need no pictures, so drawing is off for them. It must be on again
    // for a frame before the capture, which would otherwise not show the new sky.
    Rendering::SetDrawing(false);
    app.RunSeconds(20.0f);
    Rendering::SetDrawing(true);
    app.RunFrames();
    const Image frame = Rendering::CaptureFrame();
    const Int2 pixel(at * Vec2(frame.size));
    return frame.At(pixel.x, pixel.y).ToColor();
  }

  TestApp app;
};

TEST_F(Outdoors, NightIsDarkerThanDay) {
  EXPECT_GT(Look(12.0f, kClear, kHighUp).b, 0.85f);
  EXPECT_LT(Look(0.0f, kClear, kHighUp).g, 0.5f);
  const float by_day = Look(12.0f, kClear, kOnTheGrass).g;
  EXPECT_LT(Look(0.0f, kClear, kOnTheGrass).g, by_day - 0.15f);
}

TEST_F(Outdoors, RainFallsAndIsHeardUntilItClears) {
  // Sound counts only if the source both plays and has some volume.
  const auto raining = [&] {
    const SoundSource* patter = app.Named("Patter").Find<SoundSource>();
    return std::pair(!app.Named("Rain").Find<ParticleEmitter>()->Particles().empty(),
                     patter->Playing() && patter->volume > 0.0f);
  };
  Look(12.0f, kRain, kHighUp);
  EXPECT_EQ(raining(), std::pair(true, true));
  // 99 is no known weather, so the rain set before it has to stay.
  Look(12.0f, 99, kHighUp);
  EXPECT_EQ(Sky::Current()->weather, kRain);
  Look(12.0f, kClear, kHighUp);
  EXPECT_EQ(raining(), std::pair(false, false));
}

TEST_F(Outdoors, WinterWhitensTheGrassAndEndsWithItsScene) {
  // Blue tells grass from snow: green grass has little of it, white snow has much.
  EXPECT_LT(Look(12.0f, kClear, kOnTheGrass).b, 0.5f);
  Sky::Current()->season = Season::Winter;
  EXPECT_GT(Look(12.0f, kHeavySnow, kOnTheGrass).b, 0.7f);
  app.LoadScene("children: []");
  // The shader globals are not part of a scene, so the snow has to be taken back when its scene
  // goes.
  EXPECT_EQ(Rendering::Globals().numbers["_SnowCover"], 0.0f);
}

}  // namespace
}  // namespace pipkin
