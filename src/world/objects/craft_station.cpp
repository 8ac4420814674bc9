/*
 * Keeps a roster of stations, finds the one that serves a position, and opens the user's crafting
 * panel.
 */
#include "world/objects/craft_station.h"

#include "world/objects/buildable.h"
#include "world/objects/selectable.h"
#include "world/player/player_character.h"
#include "world/ui/craft_panel.h"

namespace pipkin::Thornmere {
namespace {

constexpr float kLongestRange = 99.0f;

}  // namespace

CraftStation* CraftStation::GetNearestInRange(const Vec3& pos) {
  return station_list.Nearest(pos, kLongestRange, [&](const CraftStation& station) {
    const bool building = station.buildable && station.buildable->IsBuilding();
    // Each station's own range decides: at distance 5 a station of range 3 is passed over for one
    // 8 away with range 10. Nothing beyond 99 is found.
    return !building && Distance(pos, station.Owner().Position()) < station.range;
  });
}

void CraftStation::OnCreate() {
  station_list.Join(this);
  buildable = Sibling<Buildable>();
  if (auto* select = Sibling<Selectable>()) select->onUse.Join(this, &CraftStation::OnUse);
}

void CraftStation::OnUse(PlayerCharacter& character) {
  CraftPanel* panel = CraftPanel::Get(character.player_id);
  if (panel && !panel->IsVisible()) panel->Show();
}

}  // namespace pipkin::Thornmere
