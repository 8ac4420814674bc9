#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/math/vector.h"
#include "platform/scene/serialised.h"

namespace pipkin {

// Something that clips move.
struct AnimatedProperty {
  enum class Type { Position, Rotation, Scale, Active, Field };

  std::string object;  // A name or a path below the animator; empty for its own object.
  Type type = Type::Position;
  std::string component;
  std::string field;

  bool operator==(const AnimatedProperty&) const = default;
};

struct AnimationTrack {
  // Level before the first key and after the last. A rotation comes out as a quaternion's x, y, z and w.
  Vec4 At(float seconds) const;

  AnimatedProperty property;
  std::vector<float> times;  // Rising; at least one.
  std::vector<Vec4> values;
  bool eased = false;
  bool stepped = false;
  bool in_degrees =
      false;  // A rotation's keys are pitch, yaw and roll, so that it can turn all the way round.
};

// Keys by time in seconds, for the animator's object or, after a name or a path, one below it:
//
//   scale: {0: 0.6, 0.15: 1.1, 0.25: 1}               # also position, rotation (degrees) and active
//   Hand/rotation: {0: 0, 5: [0, 0, -360]}
//   Panel/Star/active: {0: false, 0.2: true}
//   UiGroup.alpha: {0: 0, 0.2: 1}                     # any serialised float, vector, colour or bool
//   Banner/UiRect.at: [0, 80]                         # one value throughout
//   Banner/UiImage.color: {0: white, 0.3: leaf/50}
//   linear: true                                      # otherwise it eases from key to key
//   seconds: 2                                        # otherwise it ends at its last key
struct AnimationClip {
  float seconds = 0.0f;
  std::vector<AnimationTrack> tracks;
};
void ReadValue(AnimationClip& clip, const DataNode& node, const Reading& reading);

// The number that the whole of `text` spells, as in a key's time.
std::optional<float> NumberIn(std::string_view text);

inline Vec4 ToVector(const Quat& rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }

}  // namespace pipkin
