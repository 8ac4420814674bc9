#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <thread>

// Lines on standard error. An error is a fault in content or code that play carries on past.
namespace pipkin::Log {

enum class Level { Info, Warning, Error };

// Safe on any thread.
void Write(Level level, const std::string& line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Error lines written since the process began.
int ErrorCount();

// Counts the error lines that the calling thread writes while it lives, so that a piece of work can be judged
// by its own faults and not by those of the sound thread or of earlier work.
class ErrorTally {
 public:
  ErrorTally();
  ~ErrorTally();
  ErrorTally(const ErrorTally&) = delete;
  ErrorTally& operator=(const ErrorTally&) = delete;

  int Errors() const { return errors_; }

 private:
  friend void Write(Level level, const std::string& line);

  std::thread::id thread_;
  int errors_ = 0;
};

// While it lives, lines go to `sink` instead of standard error. The newest diversion wins.
class Diversion {
 public:
  using Sink = std::function<void(Level, const std::string&)>;

  explicit Diversion(Sink sink);
  ~Diversion();
  Diversion(const Diversion&) = delete;
  Diversion& operator=(const Diversion&) = delete;

 private:
  Sink previous_;
};

}  // namespace pipkin::Log
