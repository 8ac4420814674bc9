#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/vector.h"

namespace pipkin {

// A GLSL file of the content folder with its includes read in. See GpuProgram and ComputeProgram for what may
// be written in one.
class ShaderSource {
 public:
  struct Kernel {
    std::string name;
    Int3 group_size;
  };

  // Read once for each application. One that cannot be read is logged and has no text.
  static const ShaderSource& Of(std::string_view path);

  bool Empty() const { return text_.empty(); }
  const std::string& Text() const { return text_; }
  const std::vector<Kernel>& Kernels() const { return kernels_; }
  // A compiler's messages with file names in place of source numbers.
  std::string WithFileNames(const std::string& messages) const;

 private:
  void Include(const std::string& path);
  void BeginKernel(const std::string& declaration);

  std::string text_;
  std::vector<std::string> files_;
  std::vector<size_t> open_files_;
  std::vector<Kernel> kernels_;
  int shared_blocks_ = 0;
  int blocks_ = 0;
};

}  // namespace pipkin
