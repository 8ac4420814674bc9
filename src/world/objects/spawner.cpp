/*
 * Counts game hours and, once the interval has passed, tries to place one random object on the
 * ground nearby. The count is saved in each unpaused frame and read back at the start, so a
 * reloaded game resumes the wait. The timer returns to zero before the attempt, so one that finds
 * no room or no ground waits a whole interval again.
 */
#include "world/objects/spawner.h"

#include "world/core/physics_tool.h"
#include "world/objects/craftable.h"
#include "world/objects/object_tools.h"

namespace pipkin::Thornmere {
namespace {

constexpr float kGroundReach = 100.0f;

}  // namespace

void Spawner::OnStart() { spawn_timer = PlayerData::Get()->GetCustomFloat(GetTimerUID()); }

void Spawner::OnFrame() {
  if (IsWorldPaused()) return;
  spawn_timer += TheGame::Get()->HoursThisFrame();
  if (spawn_timer > spawn_interval) {
    spawn_timer = 0.0f;
    SpawnIfNotMax();
  }
  PlayerData::Get()->SetCustomFloat(GetTimerUID(), spawn_timer);
}

// All kinds share one limit: with `spawn_max` 3, two of one kind and one of another fill it.
bool Spawner::IsFull() const {
  int count = 0;
  for (CraftData* data : spawn_data)
    count += Craftable::CountObjectInRadius(data, Owner().Position(), spawn_max_radius);
  return count >= spawn_max;
}

void Spawner::SpawnIfNotMax() {
  if (spawn_data.empty() || IsFull()) return;
  CraftData* data = Random().Pick(spawn_data);
  const Vec3 pos = Owner().Position() + RandomOffset(0.0f, spawn_radius);
  if (const auto ground = PhysicsTool::FindGroundPosition(pos, kGroundReach, valid_floor_layer)) {
    Craftable::Create(data, ground.position);
  }
}

}  // namespace pipkin::Thornmere
