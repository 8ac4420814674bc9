/*
 * Moves viewpoints after their targets and eases the directors' cameras toward the one that wins.
 * AdvanceAll first advances the enabled viewpoints, leaving the children of an active mixer to
 * that mixer, and picks the highest priority among those it advanced. Each director then blends
 * from where its camera stood when the winner changed, so it reads a pose that is already this
 * frame's.
 */
#include "platform/render/virtual_camera.h"

#include "platform/render/camera.h"
#include "platform/scene/clock.h"
#include "platform/scene/roster.h"

namespace pipkin {
namespace {

Roster<VirtualCamera> viewpoints;
Roster<CameraDirector> directors;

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
    // With `>=` the later of two equals wins: priorities 5, 10, 10 choose the third.
    if (!live || viewpoint->priority >= live->priority) live = viewpoint;
  }
  if (!live) return;
  for (CameraDirector* director : directors.All()) director->Show(*live, Clock::FrameTime());
}

void VirtualCamera::Advance(float seconds) {
  if (follow) {
    // Snap clears `followed_`, so it looks like a new target here and both shares become 1.
    const bool snap = followed_.Get() != follow.Get();
    followed_ = follow;
    const float heading = offset_frame == Frame::Heading ? ToEuler(follow->Rotation()).y : 0.0f;
    anchor_ = Lerp(anchor_, follow->Position(), snap ? 1.0f : ShareCaughtUp(damping, seconds));
    heading_ = LerpAngle(heading_, heading, snap ? 1.0f : ShareCaughtUp(turn_damping, seconds));
    // Only the anchor and heading are damped. The offset is added afterwards, so it keeps its full
    // length while the viewpoint lags.
    const Vec3 wanted = anchor_ + TurnAbout(kUp, heading_) * follow_offset;
    Owner().SetPosition(look_at ? clear_view_.Place(LookPoint(), wanted, sight, look_at.Get(), seconds, snap)
                                : wanted);
  }
  // After the move, because the direction to the target depends on where the viewpoint now stands.
  if (look_at) Owner().LookAt(LookPoint());
}

Vec3 VirtualCamera::LookPoint() const { return look_at->Position() + look_at->Rotation() * look_offset; }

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
  // Starts from the mixer's own pose, which is what remains if no child has weight.
  Pose mixed{&Owner(), Owner().Position(), Owner().Rotation()};
  float total = 0.0f;
  int index = 0;
  for (SceneObject* child : Owner().Children()) {
    VirtualCamera* viewpoint = child->Find<VirtualCamera>();
    if (viewpoint && viewpoint->InPlay()) viewpoint->Advance(seconds);
    // Taken after the child has advanced, so the pose put back at the end is the new one.
    children.push_back({child, child->Position(), child->Rotation()});
    // Children without a viewpoint use up no index, but disabled viewpoints do, so switching one
    // off does not shift the weights of the others.
    const float weight = viewpoint ? Weight(index++) : 0.0f;
    if (weight <= 0.0f || !viewpoint->InPlay()) continue;
    total += weight;
    // A running average: weights 1, 1 and 2 give the shares 1, 1/2 and 2/4, which leaves a
    // quarter, a quarter and a half. The first share is 1 and so wipes out the mixer's old pose.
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
    // The first viewpoint is cut to at once. A later change starts from the camera's present pose,
    // even halfway through a blend, so it does not jump.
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
