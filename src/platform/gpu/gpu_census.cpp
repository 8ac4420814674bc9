/*
 * Holds the one set of counts that the graphics wrappers share.
 */
#include "platform/gpu/gpu_census.h"

namespace pipkin {

GpuCensus& GpuCensus::Live() {
  static GpuCensus live;
  return live;
}

}  // namespace pipkin
