#pragma once

#include <chrono>

namespace pipkin {

// Wall-clock time, for pacing and statistics. The game itself goes by Clock.
class Stopwatch {
 public:
  // Since it was made.
  double Seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace pipkin
