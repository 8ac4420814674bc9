/*
 * Springs a trap when a suitable creature enters, and holds it sprung until Activate is called. An
 * entry passes the group test first, then Trigger's tests of state, delay and building. SetSprung
 * changes the flag and both models together, so they should not be set separately.
 */
#include "world/objects/trap.h"

#include "platform/physics/collider.h"
#include "world/creatures/character.h"
#include "world/objects/buildable.h"
#include "world/objects/construction.h"
#include "world/objects/destructible.h"
#include "world/objects/object_tools.h"

namespace pipkin::Thornmere {
namespace {

constexpr float kArmingSeconds = 2.0f;

}  // namespace

void Trap::OnFrame() { trigger_timer += Clock::FrameTime(); }

void Trap::OnTriggerEnter(Collider& other) {
  auto* victim = other.Sibling<Character>();
  if (victim && (!target_group || victim->HasGroup(target_group))) Trigger(*victim);
}

void Trap::Trigger(Character& victim) {
  const auto* buildable = Sibling<Buildable>();
  // Only an entry is tested, so a creature already inside when the delay runs out does not spring
  // it by staying.
  if (triggered || trigger_timer <= kArmingSeconds || (buildable && buildable->IsBuilding())) return;
  SetSprung(true);
  const auto* construct = Sibling<Construction>();
  if (construct && construct->data && construct->data->durability_type == DurabilityType::UsageCount) {
    if (BuiltConstructionData* record = construct->SaveData()) record->durability -= 1.0f;
  }
  if (Destructible* destruct = victim.GetDestructible()) destruct->TakeDamage(damage);
}

void Trap::Activate() {
  // Arming a trap that is already armed does nothing, so it does not restart the delay.
  if (!triggered) return;
  SetSprung(false);
  trigger_timer = 0.0f;
}

void Trap::SetSprung(bool sprung) {
  triggered = sprung;
  SetShown(active_model, !sprung);
  SetShown(triggered_model, sprung);
}

}  // namespace pipkin::Thornmere
