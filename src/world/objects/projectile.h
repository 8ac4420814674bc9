#pragma once

#include "platform/scene/scene_object.h"

namespace pipkin {
class SoundClip;
}

namespace pipkin::Thornmere {

class PlayerCharacter;

// A shot, with a trigger and a kinematic Body. It passes through everything but a Destructible that is open
// to ranged attacks.
class Projectile : public Component {
 public:
  int damage = 1;
  float speed = 10.0f;
  float duration = 10.0f;  // Seconds.
  float gravity = 0.2f;    // How far `dir` sinks in a second.
  Ref<SoundClip> shoot_sound;
  SERIALISED(damage, speed, duration, gravity, shoot_sound);

  Vec3 dir;  // Of length 1.
  Ref<PlayerCharacter> shooter;

  // It sets out along `direction` and has turned to `dir` a little beyond `dist`.
  void SetInitialCurve(const Vec3& direction, float dist);

  void OnStart() override;
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Vec3 curve_dir;
  float curve_dist = 0.0f;
  float timer = 0.0f;
};

}  // namespace pipkin::Thornmere
