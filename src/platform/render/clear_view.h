#pragma once

#include "platform/scene/layers.h"
#include "platform/scene/scene_object.h"

namespace pipkin {

// Of the way to a target, what a follower with this damping (seconds to catch up with nearly all of it)
// makes up in `seconds`. All of it without damping.
float ShareCaughtUp(float damping, float seconds);

// Keeps a viewpoint in sight of a look point: whatever solid on the obstacle layers stands between the look
// point and the place the viewpoint wants, it comes in front of, quickly, and it goes back out gently once
// the way is clear. Where coming in would leave it less than `closest_share` of the way out, it rises toward
// looking straight down instead. Triggers never count, nor does the object looked at, with all below it.
//
// It holds how far the viewpoint is pulled in and risen, so each viewpoint has its own and asks once a frame.
//
//   figureSight: {obstacles: [Default, Floor], closest_share: 0.3}
class ClearView {
 public:
  struct Settings {
    LayerMask obstacles;  // None: it goes through everything.
    // Units kept from an obstacle: more than the corners of a camera's near plane lie from its eye.
    float clearance = 0.25f;
    // Of the distance from the look point to the wanted place, as long as rising can keep it so.
    float closest_share = 0.25f;
    // Seconds to come in and to go back out, like a follower's damping.
    float pull_in_damping = 0.08f;
    float ease_out_damping = 0.8f;
    SERIALISED(obstacles, clearance, closest_share, pull_in_damping, ease_out_damping);
  };

  // Where to stand instead of `wanted`: exactly there while nothing is or was lately in the way. `snap` skips
  // the easing, for a viewpoint that cuts to a new target.
  Vec3 Place(const Vec3& look, const Vec3& wanted, const Settings& settings, const SceneObject* looked_at,
             float seconds, bool snap);

 private:
  // Of the way from the look point to the wanted place, and of the way from that direction to straight up.
  float pulled_in_ = 0.0f;
  float risen_ = 0.0f;
};

}  // namespace pipkin
