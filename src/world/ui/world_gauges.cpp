/*
 * Turns gauges toward the camera each frame, fills them from health or elapsed time, and destroys
 * their object once the target is gone or the time is up.
 */
#include "world/ui/world_gauges.h"

#include "platform/scene/clock.h"
#include "platform/ui/graphics.h"
#include "world/objects/destructible.h"
#include "world/ui/facing.h"

namespace pipkin::Thornmere {
namespace {

constexpr float kUnharmed = 0.999f;

}  // namespace

void HPBar::OnStart() {
  canvas_group = Owner().FindInChildren<UiGroup>();
  Draw(1.0f);
}

void HPBar::OnFrame() {
  if (!target || target->IsDead()) return Owner().Destroy();
  StandFacingCamera(Owner());
  Draw(Unlerp(0.0f, target->GetMaxHP(), target->hp));
}

void HPBar::Draw(float share) {
  if (fill) fill->fill = share;
  if (canvas_group) canvas_group->alpha = share < kUnharmed ? 1.0f : 0.0f;
}

void ActionProgress::OnFrame() {
  StandFacingCamera(Owner());
  float share = manual_value;
  if (!manual) {
    timer += Clock::FrameTime();
    // A duration of zero or less gives infinity, so the gauge ends on its first frame and the
    // clamp below still draws it full.
    share = duration > 0.0f ? timer / duration : kInfinity;
    if (share > 1.0f) Owner().Destroy();
  }
  if (fill) fill->fill = Clamp01(share);
}

}  // namespace pipkin::Thornmere
