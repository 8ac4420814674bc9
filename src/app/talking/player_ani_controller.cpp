/*
 * Turns touches into the animal's reactions. OnFrame notes where and when a press began, and
 * ReadRelease sorts the finished gesture into a swipe or a tap; Poke finds the body part under a
 * tap. Both end in ClickPartsAni, which drives the animator, interrupts the voice loop, picks a
 * sound and raises the events. PlayerSoundControl sends its head sounds through the same
 * PlayAudio, so the two share one source and one last clip.
 */
#include "app/talking/player_ani_controller.h"

#include "app/shell/player_prefs_key.h"
#include "app/talking/repeat_state_machine.h"
#include "platform/animation/animator.h"
#include "platform/device/screen.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/clock.h"
#include "platform/scene/fields.h"
#include "platform/scene/showing.h"

namespace pipkin {
namespace {

// Divided by the screen's width to get the swipe distance: 80 pixels at a width of 480, 40 at 960.
constexpr float kSwipePixelsByWidth = 80.0f * 480.0f;
constexpr float kLongestTap = 0.2f;  // Seconds.
constexpr float kTapReach = 800.0f;
// An index into TouchActions, where the upright swipe's code 7 less one would fall.
constexpr int kGreeting = 6;
constexpr int kMoveCompleteOffset = 5;

constexpr float kHeadRunGap = 2.0f;  // The most seconds between the taps of a run.
constexpr int kHeadTapsToFall = 6;
constexpr float kHeadFallDelay = 0.5f;
constexpr std::string_view kHeadFallCheck = "ClickHeadDelay";

struct Named {
  std::string_view name;
  TouchCode code;
};
constexpr Named kBodyParts[] = {{"Head", kHeadTap},
                                {"Belly", kBellyTap},
                                {"LeftFeet", kLeftFootTap},
                                {"RightFeet", kRightFootTap},
                                {"Leg", kLegTap}};
// Animator state names. Two of them count as the head's reaction, and the upright swipe has none.
constexpr Named kReactions[] = {{"touchHead", kHeadTap},       {"touchHead_1", kHeadTap},
                                {"touchBelly", kBellyTap},     {"touchFeet1", kLeftFootTap},
                                {"touchFeet2", kRightFootTap}, {"turnLeft", kLeftSwipe},
                                {"turnRight", kRightSwipe},    {"touchLeg", kLegTap}};

TouchCode CodeOf(std::string_view name, std::span<const Named> table) {
  const auto found = std::ranges::find(table, name, &Named::name);
  return found == table.end() ? kNoTouch : found->code;
}

}  // namespace

// The value is the name's position in the species list, so reordering that list changes the
// numbers. An unknown name fails the read.
void ReadValue(PlayerType& type, const DataNode& node, const Reading&) {
  const auto species = ReadSettings<std::vector<std::string>>("build", "species");
  const auto found = std::ranges::find(species, node.Text());
  if (found == species.end()) node.Fail("settings/build.yaml lists no such species");
  type = static_cast<PlayerType>(found - species.begin());
}

int PlayerAniController::TouchLayer() { return LayerNamed("PlayerAni"); }

void PlayerAniController::OnCreate() {
  Screen::KeepAwake(true);
  playerAni = Sibling<Animator>();
  repeatSet = Sibling<RepeatStateMachine>();
  // Must follow the lookup of repeatSet, since Interrupt does nothing without it.
  Interrupt();
  startPosition = Owner().LocalPosition();
  startRatate = Owner().LocalRotation();
}

void PlayerAniController::OnStart() {
  MoveDistance = kSwipePixelsByWidth / Screen::Size().x;
  if (playerAni) playerAni->SetEnabled(true);
  PlayAudio(EntryAt(TouchActions, kGreeting), true, false);
}

void PlayerAniController::OnFrame() {
  const bool pressed = Input::Pressed(MouseButton::Left);
  const bool released = Input::Released(MouseButton::Left);
  if (isMove || (!pressed && !released)) return;
  // Checked on press and on release, so a gesture that starts or ends on the interface is dropped.
  if (PlayerPrefsKey::IsPointerOverUI()) {
    isCanClick = false;
    return;
  }
  if (pressed && Camera::Main()) {
    TouchBegin = Input::PointerPosition();
    TouchBeginTime = Clock::Now();
    isCanClick = true;
  }
  if (released && isCanClick) ReadRelease();
}

// Sideways travel is tested first, so on a 480 pixel wide screen 100 left and 90 up is a left
// swipe. A press that hardly moves but lasts over 0.2 seconds does nothing.
void PlayerAniController::ReadRelease() {
  const Vec2 travel = Input::PointerPosition() - TouchBegin;
  if (std::abs(travel.x) > MoveDistance) {
    ClickPartsAni(travel.x < 0.0f ? kLeftSwipe : kRightSwipe);
  } else if (std::abs(travel.y) > MoveDistance) {
    ClickPartsAni(kUprightSwipe);
  } else if (Clock::Now() - TouchBeginTime <= kLongestTap) {
    Poke(Input::PointerPosition());
  }
}

void PlayerAniController::Poke(Vec2 pixel) {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  // Only the animal's layer is searched, so other colliders cannot block the tap. A hit whose name
  // is not in kBodyParts is ignored.
  const auto hit =
      Physics::CastRay(camera->ScreenRay(pixel), kTapReach, {.layers = LayerMask::Only(TouchLayer())});
  const TouchCode code = hit ? CodeOf(hit->HitObject().name, kBodyParts) : kNoTouch;
  if (code != kNoTouch) ClickPartsAni(code);
}

void PlayerAniController::ClickPartsAni(int type) {
  if (!playerAni || HasTag("BigAction") || HasTag("EnterGame")) return;
  // Set before the trigger fires, so that the animator already has the code when it reacts.
  playerAni->SetInteger("TouchType", type);
  Interrupt();
  playerAni->Fire("EnterTouch");
  // Repeating a touch while its reaction plays does not restart the sound. The upright swipe
  // matches no state, so its sound starts each time.
  if (type != GetCurrentPartsType()) {
    // With nine clips, the leg tap, code 8, takes index 7 and the upright swipe takes 8, the last.
    const int sound = (type == kUprightSwipe ? std::ssize(TouchActions) : type) - 1;
    PlayAudio(EntryAt(TouchActions, sound), true, false);
  }
  MoveComplete.Raise(this, type + kMoveCompleteOffset);
  TouchCall.Raise(this, type);

  // Any accepted touch puts off the fall, so it comes only after half a second without another
  // one.
  CancelCalls(kHeadFallCheck);
  if (type == kHeadTap) CountHeadTap();
}

void PlayerAniController::CountHeadTap() {
  // The test for 0 keeps a first tap soon after the clock starts from counting as a continuation.
  const bool continues_run = BeforeTime != 0.0f && Clock::Now() - BeforeTime <= kHeadRunGap;
  ClickHeadNumber = continues_run ? ClickHeadNumber + 1 : 0;
  BeforeTime = Clock::Now();
  CallLater(kHeadFallCheck, kHeadFallDelay, [this] { ClickHeadDelay(); });
}

void PlayerAniController::ClickHeadDelay() {
  // The count starts at 0, so the sixth tap of a run makes it 5 and passes. Without an effect
  // object there is no fall at all.
  if (ClickHeadNumber + 1 < kHeadTapsToFall || !ClickHeadEffect) return;
  if (HeadPos) ClickHeadEffect->SetPosition(HeadPos->Position() + EffectOffset);
  Show(ClickHeadEffect);
  if (playerAni) playerAni->Fire("HeadFall");
  Interrupt();
  if (auto* sounds = Sibling<PlayerSoundControl>()) sounds->HeadStarSound();
}

int PlayerAniController::GetCurrentPartsType() const {
  return playerAni ? CodeOf(playerAni->State().name, kReactions) : kNoTouch;
}

void PlayerAniController::PlayAudio(SoundClip* clip, bool Repeat, bool OneShot) {
  if (!clip || !AudioSet) return;
  if (OneShot) {
    AudioSet->PlayOnce(clip);
  } else if (Repeat || !IsPlaying(clip)) {
    AudioSet->clip = clip;
    AudioSet->Play();
  }
  // Also set for a one-shot, and when a playing clip was left alone, so IsPlaying compares with
  // the last request. A null clip or a missing source leaves it as it was.
  last_clip = clip;
}

// A missing sound source counts as silence, but without an animator no tag matches and the answer
// is false.
bool PlayerAniController::IsCanSpeak() const {
  return !(AudioSet && AudioSet->Playing()) && (HasTag("Idle") || HasTag("Talk"));
}

void PlayerAniController::SetListenState(bool listening) {
  if (playerAni) playerAni->SetSwitch("Listen", listening);
  ListenCall.Raise(this, listening ? 0 : 1);
}

void PlayerAniController::SetSpeakState(bool speaking) {
  if (playerAni) playerAni->SetSwitch("Speak", speaking);
  ListenCall.Raise(this, speaking ? 2 : 3);
}

void PlayerAniController::Interrupt() {
  if (repeatSet) repeatSet->SetCurrentState(RepeatStates::PlayAction);
}

void PlayerAniController::ResetPlayerStartPos() {
  Owner().SetLocalPosition(startPosition);
  Owner().SetLocalRotation(startRatate);
}

bool PlayerAniController::HasTag(std::string_view tag) const {
  return playerAni && playerAni->State().tag == tag;
}

void PlayerSoundControl::OnCreate() {
  if (!PlayerControl) PlayerControl = Sibling<PlayerAniController>();
}

void PlayerSoundControl::ClickHeadSound() {
  if (!PlayerControl) return;
  PlayerControl->Interrupt();
  PlayerControl->PlayAudio(ClickHeadAudio, true, true);
}

void PlayerSoundControl::HeadSound(int) {
  // The stars' sound has priority: a knock does not cut it off while it is the last clip given and
  // still playing.
  if (PlayerControl && !PlayerControl->IsPlaying(HeadStarAudio))
    PlayerControl->PlayAudio(HeadAudio, true, false);
}

void PlayerSoundControl::HeadStarSound() {
  // Not repeated, so a second fall lets the sound already playing run on.
  if (PlayerControl) PlayerControl->PlayAudio(HeadStarAudio, false, false);
}

}  // namespace pipkin
