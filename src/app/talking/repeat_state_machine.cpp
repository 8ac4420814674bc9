/*
 * Runs the voice loop as a state machine stepped once a frame. SetCurrentState is the usual way
 * between states: LeaveState closes the old one, then the new one's entry step runs. Idle and
 * Listen take peaks from the microphone's looping clip through MeasureLoudness. Listen marks a
 * phrase by its start and end positions in that clip, and Speak copies the stretch out and plays
 * it. Pausing the app or disabling the component goes around these steps, since StopRecording sets
 * Pause directly.
 */
#include "app/talking/repeat_state_machine.h"

#include <numeric>

#include "app/talking/player_ani_controller.h"
#include "platform/audio/audio.h"
#include "platform/audio/microphone.h"
#include "platform/base/log.h"
#include "platform/scene/clock.h"
#include "platform/scene/scenes.h"

namespace pipkin {
namespace {

// Longer than the default longest phrase of 15 s, so the looping clip does not run over the start
// of a phrase before it is copied.
constexpr int kRecordingSeconds = 20;
// The copied phrase is labelled with this rate, so it keeps its speed and pitch only while
// _Mic_Rec_Freq has the same value, as it does by default.
constexpr int kReplayRate = 10000;
// Deaf for this long on entering Idle, so that it does not answer its own last word.
constexpr float kSettlingSeconds = 0.5f;
// A phrase is noticed only once it is loud, so it is taken to have begun this much earlier.
constexpr float kPreRollSeconds = 0.5f;
constexpr float kLengthMarginSeconds = 0.6f;
constexpr float kPeakSeconds = 0.5f;
constexpr int kTooFewSamples = 100;
constexpr float kJoiningPause = 0.1f;
// Echoes get this long before the output is tested for silence.
constexpr float kRingOutSeconds = 1.0f;
constexpr int kEdgeBands = 4;
constexpr float kSilentSpectrum = 0.01f;

// Adds up the first four and the last four bands, so the spectrum must hold at least four.
bool OutputIsSilent() {
  const auto spectrum = Audio::Spectrum();
  const float low = std::accumulate(spectrum.begin(), spectrum.begin() + kEdgeBands, 0.0f);
  return std::accumulate(spectrum.end() - kEdgeBands, spectrum.end(), low) < kSilentSpectrum;
}

void Silence(SoundSource* source) {
  if (source) source->Stop();
}

void Empty(SoundSource* source) {
  Silence(source);
  if (source) source->clip = nullptr;
}

}  // namespace

void RepeatStateMachine::SetCurrentState(RepeatStates wanted) {
  using enum RepeatStates;
  // Asking for the current state again does nothing, so timers and positions are not restarted by
  // repeated calls.
  if (wanted == state || (state == Stop && wanted != Restart)) return;
  LeaveState();
  // The state is set before its entry step runs, because EnterIdle may replace it with Pause and
  // EnterSpeak may ask for Idle at once.
  state = wanted == Restart ? Idle : wanted;
  switch (state) {
    case Idle:
      return EnterIdle();
    case Listen:
      return EnterListen();
    case Speak:
      return EnterSpeak();
    case PlayAction:
      Mime(false, false);
      return Silence(AudioSoucePlay);
    default:
      return Reset();
  }
}

void RepeatStateMachine::LeaveState() {
  if (state == RepeatStates::Listen) {
    m_rec_end_pos = Microphone::Position();
    if (PlayerAni) PlayerAni->SetListenState(false);
  } else if (state == RepeatStates::Speak) {
    // Without this, a replay still waiting out its joining pauses would start to sound in the next
    // state.
    StopRoutine(replay);
    if (PlayerAni) PlayerAni->SetSpeakState(false);
    _AvgVol = 0.0f;
  }
}

void RepeatStateMachine::EnterIdle() {
  if (!Microphone::Permitted()) {
    Mime(false, false);
    // OnFrame does nothing in Pause, so the loop rests until someone asks for a state again.
    // Asking for Idle then works, since the state is no longer Idle.
    state = RepeatStates::Pause;
    return;
  }
  Reset();
  IdleStartTime = Clock::Now();
}

void RepeatStateMachine::EnterListen() {
  if (PlayerAni) PlayerAni->SetListenState(true);
  _Had_Rec_Secs = _AvgVol = 0.0f;
  _AvgVol_Duration = _AvgVol_DurationStart;
  Silence(AudioSoucePlay);
  if (const SoundClip* recording = Recording()) {
    _Had_Rec_Secs = kPreRollSeconds;
    // The clip is a ring, so a start before its beginning wraps to its end. At 10000 Hz the
    // pre-roll is 5000 frames: from position 2000 the start is -3000, which in a clip of 200000
    // frames becomes 197000.
    m_rec_start_pos = Microphone::Position() - Truncate(_Mic_Rec_Freq * kPreRollSeconds);
    if (m_rec_start_pos < 0) m_rec_start_pos += recording->Frames();
  } else {
    StartRecording(false);
    m_rec_start_pos = m_rec_end_pos = 0;
  }
}

void RepeatStateMachine::EnterSpeak() {
  if (!Recording() || !AudioSoucePlay) return SetCurrentState(RepeatStates::Idle);
  Mime(false, true);
  _Had_Ply_Secs = _AvgVol = 0.0f;
  // Stopped but not emptied, since Replay copies the phrase out of this source's clip.
  Silence(AudioSouceListen);
  replay = StartRoutine(Replay());
}

// The phrase is moved to the front of a copy of the whole recording. What follows it there is never reached,
// since FollowSpeaking cuts the replay short.
Routine RepeatStateMachine::Replay() {
  const SoundClip& recording = *Recording();
  const int channels = recording.Channels();
  std::vector<float> samples(recording.Frames() * channels);
  recording.ReadSamples(samples);
  phrase = std::make_unique<SoundClip>("audio", recording.Frames(), channels, kReplayRate);
  AudioSoucePlay->clip = phrase.get();

  // Positions count frames and the samples are interleaved, hence the factor. A phrase from 197000
  // round to 20000 in a clip of 200000 frames ends up in frames 0 to 22999, in one piece.
  std::ranges::rotate(samples, samples.begin() + m_rec_start_pos * channels);
  phrase->WriteSamples(samples);
  const bool passes_the_seam = m_rec_end_pos < m_rec_start_pos;
  for (int pause = 0; passes_the_seam && pause < 3; ++pause) co_await Seconds(kJoiningPause);
  if (AudioSoucePlay) AudioSoucePlay->Play();
}

void RepeatStateMachine::OnStart() { PlayerAni = Scenes::Find<PlayerAniController>(); }

void RepeatStateMachine::OnFrame() {
  using enum RepeatStates;
  switch (state) {
    case Idle:
      if (!Microphone::Permitted() || !Recording()) return;
      MeasureLoudness(Adapting::Yes);
      if (_AvgVol > _RecCurrent) SetCurrentState(Listen);
      return;
    case Listen:
      return FollowListening();
    case Speak:
      return FollowSpeaking();
    case PlayAction:
      if (PlayerAni && PlayerAni->IsCanSpeak()) SetCurrentState(Idle);
      return;
    default:
      return;
  }
}

void RepeatStateMachine::FollowListening() {
  if (PlayerAni && !PlayerAni->IsCanSpeak()) return SetCurrentState(RepeatStates::PlayAction);
  MeasureLoudness(Adapting::No);
  _Had_Rec_Secs += Clock::FrameTime();
  // A peak at the threshold or above refills the silence allowance, and quieter frames use it up.
  // By default the phrase also ends at 15 - 0.6 = 14.4 s, pre-roll included, however loud it still
  // is.
  _AvgVol_Duration = _AvgVol >= _RecCurrent ? _AvgVol_DurationStart : _AvgVol_Duration - Clock::FrameTime();
  if (_AvgVol_Duration <= 0.0f || _Had_Rec_Secs + kLengthMarginSeconds >= _Mic_Max_Rec_Sec)
    SetCurrentState(RepeatStates::Speak);
}

// With 3 s recorded and the default 0.8 s of closing silence, the cut falls at about 2.73 s. Up to
// there _Had_Ply_Secs follows the source's position. After it the position is no longer read, so
// stopping the source cannot set the count back.
void RepeatStateMachine::FollowSpeaking() {
  const float cut = _Had_Rec_Secs - _AvgVol_DurationStart / 3.0f;  // Within the closing silence.
  if (AudioSoucePlay && _Had_Ply_Secs < cut) {
    _Had_Ply_Secs = AudioSoucePlay->Position();
    return;
  }
  Silence(AudioSoucePlay);
  _Had_Ply_Secs += Clock::FrameTime();
  if (_Had_Ply_Secs - kRingOutSeconds >= cut && OutputIsSilent()) SetCurrentState(RepeatStates::Idle);
}

void RepeatStateMachine::MeasureLoudness(Adapting adapting) {
  if (adapting == Adapting::Yes && Clock::Now() - IdleStartTime < kSettlingSeconds) return;
  const int position = Microphone::Position();
  // Just after the clip wraps there are few samples behind the position. At 180 the first 180 are
  // read, at 60 the previous peak stands, and at 5000 the full 256 from 4744 on are read.
  const int count = std::min<int>(position, m_dataForCalAvgVol.size());
  const SoundClip* recording = Recording();
  // With nothing recording there is nothing to hear, and the last peak must not hold the phrase open.
  if (!recording) _AvgVol = 0.0f;
  if (!recording || count <= kTooFewSamples) return;

  const std::span newest(m_dataForCalAvgVol.data(), count);
  recording->ReadSamples(newest, position - count);
  _AvgVol = 0.0f;
  for (float sample : newest) _AvgVol = std::max(_AvgVol, std::abs(sample));
  NoteLoudness(adapting);
}

void RepeatStateMachine::NoteLoudness(Adapting adapting) {
  // Peaks gather for half a second, then the highest goes into the ring of five. Quiet ones are
  // ignored and each new window starts from _RecLowLimit, which keeps the mean from sinking below
  // it.
  if (ArrayTime < kPeakSeconds) {
    ArrayTime += Clock::FrameTime();
    if (_AvgVol >= _RecLowLimit) MaxAvgVol = std::max(MaxAvgVol, _AvgVol);
    return;
  }
  ArrayIndex = (ArrayIndex + 1) % std::ssize(_RecArray);
  _RecArray[ArrayIndex] = std::exchange(MaxAvgVol, _RecLowLimit);
  ArrayTime = 0.0f;
  // Four windows at 0.1 and one at 0.6 give a threshold of 0.2. While listening the peaks are
  // stored but the threshold stays put, so a speaker does not raise the bar in mid-phrase; they
  // count at the next update in Idle.
  if (adapting == Adapting::Yes)
    _RecCurrent = std::accumulate(_RecArray.begin(), _RecArray.end(), 0.0f) / _RecArray.size();
}

void RepeatStateMachine::OnAppPause(bool paused) {
  if (!InPlay()) return;
  if (paused) {
    IsPaused = true;
    Log::Info(" ======= Enter Pause");
    // This leaves the state at Pause, so the request for Idle on return is not dropped as a
    // repeat.
    StopRecording();
  } else if (std::exchange(IsPaused, false)) {
    Log::Info(" ======= Exit Pause");
    SetCurrentState(RepeatStates::Idle);
  }
}

void RepeatStateMachine::OnDisable() {
  Log::Info("The voice loop is switched off");
  StopRecording();
}

void RepeatStateMachine::Reset() {
  _AvgVol = 0.0f;
  Empty(AudioSoucePlay);
  Silence(AudioSouceListen);
  Mime(false, false);
  // A microphone that is already recording is left alone, so one ring serves phrase after phrase.
  if (!Microphone::Permitted() || !Microphone::Present() || Microphone::Recording()) return;
  Log::Info("Start Record");
  StartRecording(true);
}

void RepeatStateMachine::StartRecording(bool loop) {
  if (AudioSouceListen) AudioSouceListen->clip = Microphone::Start(loop, kRecordingSeconds, _Mic_Rec_Freq);
}

void RepeatStateMachine::StopRecording() {
  state = RepeatStates::Pause;
  // LeaveState is not run on this path, so a pending replay is ended here.
  StopRoutines();
  Empty(AudioSouceListen);
  Empty(AudioSoucePlay);
  if (!Microphone::Recording()) return;
  Log::Info("End Record");
  Microphone::Stop();
}

void RepeatStateMachine::Mime(bool listening, bool speaking) {
  if (!PlayerAni) return;
  PlayerAni->SetSpeakState(speaking);
  PlayerAni->SetListenState(listening);
}

// Null unless the microphone is filling it.
const SoundClip* RepeatStateMachine::Recording() const {
  return Microphone::Recording() && AudioSouceListen ? AudioSouceListen->clip.Get() : nullptr;
}

}  // namespace pipkin
