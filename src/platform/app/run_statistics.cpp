/*
 * Collects two times for each frame, the whole and the part outside graphics work, and sums them
 * up as JSON at the end of a run. Json also reads the live scene, renderer, log and GPU counts, so
 * it must be called while the application still exists.
 */
#include "platform/app/run_statistics.h"

#include <sys/resource.h>

#include <algorithm>

#include "platform/base/log.h"
#include "platform/gpu/gpu_census.h"
#include "platform/render/rendering.h"
#include "platform/scene/scenes.h"

namespace pipkin {
namespace {

// The longest is of the frames after the first, which also loads the scene: a single slow frame in play is a
// hitch that the percentiles hide.
std::string Percentiles(std::vector<double> seconds) {
  // Must come before the sort, while the first frame is still at the front.
  const double longest =
      seconds.size() > 1 ? *std::ranges::max_element(seconds.begin() + 1, seconds.end()) : 0.0;
  std::ranges::sort(seconds);
  const auto at = [&](size_t percent) {
    // The nearest rank, rounded up. Of 10 frames, p50 takes index 4, the fifth shortest, and p95
    // takes index 9, the longest.
    return seconds.empty() ? 0.0 : seconds[(seconds.size() * percent + 99) / 100 - 1] * 1000.0;
  };
  return fmt::format(R"({{"p50": {:.3f}, "p95": {:.3f}, "max": {:.3f}}})", at(50), at(95), longest * 1000.0);
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives `ru_maxrss` in kilobytes.
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

}  // namespace

void RunStatistics::NoteFrame(double whole, double logic) {
  frames_.push_back(whole);
  logic_.push_back(logic);
}

std::string RunStatistics::Json() const {
  const GpuCensus& gpu = GpuCensus::Live();
  return fmt::format(R"({{
  "scene": {:?},
  "frames": {},
  "objects": {},
  "triangles": {},
  "errors": {},
  "gpu": {{"buffers": {}, "buffer_kb": {}, "textures": {}, "programs": {}, "framebuffers": {}}},
  "peak_mb": {:.1f},
  "load_ms": {:.1f},
  "logic_ms": {},
  "frame_ms": {}
}}
)",
                     Scenes::ActiveName(), frames_.size(), Scenes::ObjectCount(), Rendering::TriangleCount(),
                     Log::ErrorCount(), gpu.buffers, gpu.buffer_bytes / 1024, gpu.textures, gpu.programs,
                     gpu.framebuffers, PeakMegabytes(), load_ * 1000.0, Percentiles(logic_),
                     Percentiles(frames_));
}

}  // namespace pipkin
