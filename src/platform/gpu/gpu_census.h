#pragma once

#include <cstddef>
#include <cstdint>

namespace pipkin {

// The graphics objects alive now, as the engine's own wrappers made them. Each wrapper counts its objects in
// when it makes them and out when it deletes them, so a count that climbs while a scene is played in circles
// is a leak.
struct GpuCensus {
  int64_t buffers = 0;
  int64_t buffer_bytes = 0;
  int64_t textures = 0;
  int64_t programs = 0;
  int64_t framebuffers = 0;

  static GpuCensus& Live();
};

}  // namespace pipkin
