/*
 * Burns fuel by game hours and shows the result through effects, heat and a group on the
 * Selectable. Fuel comes from OnStart, OnBuild or AddFuel, and OnFrame derives is_on from it
 * before ShowBurning passes that on.
 */
#include "world/objects/firepit.h"

#include "world/objects/buildable.h"
#include "world/objects/construction.h"
#include "world/objects/heat_source.h"
#include "world/objects/object_tools.h"
#include "world/objects/selectable.h"

namespace pipkin::Thornmere {

void Firepit::OnCreate() {
  firepit_list.Join(this);
  select = Sibling<Selectable>();
  heat_source = Sibling<HeatSource>();
  // Not at the start: a fire that is made rather than placed is finished before then.
  if (auto* buildable = Sibling<Buildable>()) buildable->onBuild.Join(this, &Firepit::OnBuild);
  SetShown(fire_fx, false);
  SetShown(fuel_model, false);
}

void Firepit::OnStart() {
  if (select) select->RemoveGroup(fire_group);
  const auto* construction = Sibling<Construction>();
  // A fire that was spawned or is still being built keeps what it has: 0, or start_fuel if OnBuild
  // has already run. A saved value overrides either.
  if (!construction || (!construction->was_spawned && !construction->IsBuilding())) fuel = start_fuel;
  const PlayerData& game = *PlayerData::Get();
  if (game.HasCustomFloat(GetFireUID())) fuel = game.GetCustomFloat(GetFireUID());
}

void Firepit::OnFrame() {
  if (IsWorldPaused()) return;
  if (is_on) AddFuel(-fuel_per_hour * TheGame::Get()->HoursThisFrame());
  // Lights a fire whose fuel was set directly, not through AddFuel.
  is_on = fuel > 0.0f;
  ShowBurning();
}

void Firepit::ShowBurning() {
  SetShown(fire_fx, is_on);
  SetShown(fuel_model, is_on);
  if (heat_source) heat_source->SetEnabled(is_on);
  if (select) is_on ? select->AddGroup(fire_group) : select->RemoveGroup(fire_group);
}

void Firepit::AddFuel(float value) {
  fuel += value;
  is_on = fuel > 0.0f;
  PlayerData::Get()->SetCustomFloat(GetFireUID(), fuel);
}

}  // namespace pipkin::Thornmere
