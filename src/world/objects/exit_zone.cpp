#include "world/objects/exit_zone.h"

#include "platform/physics/collider.h"
#include "platform/scene/clock.h"
#include "world/core/the_game.h"
#include "world/player/player_character.h"

namespace pipkin::Thornmere {
namespace {

// Time for an arriving player to be put in place without being sent straight back.
constexpr float kInertSeconds = 0.1f;

}  // namespace

ExitZone* ExitZone::GetIndex(int index) {
  return exit_list.First([index](const ExitZone& exit) { return exit.entry_index == index; });
}

void ExitZone::EnterZone() { TheGame::Get()->TransitionToScene(scene, go_to_index); }

void ExitZone::OnFrame() { timer += Clock::FrameTime(); }

void ExitZone::OnTriggerEnter(Collider& other) {
  if (timer > kInertSeconds && other.Sibling<PlayerCharacter>()) EnterZone();
}

}  // namespace pipkin::Thornmere
