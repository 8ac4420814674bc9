/*
 * Opens the mixing panel for the player who uses the object.
 */
#include "world/objects/mixing_pot.h"

#include "platform/base/log.h"
#include "world/objects/selectable.h"
#include "world/player/player_character.h"
#include "world/ui/mixing_panel.h"

namespace pipkin::Thornmere {

void MixingPot::OnStart() {
  if (Selectable* select = GetSelectable()) select->onUse.Join(this, &MixingPot::OnUse);
}

void MixingPot::OnUse(PlayerCharacter& player) {
  // The panel finds the pot's contents by this id, so a pot without one has nowhere to keep them
  // and stays shut.
  if (!HasUID()) return Log::Error("You must generate the UID to use the mixing pot feature.");
  if (MixingPanel* panel = MixingPanel::Get()) panel->ShowMixing(&player, this, GetUID());
}

Selectable* MixingPot::GetSelectable() const { return Sibling<Selectable>(); }

}  // namespace pipkin::Thornmere
