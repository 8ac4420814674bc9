#pragma once

#include <array>
#include <memory>

#include "platform/audio/sound_source.h"

namespace pipkin {

class PlayerAniController;

enum class RepeatStates {
  Idle = 0,        // Waiting for a voice.
  Listen = 1,      // Recording a phrase.
  Speak = 2,       // Saying it back.
  PlayAction = 3,  // Waiting for the animal to finish a reaction.
  Pause = 4,
  Stop = 5,     // Deaf to all but Restart.
  Restart = 6,  // Only ever asked for: it enters Idle.
};

// The voice loop. The microphone records round and round one clip; a peak above the room's recent loudness
// opens a phrase, a silence closes it, and that stretch of the clip is played back through the chosen voice.
class RepeatStateMachine : public Component {
 public:
  float _RecLowLimit = 0.1f;           // The threshold never sinks below it.
  int _Mic_Rec_Freq = 10000;           // Hz.
  int _Mic_Max_Rec_Sec = 15;           // The longest phrase.
  float _AvgVol_DurationStart = 0.8f;  // The seconds of silence that end a phrase.
  // Holds the microphone's clip, and is never played.
  Ref<SoundSource> AudioSouceListen;
  // Its group is the voice.
  Ref<SoundSource> AudioSoucePlay;
  SERIALISED(_RecLowLimit, _Mic_Rec_Freq, _Mic_Max_Rec_Sec, _AvgVol_DurationStart, AudioSouceListen,
             AudioSoucePlay);

  RepeatStates currentState() const { return state; }
  void SetCurrentState(RepeatStates wanted);

  // The peak, from 0 to 1, that a voice must pass to be heard.
  float Threshold() const { return _RecCurrent; }

 private:
  enum class Adapting { No, Yes };

  void OnEnable() override { SetCurrentState(RepeatStates::PlayAction); }
  void OnStart() override;
  void OnFrame() override;
  void OnAppPause(bool paused) override;
  void OnDisable() override;

  void LeaveState();
  void EnterIdle();
  void EnterListen();
  void EnterSpeak();
  void FollowListening();
  void FollowSpeaking();

  void MeasureLoudness(Adapting adapting);
  void NoteLoudness(Adapting adapting);
  Routine Replay();
  void Reset();
  void StartRecording(bool loop);
  void StopRecording();
  void Mime(bool listening, bool speaking);
  const SoundClip* Recording() const;

  RepeatStates state = RepeatStates::Pause;
  Ref<PlayerAniController> PlayerAni;
  bool IsPaused = false;
  float IdleStartTime = 0.0f;

  std::array<float, 256> m_dataForCalAvgVol{};
  float _AvgVol = 0.0f;  // The peak of those samples.

  // The threshold is the mean of the loudest peaks of the last five half-seconds.
  float _RecCurrent = 0.1f;
  std::array<float, 5> _RecArray{0.1f, 0.1f, 0.1f, 0.1f, 0.1f};
  int ArrayIndex = 0;
  float ArrayTime = 0.0f;
  float MaxAvgVol = 0.1f;

  float _AvgVol_Duration = 1.0f;  // The silence still needed to end the phrase.
  float _Had_Rec_Secs = 0.0f;
  float _Had_Ply_Secs = 0.0f;  // Goes on counting after the replay is cut.
  int m_rec_start_pos = 0;
  int m_rec_end_pos = 0;
  std::unique_ptr<SoundClip> phrase;
  RoutineHandle replay;
};

}  // namespace pipkin
