/*
 * Drives a bird as a state machine on top of its Character: timers and arrival checks polled in
 * OnFrame take it from Sit, by way of Alerted when startled, to Fly, then FlyDown and back to Sit.
 * Both flights go through FlyTo, which changes state, model and colliders together; Land reverses
 * the last two. OnFrame has no branch that leaves Dead.
 */
#include "world/creatures/bird.h"

#include "platform/animation/animator.h"
#include "world/core/physics_tool.h"
#include "world/creatures/senses.h"
#include "world/objects/object_tools.h"
#include "world/player/player_character.h"

namespace pipkin::Thornmere {
namespace {

constexpr float kFlightHeight = 20.0f;
constexpr float kGroundReach = 50.0f;

// The offset is drawn per axis, so with a radius of 10 a corner lies about 14.1 away.
Vec3 SomewhereInSquare(const Vec3& centre, float radius) {
  return centre + Vec3{Random().Float(-radius, radius), 0.0f, Random().Float(-radius, radius)};
}

}  // namespace

void Bird::OnCreate() {
  if (!TakeCharacter()) return;
  colliders = RefsTo(Owner().FindAllInChildren<Collider>());
  start_pos = Owner().Position();
  update_timer.seconds = Stagger();
  character->FaceAtRandom();
  character->onDeath.Join(this, &Bird::OnDeath);
}

void Bird::OnFrame() {
  if (IsWorldPaused()) return;
  state_timer += Clock::FrameTime();
  if (state == BirdState::Sit && state_timer > sit_duration) FlyAway();
  if (state == BirdState::Alerted && state_timer > reaction_time) FlyAway();
  if (state == BirdState::Fly) {
    // Up at its target the bird is hidden for the rest of fly_duration; FlyTo shows the model
    // again for the way down.
    if (fly_model && character->HasReachedMoveTarget()) fly_model->Owner().SetActive(false);
    if (state_timer > fly_duration) StopFly();
  }
  if (state == BirdState::FlyDown && character->HasReachedMoveTarget()) Land();
  // Beats stands first so that the pulse is asked in every state, not just while the bird sits.
  if (update_timer.Beats(kLookInterval, kLookJitter) && state == BirdState::Sit) DetectThreat();
}

void Bird::FlyAway() { FlyTo(FindFlyPosition(Owner().Position(), wander_radius), BirdState::Fly); }

void Bird::StopFly() {
  // Reset before the search, so that a failed one waits another whole fly_duration, 20 seconds by
  // default, before the next.
  state_timer = 0.0f;
  if (const auto spot = FindGroundPosition(start_pos, wander_radius)) FlyTo(*spot, BirdState::FlyDown);
}

void Bird::FlyTo(const Vec3& target_pos, BirdState new_state) {
  state = new_state;
  state_timer = 0.0f;
  ShowFlying(true);
  SetAllEnabled(colliders, false);
  character->MoveTo(target_pos);
}

void Bird::Land() {
  state = BirdState::Sit;
  state_timer = Stagger();
  ShowFlying(false);
  SetAllEnabled(colliders, true);
}

void Bird::StopMoving() {
  state_timer = 0.0f;
  character->Stop();
}

void Bird::ShowFlying(bool flying) {
  if (sit_model) sit_model->Owner().SetActive(!flying);
  if (fly_model) fly_model->Owner().SetActive(flying);
}

void Bird::DetectThreat() {
  if (!SeesThreat()) return;
  state = BirdState::Alerted;
  // This also zeroes state_timer, so reaction_time counts from the sighting.
  StopMoving();
}

bool Bird::SeesThreat() const {
  const auto is_near = [this](const Component& other) {
    return Distance(Owner().Position(), other.Owner().Position()) < detect_range;
  };
  const auto player_seen = [&](const PlayerCharacter* player) {
    return is_near(*player) && IsInSight(Owner(), player->Owner().Position(), detect_angle, detect_360_range);
  };
  // A predator counts by distance alone, while a player must also be in sight.
  const auto predator_near = [&](const Selectable* other) {
    return IsPredatorOf(*other, *character) && is_near(*other);
  };
  return std::ranges::any_of(PlayerCharacter::GetAll(), player_seen) ||
         std::ranges::any_of(Selectable::GetAllActive(), predator_near);
}

Vec3 Bird::FindFlyPosition(const Vec3& pos, float radius) const {
  // Height is taken from start_pos, so repeated flights do not climb ever higher.
  return WithY(SomewhereInSquare(pos, radius), start_pos.y + kFlightHeight);
}

std::optional<Vec3> Bird::FindGroundPosition(const Vec3& pos, float radius) const {
  const auto ground =
      PhysicsTool::FindGroundPosition(SomewhereInSquare(pos, radius), kGroundReach, character->ground_layer);
  return ground ? std::optional(ground.position) : std::nullopt;
}

void Bird::OnDeath() {
  StopMoving();
  state = BirdState::Dead;
  // The sitting model is shown before it gets its trigger, as death may come while the flying one
  // is up.
  ShowFlying(false);
  if (sit_model) sit_model->Fire("Death");
}

}  // namespace pipkin::Thornmere
