/*
 * Checks the loop in which the animal listens, speaks a phrase back and goes idle again, and the
 * touches that can interrupt it. Sound is fed to a pretended microphone by Hum or play.Speak, the
 * loop is followed through its states, and the answer is recorded and measured for length and
 * loudness. Most tests call Arrive first, because the loop ignores sound until it has settled. The
 * gesture tests at the end use the same scene but follow the reactions instead of the loop.
 */
#include "app/home/at_home.h"
#include "platform/audio/microphone.h"

namespace pipkin {
namespace {

using enum RepeatStates;

class VoiceLoop : public AtHomeWithoutFur {
 protected:
  static void Hum(float level, float seconds) {
    constexpr int kRate = 10000;
    // A constant level stands in for noise; 3 s make 30000 equal samples.
    Microphone::Hear(std::vector<float>(seconds * kRate, level), kRate);
  }
  // Leaves it in Speak, joining a phrase that passed the end of the 20 s recording.
  void SpeakAcrossTheSeam() {
    Arrive();
    // At 10000 samples a second, 20 s end at 200000. Past 194000 less than 0.6 s is left, so a
    // phrase of 1.5 s must run over the end.
    play.WaitUntil("the seam", [] { return Microphone::Position() > 194000; });
    play.Speak(1.5f);
    WaitFor(Speak);
  }
};

TEST_F(VoiceLoop, ItIgnoresAMurmurAndTheFirstHalfSecond) {
  Arrive();
  // 0.08 lies just below the resting threshold of 0.1.
  Hum(0.08f, 3.0f);
  play.Wait(3.0f);
  EXPECT_EQ(Loop().currentState(), Idle);
  EXPECT_FLOAT_EQ(Loop().Threshold(), 0.1f);

  Loop().SetCurrentState(Restart);
  // The hum is loud enough from the start, so the half second measured is the time the loop stays
  // deaf after a restart.
  Hum(0.9f, 2.0f);
  EXPECT_NEAR(Timed([&] { WaitFor(Listen); }), 0.5f, 0.05f);
}

TEST_F(VoiceLoop, EndlessNoiseIsCutAndRaisesTheThreshold) {
  Arrive();
  Hum(0.5f, 14.0f);
  WaitFor(Listen);
  // The hum itself lasts 14 s, so listening is ended by its own limit. The threshold then rises
  // above 0.3, which keeps steady noise from setting off another phrase, and sinks back to 0.1 in
  // quiet.
  EXPECT_NEAR(Timed([&] { WaitFor(Speak); }), 13.9f, 0.05f);
  WaitFor(Idle);
  play.Wait(1.1f);
  EXPECT_GT(Loop().Threshold(), 0.3f);
  play.Wait(3.0f);
  EXPECT_FLOAT_EQ(Loop().Threshold(), 0.1f);
}

TEST_F(VoiceLoop, APhraseAcrossTheSeamComesBackWhole) {
  SpeakAcrossTheSeam();
  const HeardSound answer = play.ListenWhile([&] { WaitFor(Idle); });
  // The first 0.7 s must be silent, so no half of the phrase is heard before both are joined.
  EXPECT_LT(answer.Between(0.0f, 0.7f).Peak(), 0.01f);
  EXPECT_NEAR(answer.SecondsLouderThan(), 1.5f, 0.25f);
}

TEST_F(VoiceLoop, ATouchWhileJoiningDropsThePhrase) {
  SpeakAcrossTheSeam();
  PokeHead();
  play.Wait(0.5f);
  EXPECT_FALSE(Loop().AudioSoucePlay->Playing());
}

TEST_F(VoiceLoop, AMicrophoneThatStopsIsStartedAgain) {
  Arrive();
  play.Speak(0.5f);
  ASSERT_EQ(Loop().currentState(), Listen);
  Microphone::Stop();
  play.Wait(1.0f);
  EXPECT_EQ(Loop().currentState(), Idle);
  play.Wait(3.0f);
  EXPECT_GT(Answer().SecondsLouderThan(), 0.7f);
}

TEST_F(VoiceLoop, StopYieldsOnlyToRestartOrAPause) {
  Arrive();
  Loop().SetCurrentState(Stop);
  // None of these may end Stop, not even a Pause asked for directly; the pause that does is the
  // one from minimising below, and coming back leads to Idle.
  for (RepeatStates wanted : {Idle, Listen, Speak, PlayAction, Pause}) Loop().SetCurrentState(wanted);
  EXPECT_EQ(Loop().currentState(), Stop);

  Device::PretendMinimised(true);
  play.RunFrames(2);
  EXPECT_FALSE(Microphone::Recording());
  Device::PretendMinimised(false);
  play.RunFrames(2);
  EXPECT_EQ(Loop().currentState(), Idle);
  EXPECT_TRUE(Microphone::Recording());
}

TEST_F(VoiceLoop, TouchesWorkWithoutAMicrophone) {
  // A refused microphone parks the loop in Pause and a missing one in Idle, but a touch must be
  // answered in both.
  for (const auto& [access, parked] :
       {std::pair{Microphone::Access::Refused, Pause}, std::pair{Microphone::Access::NoDevice, Idle}}) {
    play.Relaunch();
    Microphone::Pretend(access);
    play.Start("MainScene");
    play.Wait(3.0f);
    play.Speak();
    EXPECT_EQ(Loop().currentState(), parked);
    PokeHead();
    play.Wait(0.2f);
    EXPECT_EQ(Pose(), "touchHead");
  }
}

TEST_F(VoiceLoop, AnUnknownVoiceSoundsCommonAndStaysStored) {
  Preferences::SetText("MixerName", "Opera");
  Arrive();
  EXPECT_EQ(Loop().AudioSoucePlay->group.Get(), Assets::Load<MixerGroup>("home/voices:Common"));
  // The fallback must not overwrite the stored name.
  EXPECT_EQ(Preferences::Text("MixerName"), "Opera");
}

TEST_F(VoiceLoop, EveryVoiceIsHeardAndDiesAway) {
  Arrive();
  play.Tap("Voice");
  play.Wait(0.3f);
  for (const std::string voice :
       {"Common", "Robot", "Zombie", "Child", "Deep", "Giant", "Echo", "Ghost", "Cave", "Chipmunk"}) {
    play.Tap(voice);
    EXPECT_EQ(Preferences::Text("MixerName"), voice);
    EXPECT_EQ(Loop().AudioSoucePlay->group.Get(), Assets::Load<MixerGroup>("home/voices:" + voice));
    const HeardSound answer = Answer();
    EXPECT_GT(answer.SecondsLouderThan(), 0.7f) << voice;
    EXPECT_LT(answer.Seconds(), 5.0f) << voice;
    play.Wait(3.0f);
  }
}

TEST_F(VoiceLoop, EachHalfCopesWithoutTheOther) {
  RegisterGameClasses();
  // RepeatStateMachine must stay last, because the code after the loop looks for it in the scene
  // loaded last.
  for (const std::string half : {"PlayerAniController", "RepeatStateMachine"}) {
    play.LoadScene("children: [{" + half + ": {}, PlayerSoundControl: {}}]");
    play.Wait(0.6f);
    play.Swipe({1.0f, 0.0f});
    Scenes::Find<PlayerSoundControl>()->ClickHeadSound();
  }
  auto& loop = *Scenes::Find<RepeatStateMachine>();
  for (RepeatStates wanted : {Idle, Listen, Speak}) {
    loop.SetCurrentState(wanted);
    play.RunFrames();
  }
  EXPECT_EQ(loop.currentState(), Idle);
}

using Gestures = AtHomeWithoutFur;

TEST_F(Gestures, TapsAreQuickAndShortAndSidewaysWins) {
  struct Case {
    Vec2 travel;
    float seconds;
    int code;
  };
  // A travel of 80 is still a tap and 81 is a swipe. A press of 0.3 s without movement is nothing,
  // and {-81, 200} is a left swipe although it goes further upward than sideways.
  const Case cases[] = {{{80, 0}, 0.1f, kHeadTap},
                        {{0, 0}, 0.3f, kNoTouch},
                        {{81, 0}, 0.1f, kRightSwipe},
                        {{-81, 200}, 0.5f, kLeftSwipe},
                        {{0, -81}, 0.1f, kUprightSwipe}};
  Arrive();
  int code = kNoTouch;
  Reactions().TouchCall.Join(nullptr, [&](Object*, int touched) { code = touched; });
  const Vec2 face(240.0f, 480.0f);
  for (const Case& each : cases) {
    // Reset before each drag, so that a gesture that reports nothing can't pass on the code of the
    // one before.
    code = kNoTouch;
    play.Drag(face - each.travel, face, each.seconds);
    EXPECT_EQ(code, each.code);
  }
  code = kNoTouch;
  play.Drag(play.PointOn("Walk"), face);
  EXPECT_EQ(code, kNoTouch) << "it began on a button";
}

TEST_F(Gestures, RepeatingATouchDoesNotRestartItsSound) {
  Arrive();
  Reactions().ClickPartsAni(kBellyTap);
  play.Wait(0.3f);
  Reactions().ClickPartsAni(kBellyTap);
  // The sound has run on past 0.25 s, so the second touch left it alone. The low progress below
  // shows that the movement did start over.
  EXPECT_GT(Reactions().AudioSet->Position(), 0.25f);
  play.Wait(0.15f);
  EXPECT_LT(Body().Progress(), 0.15f);
}

}  // namespace
}  // namespace pipkin
