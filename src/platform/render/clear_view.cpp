#include "platform/render/clear_view.h"

#include "platform/physics/physics.h"

namespace pipkin {
namespace {

// Of a gap, after the damping time.
constexpr float kShareLeft = 0.01f;
// Shares of the way from the wanted direction to straight up that a blocked viewpoint tries, lowest first.
// It stops short of straight up, where its heading would be lost.
constexpr float kRises[] = {0.0f, 0.2f, 0.35f, 0.5f, 0.62f, 0.74f, 0.84f, 0.92f, 0.97f};
// Less than this left of being pulled in (units) or risen (a share), it is back out.
constexpr float kOut = 0.001f;

// Up to the larger in `quick` seconds, down to the smaller in `slow`.
float Ease(float from, float to, float quick, float slow, float seconds) {
  return Lerp(from, to, ShareCaughtUp(to > from ? quick : slow, seconds));
}

Vec3 Risen(const Vec3& way, float share) {
  const Vec3 direction = Normalised(Lerp(way, kUp, share));
  return direction == kZero ? kUp : direction;
}

}  // namespace

float ShareCaughtUp(float damping, float seconds) {
  return damping > 0.0f ? 1.0f - std::pow(kShareLeft, seconds / damping) : 1.0f;
}

Vec3 ClearView::Place(const Vec3& look, const Vec3& wanted, const Settings& settings,
                      const SceneObject* looked_at, float seconds, bool snap) {
  const float reach = Distance(look, wanted);
  if (settings.obstacles == LayerMask{} || reach <= kTinyLength) {
    pulled_in_ = risen_ = 0.0f;
    return wanted;
  }
  const Vec3 way = (wanted - look) / reach;
  const QueryFilter filter{settings.obstacles, Triggers::Ignore, looked_at};
  // How far it can go from the look point that way, up to `reach`.
  const auto room = [&](const Vec3& direction) {
    const auto hit = Physics::CastSphere({look, direction}, settings.clearance, reach, filter);
    return hit ? hit->distance : reach;
  };
  const auto ease = [&](float from, float to) {
    return snap ? to : Ease(from, to, settings.pull_in_damping, settings.ease_out_damping, seconds);
  };

  // The lowest rise that leaves it room enough, or else the one that leaves the most.
  const float enough = settings.closest_share * reach;
  float rise = 0.0f;
  float most = -1.0f;
  for (const float share : kRises) {
    const float free = room(Risen(way, share));
    if (free > most) {
      most = free;
      rise = share;
    }
    if (free >= enough) break;
  }
  risen_ = ease(risen_, rise);
  if (risen_ < kOut) risen_ = 0.0f;
  // It rises gently only through open directions. One that has closed leaves it no time: it goes straight
  // up to the rise that it wants, rather than in and then out again.
  float free = room(Risen(way, risen_));
  if (risen_ < rise && free < enough) {
    risen_ = rise;
    free = most;
  }

  const Vec3 direction = Risen(way, risen_);
  pulled_in_ = ease(pulled_in_, reach - free);
  if (pulled_in_ < kOut) pulled_in_ = 0.0f;
  if (pulled_in_ == 0.0f && risen_ == 0.0f && free >= reach) return wanted;
  // Easing in must not take it through what is in the way.
  return look + direction * std::min(reach - pulled_in_, free);
}

}  // namespace pipkin
