/*
 * Keeps a stock of items that refills by one each item_spawn_time game hours and hands them to
 * players. Changes of the stock go through SetCount, which saves them, and OnStart reads the saved
 * count back. OnFrame refills it and shows as many models as there are items.
 */
#include "world/objects/item_provider.h"

#include "platform/audio/sound_clip.h"
#include "world/core/deeds.h"
#include "world/core/item_data.h"
#include "world/objects/object_tools.h"
#include "world/objects/selectable.h"
#include "world/player/player_character.h"
#include "world/player/player_character_inventory.h"
#include "world/player/the_audio.h"

namespace pipkin::Thornmere {
namespace {

constexpr float kTakeSeconds = 0.5f;

}  // namespace

void ItemProvider::OnStart() {
  const PlayerData& game = *PlayerData::Get();
  if (game.HasCustomInt(GetAmountUID())) nb_item = game.GetCustomInt(GetAmountUID());
  if (auto* select = Sibling<Selectable>(); select && auto_take)
    select->onUse.Join(this, &ItemProvider::OnUse);
}

void ItemProvider::OnFrame() {
  if (IsWorldPaused()) return;
  item_progress += TheGame::Get()->HoursThisFrame();
  if (item_progress > item_spawn_time) {
    item_progress = 0.0f;
    // With item_max 3, a stock of 2 becomes 3 and a stock of 3 stays. The wait starts over even
    // when it is full.
    SetCount(nb_item < item_max ? nb_item + 1 : item_max);
  }
  for (int i = 0; i < std::ssize(item_models); ++i) SetShown(item_models[i], i < nb_item);
}

void ItemProvider::OnUse(PlayerCharacter& player) {
  if (!HasItem()) return;
  Gesture(player, &PlayerCharacterAnim::take_anim, Owner().Position());
  player.TriggerAction(kTakeSeconds, [provider = Ref(this), &player] {
    // Half a second has passed since OnUse, so the provider may be gone or its last item taken by
    // someone else.
    if (!provider || !provider->HasItem()) return;
    provider->RemoveItem();
    provider->GainItem(player);
    provider->PlayTakeSound();
  });
}

void ItemProvider::RemoveItem() { SetCount(HasItem() ? nb_item - 1 : nb_item); }

void ItemProvider::SetCount(int count) {
  nb_item = count;
  PlayerData::Get()->SetCustomInt(GetAmountUID(), count);
}

void ItemProvider::GainItem(PlayerCharacter& player, int quantity) {
  // Picks one kind at random and gives the whole quantity of that.
  if (!items.empty()) player.Inventory()->GainItem(Random().Pick(items), quantity);
}

void ItemProvider::PlayTakeSound() { TheAudio::SFX("item", take_sound, TheAudio::kEffectVolume); }

}  // namespace pipkin::Thornmere
