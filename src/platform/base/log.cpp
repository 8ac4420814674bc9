/*
 * Sends each line to the active sink, or to standard error when there is none, with one mutex
 * guarding the sink and the list of tallies. An error also raises the process-wide count and the
 * tallies made on the writing thread. Diversions nest by each holding the sink it displaced.
 */
#include "platform/base/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace pipkin::Log {
namespace {

std::mutex mutex;
Diversion::Sink active_sink;
std::atomic<int> error_count;
// Those alive, on every thread. Each counts only the errors of its own.
std::vector<ErrorTally*> tallies;

}  // namespace

void Write(Level level, const std::string& line) {
  const std::lock_guard lock(mutex);
  if (level == Level::Error) {
    ++error_count;
    for (ErrorTally* tally : tallies) {
      if (tally->thread_ == std::this_thread::get_id()) ++tally->errors_;
    }
  }
  // The sink runs with the mutex held, so it must not log or create a tally or diversion itself.
  if (active_sink) return active_sink(level, line);
  const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
  std::fprintf(stderr, "%s%s\n", prefix, line.c_str());
}

int ErrorCount() { return error_count; }

ErrorTally::ErrorTally() : thread_(std::this_thread::get_id()) {
  const std::lock_guard lock(mutex);
  tallies.push_back(this);
}

ErrorTally::~ErrorTally() {
  const std::lock_guard lock(mutex);
  std::erase(tallies, this);
}

Diversion::Diversion(Sink sink) {
  const std::lock_guard lock(mutex);
  previous_ = std::exchange(active_sink, std::move(sink));
}

Diversion::~Diversion() {
  const std::lock_guard lock(mutex);
  active_sink = std::move(previous_);
}

}  // namespace pipkin::Log
