/*
 * Reads, replaces, lists and checks files through POSIX calls and std::filesystem. Read and
 * Replace work through a Descriptor, which closes its file when it goes out of scope, and they
 * turn a failed call into an Error built from errno. Replace writes a temporary file beside the
 * target and then renames it, so the target's name never leads to half-written contents.
 */
#include "platform/base/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace pipkin::Files {
namespace {

namespace fs = std::filesystem;

class Descriptor {
 public:
  // The mode 0666 counts only when O_CREAT makes the file, and the umask then narrows it.
  Descriptor(const std::string& path, int flags) : number_(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
  ~Descriptor() {
    if (IsOpen()) close(number_);
  }
  // A copy would close the same number twice.
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  bool IsOpen() const { return number_ >= 0; }
  bool Sync() const { return fsync(number_) == 0; }

  bool ReadAll(std::string& bytes) const {
    char block[1 << 16];
    for (;;) {
      const ssize_t count = read(number_, block, sizeof block);
      if (count == 0) return true;
      // A signal can interrupt a read before it delivers anything; that is no failure, and the
      // loop tries again.
      if (count < 0 && errno != EINTR) return false;
      if (count > 0) bytes.append(block, count);
    }
  }

  bool WriteAll(std::string_view bytes) const {
    while (!bytes.empty()) {
      // A write may take only part of the bytes, so the loop goes on with what is left.
      const ssize_t count = write(number_, bytes.data(), bytes.size());
      if (count < 0 && errno != EINTR) return false;
      if (count > 0) bytes.remove_prefix(count);
    }
    return true;
  }

 private:
  int number_;
};

// Reads errno, so nothing that may change it can come between the failed call and this one.
Error Failure(const char* verb, const std::string& path) {
  return Error(fmt::format("cannot {} {}: {}", verb, path, std::strerror(errno)));
}

}  // namespace

bool Exists(const std::string& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

std::string Read(const std::string& path) {
  const Descriptor file(path, O_RDONLY);
  std::string bytes;
  if (!file.IsOpen() || !file.ReadAll(bytes)) throw Failure("read", path);
  return bytes;
}

void Replace(const std::string& path, std::string_view bytes) {
  const std::string temporary = path + ".tmp";
  const Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
  // The bytes must be on disk before the rename, or a power cut could leave the final name on an
  // incomplete file.
  if (!file.IsOpen() || !file.WriteAll(bytes) || !file.Sync() ||
      rename(temporary.c_str(), path.c_str()) != 0) {
    // Built before unlink, which may overwrite errno.
    const Error error = Failure("write", path);
    unlink(temporary.c_str());
    throw error;
  }
  // The rename survives a power cut only once the folder is on disk too.
  const fs::path folder = fs::path(path).parent_path();
  Descriptor(folder.empty() ? "." : folder.string(), O_RDONLY | O_DIRECTORY).Sync();
}

bool Remove(const std::string& path) { return unlink(path.c_str()) == 0; }

void MakeFolder(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  if (error) throw Error(fmt::format("cannot make the folder {}: {}", path, error.message()));
}

std::vector<std::string> List(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    std::error_code ignored;
    if (entry->is_regular_file(ignored))
      names.push_back(entry->path().lexically_relative(folder).generic_string());
  }
  // Directory iteration promises no order.
  std::ranges::sort(names);
  return names;
}

bool StaysInside(std::string_view name) {
  if (name.empty() || name.front() == '/') return false;
  // The explicit length keeps the null character in the set; a plain literal would end before it.
  if (name.find_first_of(std::string_view("\\\0", 2)) != name.npos) return false;
  // Compares whole steps: "a..b" passes, while "a/../b" is refused even though it would stay
  // inside.
  return std::ranges::none_of(fs::path(name), [](const fs::path& step) { return step == ".."; });
}

}  // namespace pipkin::Files
