#pragma once

#include "platform/math/color.h"
#include "platform/math/curve.h"
#include "platform/math/random.h"
#include "platform/render/renderer.h"

namespace pipkin {

class Mesh;
class Texture;

struct Particle {
  float LifeLeft() const { return life - age; }

  Vec3 position;  // In the world, like the velocity.
  Vec3 velocity;
  float age = 0.0f;
  float life = 0.0f;
  float size = 0.0f;
  float angle = 0.0f;
  float spin = 0.0f;
  float sway_phase = 0.0f;
  Vec4 color;  // Linear.
};

// Throws out small pictures that face the camera. A pair is a range to draw from, or one number for both
// ends. templates/effects has ready-made ones.
//
//   ParticleEmitter:
//     picture: effects/spark
//     materials: [effects/glow]     # adds light; without one, effects/particle covers what is behind
//     burst: 12
//     life: [0.4, 0.8]
//     spread: 180
//     colors: [gold, lemon]
//     size_over_life: [[0, 1], [1, 0]]
//     when_done: Destroy
class ParticleEmitter : public Renderer {
 public:
  enum class WhenDone { Stay, Deactivate, Destroy };

  ParticleEmitter() { casts_shadows = false; }

  Ref<Texture> picture;
  bool play_on_enable = true;
  bool loop = false;
  float duration = 1.0f;  // Seconds of emitting, or between the bursts of a loop.
  int burst = 0;          // At the start of each `duration`.
  float rate = 0.0f;      // Each second.
  int most = 500;
  bool warm = false;  // Starts as if it had been playing for a whole life.
  WhenDone when_done = WhenDone::Stay;

  // They are born within `box` plus `radius` about the object, and leave within `spread` degrees of
  // `direction`. All but the gravity turns and scales with the object.
  Vec3 box;
  float radius = 0.0f;
  Vec3 direction = kUp;
  float spread = 0.0f;
  Vec2 speed{1.0f};
  Vec2 life{1.0f};
  float gravity = 0.0f;  // Downward, in metres a second squared.
  float drag = 0.0f;     // Share of the speed lost each second.
  float sway = 0.0f;     // Speed of a sideways flutter.
  bool carried = false;  // Live particles move along with the object.

  Vec2 size{0.2f};
  Vec2 angle;                 // Degrees.
  Vec2 spin;                  // Degrees a second.
  float stretch = 0.0f;       // Above 0, it points along its flight and is this many times longer than wide.
  std::vector<Color> colors;  // One is picked for each particle.
  Color tint = kWhite;        // Multiplies all, the live ones too.
  // Spread evenly over a life; both multiply.
  std::vector<Color> color_over_life{kWhite, kWhite, kWhite, kWhite.WithAlpha(0.0f)};
  Curve size_over_life = Curve::Constant(1.0f);

  // Throws its own burst wherever a particle of this one dies.
  Ref<ParticleEmitter> on_death;

  SERIALISED_AFTER(Renderer, picture, play_on_enable, loop, duration, burst, rate, most, warm, when_done, box,
                   radius, direction, spread, speed, life, gravity, drag, sway, carried, size, angle, spin,
                   stretch, colors, tint, color_over_life, size_over_life, on_death);

  // These three also reach the emitters below this object. Stop lets the live particles finish.
  void Play();
  void Stop();
  void Clear();
  // Now, whether or not it is playing.
  void Emit(int count) { EmitAt(Owner().Position(), count); }
  void EmitAt(const Vec3& point, int count);

  bool Playing() const { return emitting_ || !particles_.empty(); }
  // A script that reads them in every frame finds each one once with an age, and once with a life left, below
  // the frame time.
  const std::vector<Particle>& Particles() const { return particles_; }

  // Once a frame, after the late hooks.
  static void AdvanceAll();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  Bounds MeasureBounds() const override;
  void Submit(DrawList& list) override;

 private:
  void Begin();
  void Wake();
  void Advance(float seconds);
  void MoveParticles(float seconds);
  void EmitDue(float seconds);
  void Finish();
  Particle NewParticle(const Vec3& point, float scale);
  float Draw(Vec2 range) { return random_.Float(range.x, range.y); }
  Vec4 ColorAt(float share_of_life) const;

  std::vector<Particle> particles_;
  RandomGenerator random_;  // Its own, so that effects leave the rules' draws alone.
  std::vector<Vec4> linear_ramp_;
  Ref<Mesh> quad_;
  Ref<Material> usual_material_;
  Vec3 last_position_;
  float time_ = 0.0f;
  float owed_ = 0.0f;
  bool emitting_ = false;
  bool burst_due_ = false;
  bool awake_ = false;
};

}  // namespace pipkin
