/*
 * Plays made-up tones through the real mixer and measures what comes out. The fixture collects the
 * left channel of each mix while frames run, and the tests compare the strength of single
 * frequencies, the peak and the largest jump between samples. Most tests load a small scene, start
 * a source, listen for some time and then measure. The microphone is tested the same way in
 * reverse, and the last tests cover sound files and a failing loudspeaker.
 */
#include "platform/audio/audio.h"

#include <gmock/gmock.h>

#include <thread>

#include "platform/audio/audio_system.h"
#include "platform/audio/microphone.h"
#include "platform/audio/sound_source.h"
#include "platform/base/files.h"
#include "platform/scene/clock.h"
#include "support/test_app.h"

namespace pipkin {
namespace {

using Samples = std::vector<float>;
using testing::ElementsAre;
using testing::HasSubstr;

// A clip at this rate holds pitches up to 5000 Hz. Poor resampling mirrors a tone about that
// limit, so 3000 Hz would also show at 7000 Hz, and 9000 Hz would turn up at 1000 Hz.
constexpr int kVoiceRate = 10000;

Samples Tone(double hertz, float seconds, int rate, float level = 0.5f) {
  Samples samples(RoundToInt(seconds * rate));
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = level * std::sin(2.0 * M_PI * hertz * i / rate);
  return samples;
}

// Assets takes ownership of the clip, so the caller must not delete it.
SoundClip* ClipOf(const Samples& samples, int rate) {
  auto* clip = Assets::Keep(std::make_unique<SoundClip>("tone", samples.size(), 1, rate));
  clip->WriteSamples(samples);
  return clip;
}

// The amplitude of one frequency.
float LevelAt(const Samples& samples, double hertz, int rate = Audio::kRate) {
  // Comparing with both a cosine and a sine makes the result independent of phase. The window
  // fades both ends so that other frequencies leak in less; it averages 1, so a tone of amplitude
  // 0.5 reads as 0.5. The samples must not be empty, as their number is the divisor.
  double along = 0.0, across = 0.0;
  for (size_t i = 0; i < samples.size(); ++i) {
    const double window = 1.0 - std::cos(2.0 * M_PI * i / samples.size());
    along += window * samples[i] * std::cos(2.0 * M_PI * hertz * i / rate);
    across += window * samples[i] * std::sin(2.0 * M_PI * hertz * i / rate);
  }
  return 2.0 * std::hypot(along, across) / samples.size();
}

// The samples must not be empty, because the largest of none is undefined.
float Peak(const Samples& samples) { return std::max(std::ranges::max(samples), -std::ranges::min(samples)); }

// A click or a gap shows up as a jump between neighbouring samples far larger than the tone itself
// makes.
float LargestStep(const Samples& samples) {
  float step = 0.0f;
  for (size_t i = 1; i < samples.size(); ++i) step = std::max(step, std::abs(samples[i] - samples[i - 1]));
  return step;
}

class AudioTest : public testing::Test {
 protected:
  AudioTest() {
    Audio::Mixed().Join(nullptr, [this](std::span<const float> samples) {
      // Left and right samples alternate, so every second one belongs to the left channel.
      for (size_t i = 0; i < samples.size(); i += 2) left.push_back(samples[i]);
    });
  }

  // Each call loads a new scene, which ends the one before; a reference from an earlier call must
  // not be used afterwards.
  SoundSource& Source(const std::string& fields = "{}") {
    app.LoadScene("children: [{name: Ears, SoundListener: {}}, {name: S, SoundSource: " + fields + "}]");
    return *app.Named("S").Find<SoundSource>();
  }
  // The counter gives each effect a mixer file of its own: the first is mixers/test/1.yaml,
  // reached as test/1:G.
  SoundSource& Through(const std::string& effect) {
    const std::string name = "test/" + std::to_string(++mixers);
    Assets::Supply("mixers/" + name + ".yaml", "groups: {G: {effects: [" + effect + "]}}");
    return Source("{group: '" + name + ":G'}");
  }
  // Returns the sound of this stretch alone, its length rounded to whole frames. The member left
  // goes on collecting after the copy is returned, which lets a test look at a longer stretch.
  Samples Listen(float seconds) {
    left.clear();
    app.RunFrames(RoundToInt(seconds * Clock::kUsualFrameRate));
    return left;
  }

  TestApp app;
  Samples left;
  int mixers = 0;
};

TEST_F(AudioTest, PlaysALowRateCleanlyInRealTime) {
  SoundSource& source = Source();
  source.clip = ClipOf(Tone(3000, 1.1f, kVoiceRate), kVoiceRate);
  // With game time standing still, the sound must still advance by a full second.
  Clock::SetScale(0.0f);
  source.Play();
  EXPECT_TRUE(source.Playing());
  const Samples heard = Listen(1.0f);
  EXPECT_EQ(heard.size(), Audio::kRate);
  EXPECT_NEAR(source.Position(), 1.0f, 0.001f);
  EXPECT_NEAR(LevelAt(heard, 3000), 0.5f, 0.01f);
  // This is the mirror image at 7000 Hz that plain resampling would leave.
  EXPECT_LT(LevelAt(heard, kVoiceRate - 3000), 0.0005f);
  // The clip lasts 1.1 s, so 1.2 s of listening passes its end.
  Listen(0.2f);
  EXPECT_FALSE(source.Playing());
}

TEST_F(AudioTest, OneShotsOverlapAndSurviveAChangeOfClipButNotBeingSwitchedOff) {
  SoundSource& source = Source("{loop: true}");
  // A tenth of a second holds exactly 30 periods of 300 Hz, so the loop joins without a jump.
  source.clip = ClipOf(Tone(300, 0.1f, Audio::kRate, 0.2f), Audio::kRate);
  source.Play();
  source.PlayOnce(ClipOf(Tone(500, 3, Audio::kRate), Audio::kRate), 0.5f);
  Samples heard = Listen(0.4f);
  EXPECT_NEAR(LevelAt(heard, 300), 0.2f, 0.01f);
  // The tone's level of 0.5 times the volume of 0.5 gives 0.25.
  EXPECT_NEAR(LevelAt(heard, 500), 0.25f, 0.01f);

  // Taking the clip away ends the loop, while the one-shot of 3 s goes on and keeps the source
  // playing.
  source.clip = nullptr;
  heard = Listen(0.4f);
  EXPECT_LT(LevelAt(heard, 300), 0.001f);
  EXPECT_TRUE(source.Playing());

  app.RunFrames(3);
  source.SetEnabled(false);
  EXPECT_FALSE(source.Playing());
  app.RunFrames(3);
  // The member left still holds everything since the last Listen, so the check spans the sound
  // before, during and after the stop.
  EXPECT_LT(LargestStep(left), 0.03f) << "a stop must not click";
  EXPECT_EQ(Peak(Listen(0.1f)), 0.0f);
}

TEST_F(AudioTest, AnOverloadIsTurnedDownWithoutDistortion) {
  SoundSource& source = Source();
  // Six equal tones in step add up to 3.0, three times full scale.
  for (int i = 0; i < 6; ++i) source.PlayOnce(ClipOf(Tone(200, 2, Audio::kRate), Audio::kRate));
  const Samples heard = Listen(1.0f);
  EXPECT_LE(Peak(heard), 1.0f);
  EXPECT_GT(LevelAt(heard, 200), 0.9f);
  // Cutting off the peaks would add a third harmonic, which is 600 Hz here.
  EXPECT_LT(LevelAt(heard, 600), 0.002f);
}

TEST_F(AudioTest, SpatialSoundFadesWithDistanceAndComesFromItsSide) {
  SoundSource& source = Source("{loop: true, spatial: 1, near: 2, far: 10}");
  source.clip = ClipOf(Tone(400, 1, Audio::kRate), Audio::kRate);
  source.Play();
  const auto level_at = [&](const Vec3& position) {
    source.Owner().SetPosition(position);
    return LevelAt(Listen(0.2f), 400);
  };
  // At distance 1 the source is inside near and keeps its full level; at 11 it is beyond far and
  // silent.
  EXPECT_NEAR(level_at({0, 0, 1}), 0.5f, 0.01f);
  EXPECT_GT(level_at({-5, 0, 0}), 2.0f * level_at({5, 0, 0}));
  EXPECT_LT(level_at({0, 0, 11}), 0.001f);
}

TEST_F(AudioTest, ExposedLevelsApplyUntilTheNextScene) {
  Assets::Supply("mixers/test/m.yaml", "{volume: -80, exposed: All, groups: {G: {exposed: Own}}}");
  SoundSource& source = Source("{group: 'test/m:G', loop: true}");
  // This pitch falls exactly on band 8 of the spectrum, which keeps the energy out of band 3.
  source.clip = ClipOf(Tone(8.0 * Audio::kRate / (2 * Audio::kBands), 5, Audio::kRate), Audio::kRate);
  source.Play();
  EXPECT_EQ(Peak(Listen(0.1f)), 0.0f);

  Mixer& mixer = *source.group->OwningMixer();
  mixer.SetLevel("All", 0.0f);
  mixer.SetLevel("Own", -6.02f);
  mixer.SetLevel("Nobody", -80.0f);
  Audio::SetVolume(0.5f);
  Listen(0.1f);
  // -6.02 dB is a factor of 0.5. Tone, group and overall volume multiply to 0.5 * 0.5 * 0.5 =
  // 0.125, and the unknown name changes nothing.
  EXPECT_NEAR(Audio::Spectrum()[8], 0.125f, 0.002f);
  EXPECT_LT(Audio::Spectrum()[3], 0.001f);

  // Loading the next scene must bring back the levels written in the mixer file.
  Source();
  EXPECT_EQ(mixer.Level("All"), -80.0f);
  EXPECT_EQ(mixer.Level("Own"), 0.0f);
}

TEST_F(AudioTest, EachEffectChangesAToneInItsOwnWayAndDiesAway) {
  // Each case names the pitch where the effect should put energy from a 400 Hz tone. The ring at
  // 50 splits it into 350 and 450 Hz at half the level, 0.25 each. The low pass at 100 leaves
  // about (100 / 400) squared of 0.5, or 0.03.
  const struct {
    const char* effect;
    double hertz;
    float least, most;
    bool has_tail = false;
  } cases[] = {{"{pitch: 1.5}", 600, 0.4f, 0.55f},
               {"{pitch: 0.6}", 240, 0.4f, 0.55f},
               {"{ring: 50}", 450, 0.24f, 0.26f},
               {"{distortion: 8}", 1200, 0.04f, 0.2f},
               {"{vibrato: 10, depth: 0.001}", 410, 0.2f, 0.3f},
               {"{low_pass: 100}", 400, 0.025f, 0.035f},
               {"{echo: 0.3}", 400, 0.5f, 1.0f, true},
               {"{reverb: 2}", 400, 0.02f, 1.0f, true}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.effect);
    Through(each.effect).PlayOnce(ClipOf(Tone(400, 1.0f, kVoiceRate), kVoiceRate));
    // The first 0.4 s are skipped so that the start of the effect is not measured. The tone ends
    // at 1.0 s, and the tail is looked for from 1.3 s on.
    Listen(0.4f);
    const Samples heard = Listen(0.6f);
    EXPECT_GT(LevelAt(heard, each.hertz), each.least);
    EXPECT_LT(LevelAt(heard, each.hertz), each.most);
    EXPECT_LT(LargestStep(heard), 0.08f) << "it crackles";
    Listen(0.3f);
    EXPECT_EQ(Peak(Listen(0.2f)) > 0.005f, each.has_tail);
    Listen(2.0f);
    EXPECT_LT(Peak(Listen(0.2f)), 0.001f);
  }
}

TEST_F(AudioTest, EveryShippedVoiceIsHeardAndFallsSilent) {
  Mixer& voices = *Assets::Load<Mixer>("home/voices");
  // The loop goes through the groups of the shipped mixer, so a new voice is tested without a
  // change here.
  for (const auto& [name, settings] : voices.groups) {
    SCOPED_TRACE(name);
    Source("{group: 'home/voices:" + name + "'}").PlayOnce(ClipOf(Tone(300, 0.5f, kVoiceRate), kVoiceRate));
    EXPECT_EQ(voices.Level(name + "Volume"), 0.0f);
    EXPECT_GT(Peak(Listen(1.0f)), 0.2f);
    Listen(2.0f);
    EXPECT_LT(Peak(Listen(0.3f)), 0.002f);
  }
}

TEST_F(AudioTest, TheMicrophoneFillsALoopingOrAOnePassClip) {
  const SoundClip* clip = Microphone::Start(true, 1, kVoiceRate);
  Listen(0.8f);
  Samples speech = Tone(700, 1, Audio::kRate);
  // A clip at 10000 Hz cannot hold 9000 Hz; unless it is filtered out first, it would appear as a
  // false 1000 Hz.
  const Samples hiss = Tone(9000, 1, Audio::kRate);
  std::ranges::transform(speech, hiss, speech.begin(), std::plus());
  Microphone::Hear(speech, Audio::kRate);
  Listen(0.4f);
  // 1.2 s make 12000 samples in a clip of 10000, so the position has wrapped to 2000. The speech
  // began at 8000, and the 4000 samples read from there cross the end of the clip.
  EXPECT_EQ(Microphone::Position(), 2000);
  Samples across_the_end(4000);
  clip->ReadSamples(across_the_end, 8000);
  EXPECT_NEAR(LevelAt(across_the_end, 700, kVoiceRate), 0.5f, 0.01f);
  EXPECT_LT(LevelAt(across_the_end, kVoiceRate - 9000, kVoiceRate), 0.001f);

  // A one-pass recording stops by itself when its second is full: still running at 0.9 s, over at
  // 1.1 s.
  Microphone::Start(false, 1, kVoiceRate);
  Listen(0.9f);
  EXPECT_TRUE(Microphone::Recording());
  Listen(0.2f);
  EXPECT_FALSE(Microphone::Recording());

  Microphone::Pretend(Microphone::Access::Refused);
  EXPECT_EQ(Microphone::Start(true, 1, kVoiceRate), nullptr);
}

TEST_F(AudioTest, DamagedContentIsReportedByName) {
  const std::string good = Assets::ReadFile(Assets::FilesIn("sounds").front());
  const auto zeroed = [&](size_t at, size_t count) {
    return std::string(good).replace(at, count, count, '\0');
  };
  // Besides the empty and the cut-off files, the cases blank single fields of the header. In the
  // usual WAV layout these are the format, the channel count, the rate and the bits per sample.
  for (const std::string& bytes : {std::string(), good.substr(0, 30), good.substr(0, good.size() / 2),
                                   zeroed(20, 2), zeroed(22, 2), zeroed(24, 4), zeroed(34, 2)}) {
    const std::string name = "bad" + std::to_string(++mixers);
    Assets::Supply("sounds/" + name + ".wav", bytes);
    EXPECT_EQ(Assets::Load<SoundClip>(name), nullptr);
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr(name + ".wav")));
  }
  // With a feedback above 1 each repeat would be louder than the last, so the file must be refused
  // by name and line.
  Assets::Supply("mixers/runaway.yaml", "effects: [{echo: 0.2, feedback: 1.5}]");
  Assets::Load<Mixer>("runaway");
  EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("runaway.yaml:1")));
}

TEST(AudioFiles, ARecordedMixCanBeHeardByTheMicrophone) {
  const ScratchFolder folder;
  const std::string path = folder.Path() + "/mix.wav";
  {
    // The inner scope ends this app before the next one opens the file it has recorded.
    TestApp app({.record_file = path});
    SceneObject::Create("S")->Add<SoundSource>()->PlayOnce(ClipOf(Tone(440, 1, kVoiceRate), kVoiceRate));
    app.RunFrames(Clock::kUsualFrameRate);
  }
  {
    TestApp app({.microphone_file = path});
    const SoundClip* clip = Microphone::Start(true, 1, kVoiceRate);
    app.RunFrames(Clock::kUsualFrameRate);
    Samples heard(kVoiceRate);
    clip->ReadSamples(heard);
    EXPECT_NEAR(LevelAt(heard, 440, kVoiceRate), 0.5f, 0.01f);
  }
  Files::Replace(path, "junk");
  EXPECT_THROW(TestApp({.microphone_file = path}), std::runtime_error);
  // The path is a plain file by now, so nothing can be created below it.
  EXPECT_THROW(TestApp({.record_file = path + "/below.wav"}), std::runtime_error);
}

TEST(Loudspeaker, ALostOneIsLoggedOnceAndTheMixGoesOn) {
  // This driver writes to a file, and drops its device when that fails.
  setenv("SDL_AUDIODRIVER", "disk", /*replace=*/1);
  // Every write to this device fails as if the disk were full.
  setenv("SDL_DISKAUDIOFILE", "/dev/full", /*replace=*/1);
  std::vector<std::string> lines;
  const Log::Diversion diversion([&](Log::Level, const std::string& line) { lines.push_back(line); });
  AudioSystem audio({.headless = false});
  // The loss can take a while to show, so this waits up to 30 s. Ending frames of zero length
  // gives the system the chance to notice it without mixing any sound time.
  for (int tries = 0; lines.empty() && tries < 3000; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    audio.EndFrame(0.0f);
  }
  size_t samples = 0;
  // Joined after the loss, so the count covers just the one second that follows, with two
  // channels.
  audio.mixed.Join(nullptr, [&](std::span<const float> mix) { samples += mix.size(); });
  audio.EndFrame(1.0f);
  EXPECT_EQ(samples, 2u * Audio::kRate);
  EXPECT_THAT(lines, ElementsAre(HasSubstr("lost")));
}

}  // namespace
}  // namespace pipkin
