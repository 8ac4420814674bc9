#pragma once

#include "platform/scene/fields.h"
#include "platform/scene/scene_object.h"

namespace pipkin::Thornmere {

// Where a player who walks up to a board stops: before its face and to one side, so that the board does not
// stand between the camera and them. The offset is in the board's own space, its face toward -z; its x is
// mirrored to the side the player comes from.
class ReadingSpot : public Component {
 public:
  Vec3 offset{1.0f, 0.0f, -0.6f};
  SERIALISED(offset);

  Vec3 For(const Vec3& from) const {
    const Vec3 side = Owner().PointToLocal(from);
    return Owner().PointToWorld({side.x < 0.0f ? -offset.x : offset.x, offset.y, offset.z});
  }
};

}  // namespace pipkin::Thornmere
