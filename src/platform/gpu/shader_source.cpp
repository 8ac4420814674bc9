/*
 * Flattens a shader file and its includes into one text for the GLSL compiler, and turns the
 * compiler's messages back into file names. Of starts Include on the top file; Include calls
 * itself for each #include and passes #kernel lines to BeginKernel. The numbers in the #line
 * directives are indexes into files_, and WithFileNames looks them up there.
 */
#include "platform/gpu/shader_source.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>

#include "platform/assets/assets.h"
#include "platform/base/data_node.h"
#include "platform/base/log.h"
#include "platform/scene/per_run.h"

namespace pipkin {
namespace {

PerRun<std::map<std::string, ShaderSource, std::less<>>> sources;

bool DeclaresStorage(std::string_view line) {
  for (std::string_view access : {"coherent ", "readonly ", "writeonly "}) {
    if (line.starts_with(access)) line.remove_prefix(access.size());
  }
  return line.starts_with("buffer ");
}

// Beside the including file, or else below its top folder, or else below the content folder.
std::string Resolve(const std::string& name, const std::string& includer) {
  // From shaders/common/lit.glsl, the name x.glsl is tried as shaders/common/x.glsl, then
  // shaders/x.glsl, then x.glsl. With no slash, npos + 1 wraps to 0 and the prefix is empty.
  for (size_t slash : {includer.rfind('/'), includer.find('/')}) {
    const std::string path = includer.substr(0, slash + 1) + name;
    if (Assets::HasFile(path)) return path;
  }
  return name;
}

}  // namespace

const ShaderSource& ShaderSource::Of(std::string_view path) {
  if (const auto known = sources->find(path); known != sources->end()) return known->second;
  ShaderSource source;
  try {
    source.Include(std::string(path));
    // Each kernel closes the one before it, so the last is closed here.
    if (!source.kernels_.empty()) source.text_ += "#endif\n";
  } catch (const ContentError& error) {
    Log::Error("{}", error.what());
    // The empty source is stored too, so a faulty file is read and logged once.
    source = {};
  }
  return sources->emplace(path, std::move(source)).first->second;
}

void ShaderSource::Include(const std::string& path) {
  // The guard leaves it to the compiler which of several includes counts, since some may be switched off.
  const size_t file = std::ranges::find(files_, path) - files_.begin();
  if (file == files_.size()) files_.push_back(path);
  // A file that is still open is including itself, perhaps through others, and is dropped to end
  // the recursion. One already closed is read again.
  if (std::ranges::count(open_files_, file) > 0) return;
  open_files_.push_back(file);
  if (file > 0) text_ += fmt::format("#ifndef INCLUDED_{0}\n#define INCLUDED_{0}\n", file);
  text_ += fmt::format("#line 1 {}\n", file);

  std::istringstream lines(Assets::ReadFile(path));
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    if (line.starts_with("#include")) {
      const size_t start = line.find('"') + 1;
      const std::string included = Resolve(line.substr(start, line.rfind('"') - start), path);
      if (!Assets::HasFile(included))
        throw ContentError(fmt::format("{}:{}: no file {}", path, number, included));
      Include(included);
    } else if (line.starts_with("#kernel ")) {
      BeginKernel(line);
    } else {
      if (DeclaresStorage(line)) text_ += fmt::format("layout(std430, binding = {}) ", blocks_++);
      text_ += line + '\n';
      // A #line within text that is switched off does not count, so renumber wherever such text may end.
      if (!line.starts_with("#e") || line.starts_with("#extension")) continue;
    }
    text_ += fmt::format("#line {} {}\n", number + 1, file);
  }
  if (file > 0) text_ += "#endif\n";
  open_files_.pop_back();
}

void ShaderSource::BeginKernel(const std::string& declaration) {
  if (kernels_.empty()) {
    // Blocks declared before the first kernel belong to them all. With 2 of those, each kernel's
    // own blocks count from binding 2 again, which cannot clash as only one kernel is switched on
    // per program.
    shared_blocks_ = blocks_;
  } else {
    text_ += "#endif\n";
  }
  blocks_ = shared_blocks_;

  Kernel kernel{"", Int3(1)};
  std::istringstream words(declaration.substr(declaration.find(' ')));
  words >> kernel.name;
  // Sizes not given stay 1 and those below 1 are raised: "#kernel Blur 8 8" gives 8, 8, 1.
  for (int axis = 0, size = 0; axis < 3 && words >> size; ++axis) kernel.group_size[axis] = std::max(size, 1);
  text_ += fmt::format("#ifdef KERNEL_{}\n", kernel.name);
  kernels_.push_back(std::move(kernel));
}

std::string ShaderSource::WithFileNames(const std::string& messages) const {
  std::istringstream lines(messages);
  std::string named;
  for (std::string line; std::getline(lines, line);) {
    if (line.empty()) continue;
    if (!named.empty()) named += "; ";
    size_t file = 0;
    int end = 0;
    // The count of characters read marks where the number ends, so "2:14: error" becomes the path
    // of file 2 and ":14: error". A line without a known file number is put down to the top file.
    const bool placed = std::sscanf(line.c_str(), "%zu%n", &file, &end) == 1 && file < files_.size();
    named += placed ? files_[file] + line.substr(end) : files_[0] + ": " + line;
  }
  return named;
}

}  // namespace pipkin
