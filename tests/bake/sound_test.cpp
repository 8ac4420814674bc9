/*
 * Bakes short sounds and measures the samples for timing, pitch, loudness and the seam of a loop,
 * and checks fault messages. Hear turns a recipe into a file, takes the samples out of it and
 * scales them to the range from -1 to 1. HertzAt then finds a pitch by counting waves, so no
 * reference recordings are needed.
 */
#include "bake/sounds/sound.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "bake/kitchen.h"
#include "bake/sounds/signal.h"

namespace pipkin::bake {
namespace {

Signal Hear(const std::string& yaml) {
  constexpr size_t kHeaderBytes = 44;
  const std::string file = BakeSound(Kitchen("sounds", yaml)["a"]);
  uint32_t data_bytes = 0;
  // The last four bytes of the header give the size of the data, which must account for the rest
  // of the file.
  std::memcpy(&data_bytes, &file[kHeaderBytes - 4], 4);
  EXPECT_EQ(file.size(), kHeaderBytes + data_bytes);
  std::vector<int16_t> samples(data_bytes / 2);
  std::memcpy(samples.data(), &file[kHeaderBytes], data_bytes);
  Signal signal(samples.begin(), samples.end());
  Amplify(signal, 1.0f / 32767.0f);
  return signal;
}

// Of a plain tone, over the fifth of a second from `seconds`.
float HertzAt(const Signal& signal, float seconds) {
  // Counts rises through 0.01, a little above zero, so that silence reads as 0. One rise in a
  // fifth of a second stands for 5 Hz, which is why the tests allow 6.
  int rises = 0;
  for (size_t i = SamplesIn(seconds); i < SamplesIn(seconds + 0.2f); ++i) {
    rises += signal.at(i) <= 0.01f && signal.at(i + 1) > 0.01f;
  }
  return rises * 5.0f;
}

TEST(Sounds, NotesSoundOnTimeAndInTuneAndFollowTheChords) {
  const Signal tune = Hear(
      "_tone: {layers: [{wave: sine}]}\n"
      "a: {tempo: 120, chords: F Am Bb, layers: [{use: _tone, steps: 1, notes: C#5 - . 3 |}]}");
  // At tempo 120 a beat lasts half a second, so three chords of four beats take 6 seconds.
  EXPECT_EQ(tune.size(), SamplesIn(6.0));
  // In each bar C#5 sounds for two beats, then comes a beat of rest, then the chord's third: A
  // (440) for F, C (262) for Am and D (294) for Bb.
  const std::pair<float, float> heard[] = {{0.1f, 554}, {0.7f, 554}, {1.2f, 0},  {1.6f, 440},
                                           {2.1f, 554}, {3.6f, 262}, {5.6f, 294}};
  for (const auto& [seconds, hertz] : heard) EXPECT_NEAR(HertzAt(tune, seconds), hertz, 6.0f) << seconds;
}

TEST(Sounds, ALoopCarriesItsTailOverTheSeam) {
  const Signal loop =
      Hear("a: {loop: 1, layers: [{pitch: 101, at: 0.7, length: 0.6, attack: 0.1, release: 0.1}]}");
  ASSERT_EQ(loop.size(), SamplesIn(1.0));
  // The tone runs from 0.7 to at least 1.3 seconds, so what passes the end must be heard at the
  // start of the loop.
  EXPECT_NEAR(HertzAt(loop, 0.0f), 101.0f, 6.0f);
  EXPECT_NEAR(loop.back(), loop.front(), Peak(loop) * 0.02f);
}

TEST(Sounds, LoudnessIsMetButNeverByClipping) {
  const Signal quiet = Hear("a: {loudness: -20, layers: [{length: 0.5, gain: 30}]}");
  // -20 decibels is a root mean square of 0.1, and a sine's peak is the square root of 2 times
  // that.
  EXPECT_NEAR(Peak(quiet), 0.1f * std::sqrt(2.0f), 0.01f);
  const Signal loud = Hear("a: {loudness: 0, reverb: [0.5, 1], layers: [{wave: noise, decay: 0.05}]}");
  // Full loudness would push the peaks of this noise out of range, so the level stops at a peak
  // near 0.9. The last sample must be exactly 0, with the reverb faded out.
  EXPECT_NEAR(Peak(loud), 0.9f, 0.05f);
  EXPECT_EQ(loud.back(), 0.0f);
}

TEST(Sounds, FaultsNameTheirPlace) {
  const std::pair<const char*, const char*> cases[] = {
      {"a: {layers: [{pich: 3}]}", "unknown key \"pich\""},
      {"a: {layers: [{use: b, pitch: 3}]}\nb: {layers: [{}]}", "unknown key \"pitch\""},
      {"a: {layers: [{notes: C4 H4}]}", "\"H4\" is not a note"},
      {"a: {layers: [{notes: 1 3}]}", "\"1\" is not a note"},
      {"a: {layers: [{notes: C4 D4 E4 F4 | C4 |, steps: 1}]}", "bar 2 does not have 4 beats"},
      {"a: {chords: C7, layers: []}", "not a chord"},
      {"a: {layers: [{length: 1e9}]}", "a time must be"},
      {"a: {layers: [{pitch: []}]}", "at least one"},
      {"a: {layers: [{gain: 0}]}", "silent"},
  };
  for (const auto& [yaml, fault] : cases) {
    EXPECT_THAT(FaultOf([yaml = yaml] { Hear(yaml); }),
                testing::AllOf(testing::StartsWith("sounds/test.recipe.yaml:1"), testing::HasSubstr(fault)));
  }
}

}  // namespace
}  // namespace pipkin::bake
