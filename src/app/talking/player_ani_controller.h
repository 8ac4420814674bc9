#pragma once

#include <vector>

#include "platform/audio/sound_source.h"
#include "platform/scene/event.h"

namespace pipkin {

class Animator;
class RepeatStateMachine;

// A place in the `species` list of settings/build.yaml. Content gives the name.
enum class PlayerType {};
void ReadValue(PlayerType& type, const DataNode& node, const Reading&);

enum class SceneType { OutDoor = 0, KitchenRoom = 1, LivingRoom = 2, BedRoom = 3 };

// What the animator gets as "TouchType".
enum TouchCode {
  kNoTouch,
  kHeadTap,
  kBellyTap,
  kLeftFootTap,
  kRightFootTap,
  kLeftSwipe,
  kRightSwipe,
  kUprightSwipe,
  kLegTap
};

// The talking animal's reactions to taps and swipes, and the face it makes for the voice loop.
class PlayerAniController : public Component {
 public:
  // The sender, and a number that depends on the event.
  using EventHandler = Event<Object*, int>;

  // The layer of the colliders that taps look for.
  static int TouchLayer();

  PlayerType CurrentPlayerType{};
  SceneType CurrentScene = SceneType::OutDoor;
  // One for each touch code, from the head's. The upright swipe takes the last, and leaves its own place to
  // the greeting.
  std::vector<Ref<SoundClip>> TouchActions;
  Ref<SoundSource> AudioSet;
  // The stars that circle its head when it falls over.
  Ref<SceneObject> HeadPos;
  Vec3 EffectOffset;
  Ref<SceneObject> ClickHeadEffect;
  SERIALISED(CurrentPlayerType, CurrentScene, TouchActions, AudioSet, HeadPos, EffectOffset, ClickHeadEffect);

  EventHandler MoveComplete;  // The touch code plus 5.
  EventHandler TouchCall;     // The touch code.
  EventHandler ListenCall;    // 0 and 1 for listening on and off, 2 and 3 for speaking.

  // Ignores touches.
  bool isMove = false;
  Ref<RepeatStateMachine> repeatSet;
  int ClickHeadNumber = 0;  // Head taps in this run of them, less one.
  float BeforeTime = 0.0f;  // Of the last; 0 before the first.

  // Unless `Repeat` is set, a clip that is playing is left to finish. A `OneShot` plays over the others.
  void PlayAudio(SoundClip* clip, bool Repeat, bool OneShot);
  // Whether it is making a sound, and this is the last it was given.
  bool IsPlaying(const SoundClip* clip) const { return AudioSet && AudioSet->Playing() && last_clip == clip; }

  bool IsCanSpeak() const;
  void SetListenState(bool listening);
  void SetSpeakState(bool speaking);
  // Makes the voice loop drop its phrase and wait until the animal is free.
  void Interrupt();

  void ClickPartsAni(int type);
  // The touch code whose reaction is playing.
  int GetCurrentPartsType() const;

  void ResetPlayerStartPos();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  void ReadRelease();
  void Poke(Vec2 pixel);
  void CountHeadTap();
  void ClickHeadDelay();
  bool HasTag(std::string_view tag) const;

  Ref<Animator> playerAni;
  Ref<const SoundClip> last_clip;
  Vec3 startPosition;
  Quat startRatate;

  Vec2 TouchBegin;
  float TouchBeginTime = 0.0f;
  bool isCanClick = true;
  float MoveDistance = 80.0f;  // The pixels that tell a swipe from a tap.
};

// The sounds of being knocked on the head, which the animations ask for.
class PlayerSoundControl : public Component {
 public:
  // The one beside it when absent.
  Ref<PlayerAniController> PlayerControl;
  Ref<SoundClip> ClickHeadAudio;
  Ref<SoundClip> HeadAudio;
  Ref<SoundClip> HeadStarAudio;
  SERIALISED(PlayerControl, ClickHeadAudio, HeadAudio, HeadStarAudio);

  void ClickHeadSound();
  void HeadSound(int type);
  void HeadStarSound();

 private:
  void OnCreate() override;
};

}  // namespace pipkin
