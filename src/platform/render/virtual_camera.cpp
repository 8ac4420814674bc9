#include "platform/render/virtual_camera.h"

#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/clock.h"
#include "platform/scene/roster.h"

namespace pipkin {
namespace {

// Of a gap, after the damping time.
constexpr float kShareLeft = 0.01f;
// Shares of the way from the wanted direction to straight up that a blocked camera tries, lowest first. It
// stops short of straight up, where its heading would be lost.
constexpr float kRises[] = {0.0f, 0.2f, 0.35f, 0.5f, 0.62f, 0.74f, 0.84f, 0.92f, 0.97f};
// Less than this left of being pulled in, it is back out.
constexpr float kOut = 0.001f;

Roster<VirtualCamera> viewpoints;
Roster<CameraDirector> directors;

float ShareCaughtUp(float damping, float seconds) {
  return damping > 0.0f ? 1.0f - std::pow(kShareLeft, seconds / damping) : 1.0f;
}

// Up to the larger in `quick` seconds, down to the smaller in `slow`.
float Ease(float from, float to, float quick, float slow, float seconds) {
  return Lerp(from, to, ShareCaughtUp(to > from ? quick : slow, seconds));
}

Vec3 Risen(const Vec3& way, float share) {
  const Vec3 direction = Normalised(Lerp(way, kUp, share));
  return direction == kZero ? kUp : direction;
}

bool IsMixed(const VirtualCamera& viewpoint) {
  const SceneObject* parent = viewpoint.Owner().Parent();
  const CameraMixer* mixer = parent ? parent->Find<CameraMixer>() : nullptr;
  return mixer && mixer->InPlay();
}

}  // namespace

void VirtualCamera::OnEnable() {
  viewpoints.Join(this);
  Snap();
}

void VirtualCamera::OnDisable() { viewpoints.Leave(this); }

void VirtualCamera::AdvanceAll() {
  VirtualCamera* live = nullptr;
  for (VirtualCamera* viewpoint : viewpoints.All()) {
    if (IsMixed(*viewpoint)) continue;
    viewpoint->Advance(Clock::FrameTime());
    if (!live || viewpoint->priority >= live->priority) live = viewpoint;
  }
  if (!live) return;
  for (CameraDirector* director : directors.All()) director->Show(*live, Clock::FrameTime());
}

void VirtualCamera::Advance(float seconds) {
  if (follow) {
    const bool snap = followed_.Get() != follow.Get();
    followed_ = follow;
    const float heading = offset_frame == Frame::Heading ? ToEuler(follow->Rotation()).y : 0.0f;
    anchor_ = Lerp(anchor_, follow->Position(), snap ? 1.0f : ShareCaughtUp(damping, seconds));
    heading_ = LerpAngle(heading_, heading, snap ? 1.0f : ShareCaughtUp(turn_damping, seconds));
    const Vec3 wanted = anchor_ + TurnAbout(kUp, heading_) * follow_offset;
    Owner().SetPosition(obstacles != LayerMask{} && look_at ? InSight(wanted, seconds, snap) : wanted);
  }
  if (look_at) Owner().LookAt(LookPoint());
}

Vec3 VirtualCamera::LookPoint() const { return look_at->Position() + look_at->Rotation() * look_offset; }

Vec3 VirtualCamera::InSight(const Vec3& wanted, float seconds, bool snap) {
  const Vec3 look = LookPoint();
  const float reach = Distance(look, wanted);
  if (reach <= kTinyLength) return wanted;
  const Vec3 way = (wanted - look) / reach;

  // The lowest rise that leaves it room enough, or else the one that leaves the most.
  const float enough = closest_share * reach;
  float rise = 0.0f;
  float most = -1.0f;
  for (const float share : kRises) {
    const float room = Room(Risen(way, share), reach);
    if (room > most) {
      most = room;
      rise = share;
    }
    if (room >= enough) break;
  }
  risen_ = snap ? rise : Ease(risen_, rise, pull_in_damping, ease_out_damping, seconds);

  const Vec3 direction = Risen(way, risen_);
  const float room = Room(direction, reach);
  pulled_in_ =
      snap ? reach - room : Ease(pulled_in_, reach - room, pull_in_damping, ease_out_damping, seconds);
  if (pulled_in_ < kOut) pulled_in_ = 0.0f;
  // Easing in must not take it through what is in the way.
  return look + direction * std::min(reach - pulled_in_, room);
}

float VirtualCamera::Room(const Vec3& direction, float reach) const {
  const QueryFilter filter{obstacles, Triggers::Ignore, look_at.Get()};
  const auto hit = Physics::CastSphere({LookPoint(), direction}, clearance, reach, filter);
  return hit ? hit->distance : reach;
}

float CameraMixer::Weight(int child) const {
  return child >= 0 && child < std::ssize(weights) ? weights[child] : 0.0f;
}

void CameraMixer::SetWeight(int child, float weight) {
  if (child < 0) return;
  if (child >= std::ssize(weights)) weights.resize(child + 1);
  weights[child] = weight;
}

void CameraMixer::Advance(float seconds) {
  struct Pose {
    SceneObject* object;
    Vec3 position;
    Quat rotation;
  };
  std::vector<Pose> children;
  Pose mixed{&Owner(), Owner().Position(), Owner().Rotation()};
  float total = 0.0f;
  int index = 0;
  for (SceneObject* child : Owner().Children()) {
    VirtualCamera* viewpoint = child->Find<VirtualCamera>();
    if (viewpoint && viewpoint->InPlay()) viewpoint->Advance(seconds);
    children.push_back({child, child->Position(), child->Rotation()});
    const float weight = viewpoint ? Weight(index++) : 0.0f;
    if (weight <= 0.0f || !viewpoint->InPlay()) continue;
    total += weight;
    mixed.position = Lerp(mixed.position, child->Position(), weight / total);
    mixed.rotation = Slerp(mixed.rotation, child->Rotation(), weight / total);
    field_of_view = Lerp(field_of_view, viewpoint->field_of_view, weight / total);
  }
  // Moving the parent must not take the children along.
  Owner().SetPose(mixed.position, mixed.rotation);
  for (const Pose& child : children) child.object->SetPose(child.position, child.rotation);
}

void CameraDirector::OnEnable() { directors.Join(this); }
void CameraDirector::OnDisable() { directors.Leave(this); }

void CameraDirector::Show(VirtualCamera& live, float seconds) {
  Camera* camera = Sibling<Camera>();
  if (!camera) return;
  if (live_ != &live) {
    blended_ = live_ ? 0.0f : 1.0f;
    live_ = &live;
    from_position_ = Owner().Position();
    from_rotation_ = Owner().Rotation();
    from_field_ = camera->field_of_view;
  }
  blended_ = blend_seconds > 0.0f ? Clamp01(blended_ + seconds / blend_seconds) : 1.0f;
  const float share = Smooth01(blended_);
  Owner().SetPose(Lerp(from_position_, live.Owner().Position(), share),
                  Slerp(from_rotation_, live.Owner().Rotation(), share));
  camera->field_of_view = Lerp(from_field_, live.field_of_view, share);
}

}  // namespace pipkin
