#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/assets/assets.h"
#include "platform/gpu/gpu_buffer.h"
#include "platform/gpu/shader_values.h"

namespace pipkin {

class GpuProgram;

// The kernels of one GLSL file below kernels/, with the values, buffers and keywords they are to run with.
//
//   uniform float step;                   // Text before the first kernel belongs to all of them.
//   #kernel Advance 256                   // Its name and threads for each group: x [y [z]].
//   buffer nodes { float heights[]; };    // Bound by the block's name.
//   void main() {
//     uint i = gl_GlobalInvocationID.x;
//     if (i < uint(heights.length())) heights[i] += step;
//   }
//
// A group of more than 128 threads runs as several, so a kernel uses only its global id. GpuProgram describes
// includes and keywords, and GpuBuffer appending.
class ComputeProgram : public Asset {
 public:
  static constexpr std::string_view kFolder = "kernels";
  static constexpr std::string_view kExtension = ".glsl";
  static std::unique_ptr<ComputeProgram> Read(const std::string& name, const std::string& bytes);

  // Begins with this one's values, bindings and keywords. Compiled kernels are shared.
  std::unique_ptr<ComputeProgram> Copy() const { return std::make_unique<ComputeProgram>(*this); }

  // -1, after an error line, when there is none; that index is ignored everywhere.
  int FindKernel(std::string_view name) const;

  // For all kernels. A value that was never set reads as zero, and a name that no kernel uses is ignored.
  void Set(ShaderName name, ShaderValue value) { values_.Set(name, std::move(value)); }
  void SetKeyword(std::string_view word, bool on);
  bool HasKeyword(std::string_view word) const { return keywords_.Has(word); }
  // Neither is owned. `texture_id` is that of a GL texture.
  void Bind(int kernel, ShaderName name, const GpuBuffer* buffer);
  void BindTexture(int kernel, ShaderName name, unsigned texture_id);

  // Whatever follows sees the results. Nothing runs for no groups, nor, with an error line, when a buffer
  // that the kernel uses is unbound or gone.
  void Dispatch(int kernel, int groups_x, int groups_y = 1, int groups_z = 1);

  // Real time spent in Dispatch since launch, which on a software renderer is the kernels' own.
  static double SecondsSpent();

 private:
  struct Kernel {
    std::string name;
    Int3 group_size;
    std::map<ShaderName, Ref<const GpuBuffer>> buffers;
    std::map<ShaderName, unsigned> textures;
    GpuProgram* program = nullptr;  // For the present keywords, once it has run.
  };

  bool Has(int kernel) const { return kernel >= 0 && kernel < static_cast<int>(kernels_.size()); }
  bool BindResources(const Kernel& kernel) const;

  std::string path_;
  std::vector<Kernel> kernels_;
  ShaderValues values_;
  Keywords keywords_;
};

}  // namespace pipkin
