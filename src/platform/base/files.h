#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Whole-file input and output. Paths use '/'; contents are bytes held in strings.
namespace pipkin::Files {

// Its text names the path and the reason.
struct Error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

bool Exists(const std::string& path);

// Throws Error.
std::string Read(const std::string& path);

// Leaves either the old file or the whole new one, whenever the process dies. The file being written is
// called `path` + ".tmp". Throws Error.
void Replace(const std::string& path, std::string_view bytes);

// False when there was no such file or it could not be removed.
bool Remove(const std::string& path);

// Makes the folder and its missing parents. Throws Error.
void MakeFolder(const std::string& path);

// The files in and below `folder`, relative to it and sorted. Empty when there is no such folder.
std::vector<std::string> List(const std::string& folder);

// Whether `name` leads to something below whichever folder it is appended to.
bool StaysInside(std::string_view name);

}  // namespace pipkin::Files
