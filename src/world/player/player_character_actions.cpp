// What keeps the character busy: timed actions, sleep and fishing.

#include "world/core/game_data.h"
#include "world/core/object_actions.h"
#include "world/core/the_game.h"
#include "world/objects/item_provider.h"
#include "world/player/player_character.h"
#include "world/ui/world_gauges.h"

namespace pipkin::Thornmere {
namespace {

constexpr float kShortestProgress = 0.1f;  // Seconds; a bar that is gone sooner would only flash.
constexpr float kCastSeconds = 0.4f;
// The wait for a bite is counted in looks at the float, each of which lasts at least a frame.
constexpr float kBiteSeconds = 3.0f;
constexpr float kLookSeconds = 0.02f;

}  // namespace

// A call while busy is dropped with its callback. The cancel flag is cleared for each new action,
// so TriggerProgressAction has to set it again afterwards.
void PlayerCharacter::TriggerAction(float duration, std::function<void()> callback) {
  if (is_action) return;
  action_routine = StartRoutine(RunAction(duration, std::move(callback)));
  can_cancel_action = false;
}

void PlayerCharacter::TriggerProgressAction(float duration, std::function<void()> callback) {
  if (is_action) return;
  // Made only once the busy check has passed, so that an ignored call leaves no stray bar.
  action_progress = ShowProgress(duration);
  TriggerAction(duration, std::move(callback));
  can_cancel_action = true;
  StopMove();
}

Routine PlayerCharacter::RunAction(float duration, std::function<void()> callback) {
  is_action = true;
  co_await Seconds(duration);
  // Cleared before the call back, so that what is called can start an action of its own.
  // TriggerAction would ignore it while this was still set.
  is_action = false;
  if (callback) callback();
}

SceneObject* PlayerCharacter::ShowProgress(float duration) {
  const AssetData* assets = AssetData::Get();
  if (duration <= kShortestProgress || !assets || !assets->action_progress) return nullptr;
  SceneObject* bar = assets->action_progress->Copy(&Owner());
  if (ActionProgress* progress = bar->Find<ActionProgress>()) progress->duration = duration;
  return bar;
}

// The stopped routine never reaches the lines that clear its flags, so they are cleared here.
void PlayerCharacter::CancelAction() {
  StopRoutine(action_routine);
  if (action_progress) action_progress->Destroy();
  is_action = false;
  is_fishing = false;
}

void PlayerCharacter::BreakOffAction() {
  if (is_action && can_cancel_action) CancelAction();
}

// Starts no routine, so the caller has to end it with false. The cleared flag keeps BreakOffAction
// from ending it first.
void PlayerCharacter::SetDoingAction(bool action) {
  is_action = action;
  can_cancel_action = false;
}

void PlayerCharacter::TriggerAnim(const std::string& anim, const Vec3& face_at, float duration) {
  FaceTorward(face_at);
  onTriggerAnim.Raise(anim, duration);
}

void PlayerCharacter::Sleep(ActionSleep* target) {
  if (!target || is_sleep || !IsMovementEnabled()) return;
  is_sleep = true;
  sleep_target = target;
  auto_move = false;
  auto_move_attack = nullptr;
  TheGame::Get()->SetGameSpeedMultiplier(target->sleep_speed_mult);
}

void PlayerCharacter::StopSleep() {
  if (!is_sleep) return;
  is_sleep = false;
  sleep_target = nullptr;
  TheGame::Get()->SetGameSpeedMultiplier(1.0f);
}

// Fishing has two parts: the cast, an ordinary action, and the wait in RunFishing. The flag is set
// ahead of both, so the cast already counts as fishing.
void PlayerCharacter::FishItem(ItemProvider* source, int quantity) {
  if (!source || !source->HasItem() || is_action) return;
  is_fishing = true;
  FaceTorward(source->Owner().Position());
  TriggerAction(kCastSeconds, [this, source = Ref(source), quantity] {
    // Takes over the handle, so that CancelAction stops the wait as well.
    action_routine = StartRoutine(RunFishing(source, quantity));
  });
}

Routine PlayerCharacter::RunFishing(Ref<ItemProvider> source, int quantity) {
  is_fishing = true;
  // 3 seconds in steps of 0.02 make about 150 looks. The sum counts steps and not real time, so
  // frames of 0.05 seconds stretch the wait to some 7.5 seconds.
  for (float waited = 0.0f; is_fishing && waited < kBiteSeconds; waited += kLookSeconds) {
    co_await Seconds(kLookSeconds);
    if (IsMoving()) is_fishing = false;
  }
  // The source may have gone, or been fished out, in the meantime.
  if (is_fishing && source && source->HasItem()) {
    source->RemoveItem();
    source->GainItem(*this, quantity);
  }
  is_fishing = false;
}

}  // namespace pipkin::Thornmere
