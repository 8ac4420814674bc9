/*
 * Drives one player's display: gold, harm effects, build mode text, cursor and worn bag. It reads
 * the player afresh each frame through `player_id`, so a missing player leaves the parts empty or
 * unchanged instead of failing. Damage reaches it by event, and lasting harm by a check per frame,
 * with one timer spacing the flashes. It also clears selections for the panels, and DisplayPart
 * lets a panel find the display, and so the player, that it belongs to.
 */
#include "world/ui/player_ui.h"

#include "platform/scene/clock.h"
#include "world/core/item_data.h"
#include "world/core/player_character_data.h"
#include "world/objects/selectable.h"
#include "world/player/player_character_attribute.h"
#include "world/player/player_character_combat.h"
#include "world/player/player_character_craft.h"
#include "world/player/player_character_inventory.h"
#include "world/player/player_controls.h"
#include "world/player/player_controls_mouse.h"
#include "world/player/the_camera.h"
#include "world/ui/action_selector.h"
#include "world/ui/container_panels.h"
#include "world/ui/craft_panel.h"
#include "world/ui/parts.h"

namespace pipkin::Thornmere {
namespace {

constexpr float kFlashSeconds = 1.0f;
constexpr float kSecondsBetweenFlashes = 3.0f;

}  // namespace

PlayerUI* PlayerUI::Get(int player_id) {
  return ui_list.First([&](const PlayerUI& display) { return display.player_id == player_id; });
}

PlayerUI* PlayerUI::GetFirst() {
  const PlayerCharacter* first = PlayerCharacter::GetFirst();
  return first ? Get(first->player_id) : nullptr;
}

void PlayerUI::ShowUI() {
  for (PlayerUI* display : GetAll()) display->Show();
}

void PlayerUI::HideUI() {
  for (PlayerUI* display : GetAll()) display->Hide();
}

// The first display stands for the rest, since ShowUI and HideUI switch them together. False when
// there is none.
bool PlayerUI::IsUIVisible() { return ui_list.First() && ui_list.First()->IsVisible(); }

void PlayerUI::OnCreate() {
  UIPanel::OnCreate();
  ui_list.Join(this);
  std::ranges::copy(Owner().FindAllInChildren<ItemSlotPanel>(), std::back_inserter(item_slot_panels));
  Parts::Switch(build_mode_text, false);
  Show(true);
}

void PlayerUI::OnStart() {
  // Joined once, to the player that exists at this moment.
  if (PlayerCharacter* player = GetPlayer()) player->Combat()->onDamaged.Join(this, &PlayerUI::DoDamageFX);
  if (PlayerControlsMouse* mouse = PlayerControlsMouse::Get()) {
    // The handler takes the clicked position but has no use for it.
    mouse->onRightClick.Join(this, [this](const Vec3&) { CancelSelection(); });
  }
}

void PlayerUI::OnFrame() {
  UIPanel::OnFrame();
  PlayerCharacter* player = GetPlayer();
  Parts::Write(gold_value, std::to_string(player ? player->Data()->gold : 0));
  // A hidden panel has no frames of its own in which to notice that its inventory has appeared.
  for (ItemSlotPanel* panel : item_slot_panels) {
    if (panel) panel->InitPanel();
  }
  // Runs on without a limit, as only its being above 0 matters.
  damage_fx_timer += Clock::FrameTime();
  Parts::Switch(build_mode_text, IsBuildMode());
  Parts::Switch(tps_cursor, TheCamera::Get() && TheCamera::Get()->IsLocked());

  // A dead player gets no new flashes, and the cold effect stays as it was.
  if (player && !player->IsDead()) ShowHarm(*player);
  if (PlayerControls::OrIdle(PlayerControls::Get(player_id)).IsPressCraft()) {
    ToggleCraftPanel();
    HideActionMenus(player_id);
  }
  if (player) ShowWornBag(*player);
}

void PlayerUI::ShowHarm(PlayerCharacter& player) {
  const PlayerCharacterHeat* heat = PlayerCharacterHeat::Get(player_id);
  if (cold_fx && heat) cold_fx->SetVisible(heat->IsCold());
  // A player without a heat component can still flash through falling health.
  if (player.Attributes()->IsDepletingHP() || (heat && heat->IsColdDamage())) DoDamageFXInterval();
}

void PlayerUI::ShowWornBag(PlayerCharacter& player) const {
  BagPanel* panel = BagPanel::Get(player_id);
  if (!panel) return;
  // Looked up each frame, so putting on, swapping or taking off a bag needs no event. No bag, or
  // one without item data, hides the panel.
  const Stack bag = player.Inventory()->GetBestEquippedBag();
  if (const ItemData* data = bag ? bag->GetItem() : nullptr) {
    panel->ShowBag(&player, bag->uid, data->bag_size);
  } else {
    panel->HideBag();
  }
}

void PlayerUI::DoDamageFX() {
  if (!damage_fx || !Owner().ActiveInScene()) return;
  // The timer climbs from -3 by the frame time, so lasting harm flashes again after just over 3
  // seconds: 1 lit and 2 dark. A direct hit does not wait for the timer but does reset it, which
  // also holds back the next flash from lasting harm.
  damage_fx_timer = -kSecondsBetweenFlashes;
  damage_fx->Show();
  After(kFlashSeconds, [this] {
    // Tested again, because the part may be gone by the time the second is over.
    if (damage_fx) damage_fx->Hide();
  });
}

void PlayerUI::DoDamageFXInterval() {
  if (damage_fx_timer > 0.0f) DoDamageFX();
}

PlayerCharacter* PlayerUI::GetPlayer() const { return PlayerCharacter::Get(player_id); }

bool PlayerUI::IsBuildMode() const {
  const PlayerCharacter* player = GetPlayer();
  return player && player->Crafting()->IsBuildMode();
}

void PlayerUI::CancelSelection() {
  // Takes no player id, unlike the craft panels and action menus below, which are looked up for
  // this player.
  ItemSlotPanel::CancelSelectionAll();
  if (CraftPanel* categories = CraftPanel::Get(player_id)) categories->CancelSelection();
  if (CraftSubPanel* recipes = CraftSubPanel::Get(player_id)) recipes->CancelSelection();
  HideActionMenus(player_id);
  // Raised last, so that listeners run after the selections have been cleared.
  onCancelSelection.Raise();
}

void PlayerUI::OnClickCraft() {
  CancelSelection();
  ToggleCraftPanel();
}

void PlayerUI::ToggleCraftPanel() const {
  if (CraftPanel* categories = CraftPanel::Get(player_id)) categories->Toggle();
}

ItemSlot* PlayerUI::GetSelectedSlot() const { return FirstOwnSlot(&ItemSlotPanel::GetSelectedSlot); }

ItemSlot* PlayerUI::GetDragSlot() const { return FirstOwnSlot(&ItemSlotPanel::GetDragSlot); }

// `pick` is the query to put to a panel, so the selected and the dragged slot share one search.
// Own panels that answer null are passed over, and the first slot found wins.
ItemSlot* PlayerUI::FirstOwnSlot(ItemSlot* (ItemSlotPanel::*pick)() const) const {
  for (const ItemSlotPanel* panel : ItemSlotPanel::GetAll()) {
    if (ItemSlot* slot = panel->GetPlayerID() == player_id ? (panel->*pick)() : nullptr) return slot;
  }
  return nullptr;
}

int PlayerUI::GetSelectedSlotIndex() const {
  const ItemSlot* slot = ItemSlotPanel::GetSelectedSlotInAllPanels();
  return slot ? slot->index : ItemSlotPanel::kNoSlot;
}

InventoryData* PlayerUI::GetSelectedSlotInventory() const {
  const ItemSlot* slot = ItemSlotPanel::GetSelectedSlotInAllPanels();
  return slot ? slot->GetInventory() : nullptr;
}

void DisplayPart::FindDisplay(const SceneObject& object) {
  // Inactive parents are included, or a panel that looks while its display is switched off would
  // take itself to be outside one.
  parent_ui = object.FindInParents<PlayerUI>(Search::AlsoInactive);
}

PlayerCharacter* DisplayPart::GetPlayer() const {
  // Inside a display whose player is missing this is null. The first player is a fallback for
  // panels outside a display only.
  return parent_ui ? parent_ui->GetPlayer() : PlayerCharacter::GetFirst();
}

int DisplayPart::GetPlayerID() const {
  const PlayerCharacter* player = GetPlayer();
  // 0 is also a display's default id, so a caller that must tell the two apart has to test
  // GetPlayer too, as PanelOfPlayer does.
  return player ? player->player_id : 0;
}

bool HasWalkedAway(const PlayerCharacter& player, const Vec3& place, const Selectable& object) {
  constexpr float kLeeway = 1.2f;
  // With a use range of 2 the limit is 2.4, so a small step back from the edge of reach does not
  // close the panel.
  return Distance(place, player.Owner().Position()) > object.use_range * kLeeway;
}

}  // namespace pipkin::Thornmere
