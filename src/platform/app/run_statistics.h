#pragma once

#include <string>
#include <vector>

namespace pipkin {

// How long a run's frames took. Times are in seconds.
class RunStatistics {
 public:
  void NoteLoad(double seconds) { load_ = seconds; }
  void NoteFrame(double whole, double logic);

  // With the present state of the running application.
  std::string Json() const;

 private:
  double load_ = 0.0;
  std::vector<double> frames_;
  std::vector<double> logic_;
};

}  // namespace pipkin
