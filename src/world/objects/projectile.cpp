/*
 * Moves a shot each frame and spends it on the first target that it can hurt. While it curves, its
 * heading blends from curve_dir to dir by the distance flown; after that gravity bends dir.
 */
#include "world/objects/projectile.h"

#include "platform/audio/sound_clip.h"
#include "platform/physics/collider.h"
#include "platform/scene/clock.h"
#include "world/objects/destructible.h"
#include "world/player/player_character.h"
#include "world/player/the_audio.h"

namespace pipkin::Thornmere {
namespace {

constexpr float kCurveOverrun = 1.25f;
constexpr float kShortestCurve = 0.01f;

}  // namespace

void Projectile::SetInitialCurve(const Vec3& direction, float dist) {
  curve_dir = direction;
  // For a dist of 8 the curve is 10 long, so after 5 units the heading is an even blend of both
  // directions.
  curve_dist = dist * kCurveOverrun;
}

void Projectile::OnStart() { TheAudio::SFX("projectile", shoot_sound, TheAudio::kEffectVolume); }

void Projectile::OnFrame() {
  const float seconds = Clock::FrameTime();
  const float flown = timer * speed;
  const bool curving = curve_dist > kShortestCurve && flown < curve_dist;
  const Vec3 heading = curving ? Lerp(curve_dir, dir, flown / curve_dist) : dir;
  // Gravity waits for the end of the curve, so that the blend has a fixed direction to turn to.
  if (!curving) dir += kDown * (gravity * seconds);
  Owner().SetPose(Owner().Position() + heading * (speed * seconds), Facing(curving ? heading : dir));
  timer += seconds;
  if (timer > duration) Owner().Destroy();
}

void Projectile::OnTriggerEnter(Collider& other) {
  auto* victim = other.Sibling<Destructible>();
  // A spent shot lasts until the frame ends, and may touch more in that time.
  if (!victim || victim->attack_melee_only || Owner().Doomed()) return;
  Owner().Destroy();
  shooter ? victim->TakeDamage(*shooter, damage) : victim->TakeDamage(damage);
}

}  // namespace pipkin::Thornmere
