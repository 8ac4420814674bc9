/*
 * Flies the thrown ball forward and looks ahead of it with a ray each frame. A barrel or pot found
 * by the ray is broken before the ball touches it, through Break, while obstacles are met by real
 * contact and only stop the ball. A ball that meets nothing is removed by its timer or on leaving
 * the view.
 */
#include "runner/play/shuriken_controller.h"

#include "platform/physics/physics.h"
#include "platform/scene/clock.h"
#include "runner/meta/sound_controller.h"
#include "runner/play/game_controller.h"

namespace pipkin::runner {
namespace {

constexpr Vec3 rotationDirection{0.0f, 0.0f, 60.0f};  // Degrees a frame.
constexpr float kLifeSeconds = 2.0f;
constexpr float kSight = 5.0f;
constexpr Vec3 kImpactOffset{0.0f, 0.0f, -2.5f};
constexpr float kImpactSeconds = 0.5f;

}  // namespace

void ShurikenController::OnStart() { Owner().DestroyAfter(kLifeSeconds); }

void ShurikenController::OnFrame() {
  Owner().Move(Owner().Forward() * (speed * Clock::FrameTime()));
  // The spin is about z, the axis the ball flies along, so it does not change the course.
  Owner().Turn(FromEuler(rotationDirection));
  const auto hit = Physics::CastRay({Owner().Position() + rayOffset, kForward}, kSight);
  if (!hit) return;
  SceneObject& target = hit->HitObject();
  // The position is stored first, so it is up to date when GenerateBrokenBarrel runs and does not
  // depend on the target, which Break destroys.
  if (Contains(target.tag, "Barrel")) {
    *brokenBarrrel = target.Position();
    GameController::Static->GenerateBrokenBarrel();
    Break(target, "DailyMissionDestroyBarrelCount");
  } else if (Contains(target.tag, "Pots")) {
    *brokenPot = target.Position();
    GameController::Static->GenerateBrokenPots();
    Break(target, "DailyMissionDestroyPotsCount");
  }
}

void ShurikenController::Break(SceneObject& target, std::string_view counter) {
  PlaySound("Pot");
  Stored::CountDown(counter);
  target.Destroy();
  Owner().Destroy();
  *isShurikenTouches = true;
}

void ShurikenController::OnContactBegin(const Contact& contact) {
  if (!Contains(contact.other.Owner().tag, "Obstacle")) return;
  // The effect is optional. It is a separate copy with its own timer, so it outlives the ball
  // destroyed below.
  if (particalEffect) {
    particalEffect->Copy(Owner().Position() + kImpactOffset, kNoRotation)->DestroyAfter(kImpactSeconds);
  }
  Owner().Destroy();
}

}  // namespace pipkin::runner
