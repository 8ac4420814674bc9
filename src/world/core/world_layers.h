#pragma once

// The layers that the open world's code gives a meaning to. settings/engine.yaml names them for content.
namespace pipkin::Thornmere {

inline constexpr int kWaterLayer = 4;
inline constexpr int kFloorLayer = 9;
inline constexpr int kWaterWallLayer = 14;  // Stops all that cannot swim.

}  // namespace pipkin::Thornmere
