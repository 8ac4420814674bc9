/*
 * Turns one load of goods into a result after a number of game hours. PutItem fills the load and
 * saves it as four values under the object's id, OnFrame advances the timer, and FinishItem drops
 * the result and clears both the load and its saved values. OnStart picks a saved load up again,
 * with the item id deciding whether there is one.
 */
#include "world/objects/furnace.h"

#include "platform/animation/animator.h"
#include "platform/audio/sound_clip.h"
#include "world/objects/item.h"
#include "world/objects/object_tools.h"
#include "world/objects/selectable.h"
#include "world/player/the_audio.h"
#include "world/ui/world_gauges.h"

namespace pipkin::Thornmere {
namespace {

constexpr float kSoundRange = 10.0f;  // From the camera.
constexpr float kShortestBarHours = 0.1f;

}  // namespace

void Furnace::OnCreate() {
  furnace_list.Join(this);
  animator = Owner().FindInChildren<Animator>();
}

void Furnace::OnStart() {
  const PlayerData& game = *PlayerData::Get();
  ItemData* saved_item = ItemData::Get(game.GetCustomString(GetItemUID()));
  if (!saved_item) return;
  current_item = saved_item;
  timer = game.GetCustomFloat(GetTimerUID());
  duration = game.GetCustomFloat(GetDurationUID());
  current_quantity = game.GetCustomInt(GetQuantityUID());
  ShowProgressBar();
}

void Furnace::OnFrame() {
  if (!HasItem() || IsWorldPaused()) return;
  timer += TheGame::Get()->HoursThisFrame();
  PlayerData::Get()->SetCustomFloat(GetTimerUID(), timer);
  // May empty the furnace and drop the bar, which is why the lines below ask again for both.
  if (timer > duration) FinishItem();
  if (progress) progress->manual_value = Unlerp(0.0f, duration, timer);
  ShowWorking(HasItem());
}

// Can be negative if a saved load is larger than quantity_max; PutItem then takes nothing.
int Furnace::CountItemSpace() const { return Saturated(int64_t{quantity_max} - current_quantity); }

int Furnace::PutItem(ItemData* item, ItemData* create, float hours, int quantity) {
  // With room for 5 and 3 inside, an offer of 4 is accepted as 2. A load that makes something else
  // is refused whole.
  const int accepted = std::min(quantity, CountItemSpace());
  if (!create || (HasItem() && current_item != create) || accepted <= 0) return 0;
  prev_item = item;
  current_item = create;
  current_quantity += accepted;
  timer = 0.0f;
  duration = hours;

  PlayerData& game = *PlayerData::Get();
  game.SetCustomFloat(GetTimerUID(), timer);
  game.SetCustomFloat(GetDurationUID(), duration);
  game.SetCustomInt(GetQuantityUID(), current_quantity);
  game.SetCustomString(GetItemUID(), create->id);

  ShowProgressBar();
  PlayIfNear(put_audio);
  return accepted;
}

void Furnace::FinishItem() {
  // Without a spawn point the load stays, and OnFrame tries again in the next frame.
  if (!HasItem() || !spawn_point) return;
  // Has to come before the fields are cleared, as it reads the item and count from them.
  Item::Create(current_item, spawn_point->Position(), current_quantity);
  prev_item = current_item = nullptr;
  current_quantity = 0;
  timer = 0.0f;

  PlayerData& game = *PlayerData::Get();
  game.RemoveCustomFloat(GetTimerUID());
  game.RemoveCustomFloat(GetDurationUID());
  game.RemoveCustomInt(GetQuantityUID());
  game.RemoveCustomString(GetItemUID());

  ShowWorking(false);
  if (const ActionProgress* bar = std::exchange(progress, nullptr)) bar->Owner().Destroy();
  PlayIfNear(finish_audio);
}

void Furnace::ShowProgressBar() {
  // An added load keeps the bar it has, and work of 0.1 hours or less gets none.
  if (progress || !progress_template || duration <= kShortestBarHours) return;
  progress = progress_template->Copy(&Owner())->Find<ActionProgress>();
  if (progress) progress->manual = true;
}

void Furnace::ShowWorking(bool working) {
  SetShown(active_fx, working);
  if (animator) animator->SetSwitch("Active", working);
}

void Furnace::PlayIfNear(SoundClip* sound) const {
  const auto* select = Sibling<Selectable>();
  if (select && select->IsNearCamera(kSoundRange)) TheAudio::SFX("furnace", sound, TheAudio::kEffectVolume);
}

}  // namespace pipkin::Thornmere
