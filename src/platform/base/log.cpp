#include "platform/base/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>

namespace pipkin::Log {
namespace {

std::mutex mutex;
Diversion::Sink active_sink;
std::atomic<int> error_count;

}  // namespace

void Write(Level level, const std::string& line) {
  if (level == Level::Error) ++error_count;
  const std::lock_guard lock(mutex);
  if (active_sink) return active_sink(level, line);
  const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
  std::fprintf(stderr, "%s%s\n", prefix, line.c_str());
}

int ErrorCount() { return error_count; }

Diversion::Diversion(Sink sink) {
  const std::lock_guard lock(mutex);
  previous_ = std::exchange(active_sink, std::move(sink));
}

Diversion::~Diversion() {
  const std::lock_guard lock(mutex);
  active_sink = std::move(previous_);
}

}  // namespace pipkin::Log
