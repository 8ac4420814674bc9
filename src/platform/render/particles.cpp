/*
 * Simulates particles and draws each as a quad that faces the camera. Emitters with something to
 * do sit in `awake`, which AdvanceAll walks with the frame time: live particles move first, then
 * new ones are born, then the bounds are marked as changed. Begin and EmitAt put an emitter on
 * that list, and Finish takes it off once it neither emits nor holds particles. Submit changes
 * nothing here, so several cameras can draw the same state.
 */
#include "platform/render/particles.h"

#include "platform/render/draw_list.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/clock.h"
#include "platform/scene/per_run.h"
#include "platform/scene/roster.h"

namespace pipkin {
namespace {

constexpr float kWarmingStep = 0.1f;
constexpr float kSwayRate = 2.2f;  // Radians a second.

// Those with anything to do.
Roster<ParticleEmitter> awake;
PerRun<int> emitters_made;

}  // namespace

void ParticleEmitter::OnCreate() {
  // Seeded from a running count, so that emitters with the same settings still scatter
  // differently.
  random_ = RandomGenerator(++*emitters_made);
  quad_ = Assets::Load<Mesh>("quad");
  usual_material_ = Assets::Load<Material>("effects/particle");
  // Converted once, so later changes to color_over_life do not show, unlike those to `tint`.
  for (const Color& color : color_over_life) linear_ramp_.push_back(color.Linear());
}

void ParticleEmitter::OnEnable() {
  Renderer::OnEnable();
  if (play_on_enable) Begin();
}

void ParticleEmitter::OnDisable() {
  Renderer::OnDisable();
  particles_.clear();
  emitting_ = awake_ = false;
  awake.Leave(this);
}

void ParticleEmitter::Play() {
  for (ParticleEmitter* emitter : Owner().FindAllInChildren<ParticleEmitter>()) {
    // A loop that is still emitting is left alone. The others start over, keeping the particles
    // they have.
    if (emitter->InPlay() && !(emitter->emitting_ && emitter->loop)) emitter->Begin();
  }
}

void ParticleEmitter::Stop() {
  for (ParticleEmitter* emitter : Owner().FindAllInChildren<ParticleEmitter>()) emitter->emitting_ = false;
}

void ParticleEmitter::Clear() {
  for (ParticleEmitter* emitter : Owner().FindAllInChildren<ParticleEmitter>()) emitter->particles_.clear();
}

void ParticleEmitter::Begin() {
  emitting_ = burst_due_ = true;
  time_ = owed_ = 0.0f;
  Wake();
  // Small steps spread the births over time. With life.y at 0.25 there are three, starting at 0,
  // 0.1 and 0.2.
  for (float warmed = 0.0f; warm && warmed < life.y; warmed += kWarmingStep) Advance(kWarmingStep);
}

void ParticleEmitter::Wake() {
  // One already awake must keep last_position_, or a carried emitter would lose its movement since
  // the last step.
  if (awake_) return;
  awake_ = true;
  last_position_ = Owner().Position();
  awake.Join(this);
}

void ParticleEmitter::EmitAt(const Vec3& point, int count) {
  if (!InPlay()) return;
  // At or above `most` this is zero or less, and the loop adds nothing.
  count = std::min(count, most - static_cast<int>(particles_.size()));
  const float scale = std::abs(Owner().WorldScale().y);
  for (int i = 0; i < count; ++i) particles_.push_back(NewParticle(point, scale));
  Wake();
}

Particle ParticleEmitter::NewParticle(const Vec3& point, float scale) {
  const Vec3 in_box{random_.Float(-0.5f, 0.5f), random_.Float(-0.5f, 0.5f), random_.Float(-0.5f, 0.5f)};
  const Vec3 offset = in_box * box + random_.InSphere() * radius;
  // Even over the cap of a sphere.
  const float along = random_.Float(std::cos(Radians(spread)), 1.0f);
  const float around = random_.Float(0.0f, 2.0f * kPi);
  // A spread of 0 makes `along` 1 and `across` 0, which is straight ahead; 90 covers half a sphere
  // and 180 all of it. Rounding must not take the root below zero.
  const float across = std::sqrt(std::max(0.0f, 1.0f - along * along));
  const Vec3 heading = Facing(direction) * Vec3(across * std::cos(around), across * std::sin(around), along);
  // Braced values are worked out in order, so moving a Draw changes what a given seed produces.
  // Half a frame of age makes a newborn look born in mid-frame.
  return {.position = point + ApplyToVector(Owner().WorldMatrix(), offset),
          .velocity = Owner().Rotation() * heading * (Draw(speed) * scale),
          .age = Clock::FrameTime() * 0.5f,
          .life = Draw(life),
          .size = Draw(size) * scale,
          .angle = Draw(angle),
          .spin = Draw(spin),
          .sway_phase = around,
          .color = colors.empty() ? Vec4(1.0f) : random_.Pick(colors).Linear()};
}

void ParticleEmitter::AdvanceAll() {
  const float seconds = Clock::FrameTime();
  if (seconds <= 0.0f) return;
  for (ParticleEmitter* emitter : awake.All()) {
    // Finishing an earlier emitter can disable this one during the walk.
    if (!emitter->awake_) continue;
    emitter->Advance(seconds);
    if (!emitter->Playing()) emitter->Finish();
  }
}

void ParticleEmitter::Advance(float seconds) {
  // Moving comes first, so newborns are first seen where they were born.
  MoveParticles(seconds);
  if (emitting_) EmitDue(seconds);
  BoundsChanged();
}

void ParticleEmitter::MoveParticles(float seconds) {
  const Vec3 carry = carried ? Owner().Position() - last_position_ : kZero;
  // Kept up even when not carried, so that switching `carried` on brings no jump.
  last_position_ = Owner().Position();
  // Exponential, so the loss does not depend on the frame rate: a drag of 1 keeps about 0.37 of
  // the speed after a second, however it is cut into steps.
  const float kept = std::exp(-drag * seconds);
  for (Particle& p : particles_) {
    p.age += seconds;
    p.velocity = (p.velocity + kDown * (gravity * seconds)) * kept;
    p.position += p.velocity * seconds + carry;
    p.angle += p.spin * seconds;
    if (sway > 0.0f) {
      const float phase = p.sway_phase + p.age * kSwayRate;
      // Sway shifts the position alone, so neither drag nor the direction of a stretched picture
      // feels it.
      p.position += Vec3(std::sin(phase), 0.0f, std::cos(phase + p.sway_phase)) * (sway * seconds);
    }
    // Emitting into this emitter would grow the vector being walked, hence the check against
    // `this`. The erase below uses the same test of life, so a death is passed on once.
    if (p.LifeLeft() < 0.0f && on_death && on_death != this) on_death->EmitAt(p.position, on_death->burst);
  }
  std::erase_if(particles_, [](const Particle& p) { return p.LifeLeft() < 0.0f; });
}

void ParticleEmitter::EmitDue(float seconds) {
  // The fraction is carried over: at rate 8 with steps of 1/16 s, owed_ reaches 0.5 and then 1, so
  // every second step emits one. Without a loop, time past `duration` earns nothing.
  owed_ += rate * (loop ? seconds : std::min(seconds, duration - time_));
  const int whole = Truncate(owed_);
  owed_ -= static_cast<float>(whole);
  Emit(whole + (burst_due_ ? burst : 0));
  time_ += seconds;
  // With duration 1 and steps of 0.4, time_ passes 1 in the third step and restarts at 0, and a
  // loop bursts again in the fourth. Without a loop the flag ends the emitting instead, and a rate
  // of 0 ends it after the first step.
  burst_due_ = time_ >= duration;
  if (burst_due_) time_ = 0.0f;
  emitting_ = loop || (!burst_due_ && rate > 0.0f);
}

void ParticleEmitter::Finish() {
  if (when_done != WhenDone::Stay) {
    for (const ParticleEmitter* emitter : Owner().FindAllInChildren<ParticleEmitter>()) {
      // Still awake, so AdvanceAll asks again in the next frame.
      if (emitter->Playing()) return;
    }
  }
  awake_ = false;
  awake.Leave(this);
  if (when_done == WhenDone::Destroy) Owner().Destroy();
  if (when_done == WhenDone::Deactivate) Owner().SetActive(false);
}

Bounds ParticleEmitter::MeasureBounds() const {
  if (particles_.empty()) return Bounds::Around(Owner().Position(), kZero);
  Bounds bounds = Bounds::Nothing();
  float largest = 0.0f;
  for (const Particle& p : particles_) {
    bounds.Include(p.position);
    largest = std::max(largest, p.size);
  }
  // Positions are centres, so the box needs a margin for the quads around them.
  return bounds.Widened(largest * std::max(stretch, 2.0f));
}

Vec4 ParticleEmitter::ColorAt(float share_of_life) const {
  if (linear_ramp_.empty()) return Vec4(1.0f);
  const size_t last = linear_ramp_.size() - 1;
  // Four colors and a share of 0.5 give place 1.5, halfway between entries 1 and 2. At share 1
  // `from` is already the last entry, so the next index is held there.
  const float place = Clamp01(share_of_life) * static_cast<float>(last);
  const size_t from = static_cast<size_t>(place);
  return Lerp(linear_ramp_[from], linear_ramp_[std::min(from + 1, last)], place - static_cast<float>(from));
}

void ParticleEmitter::Submit(DrawList& list) {
  const Material* material = SharedMaterial() ? SharedMaterial() : usual_material_.Get();
  if (!material || !quad_) return;
  const Mat3 view = glm::mat3_cast(list.View().rotation);
  const Vec4 linear_tint = tint.Linear();
  MeshDraw draw{.mesh = quad_,
                .material = material,
                .casts_shadows = false,
                .receives_shadows = false,
                .texture = picture};
  for (const Particle& p : particles_) {
    const float share = p.life > 0.0f ? p.age / p.life : 1.0f;
    const float width = p.size * size_over_life.At(share);
    // Which way the picture's top points on the screen. A stretched one flies bottom first, as a drop does.
    const Vec2 top = stretch > 0.0f ? -Normalised(Vec2(Dot(p.velocity, view[0]), Dot(p.velocity, view[1])))
                                    : Vec2(std::sin(Radians(p.angle)), std::cos(Radians(p.angle)));
    const float height = stretch > 0.0f ? width * stretch : width;
    // The columns are the quad's axes in the world. At angle 0 `top` is (0, 1) and they match the
    // camera's own; at 90 it is (1, 0) and the picture lies a quarter turn clockwise.
    draw.matrix = Mat4(Vec4((view[0] * top.y - view[1] * top.x) * width, 0.0f),
                       Vec4((view[0] * top.x + view[1] * top.y) * height, 0.0f), Vec4(view[2] * width, 0.0f),
                       Vec4(p.position, 1.0f));
    draw.tint = p.color * ColorAt(share) * linear_tint;
    list.Add(draw);
  }
}

}  // namespace pipkin
