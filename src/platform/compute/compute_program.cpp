/*
 * Runs the compute kernels of one shader file. Read records each kernel's name and group size, and
 * the setters only store values, bindings and keywords. Dispatch does the GL work: it loads the
 * kernel's program if need be, binds its resources, sets the values and starts it.
 */
#include "platform/compute/compute_program.h"

#include "platform/base/log.h"
#include "platform/base/stopwatch.h"
#include "platform/gpu/gl.h"
#include "platform/gpu/gpu_program.h"
#include "platform/gpu/shader_source.h"
#include "platform/scene/per_run.h"

namespace pipkin {
namespace {

// All that OpenGL ES 3.1 promises.
constexpr int kMostThreads = 128;
constexpr std::string_view kCounterSuffix = "_counter";

PerRun<double> seconds_spent;

// Fits a group into the thread limit, axis by axis. 256 x 1 x 1 becomes 128 x 1 x 1, and 16 x 16 x
// 1 becomes 16 x 8 x 1. No axis takes more than the room left, so room never falls to zero for
// sizes of at least one.
Int3 LocalSize(Int3 group_size) {
  int room = kMostThreads;
  for (int axis = 0; axis < 3; ++axis) {
    group_size[axis] = std::min(group_size[axis], room);
    room /= group_size[axis];
  }
  return group_size;
}

}  // namespace

std::unique_ptr<ComputeProgram> ComputeProgram::Read(const std::string& name, const std::string&) {
  auto program = std::make_unique<ComputeProgram>();
  program->path_ = fmt::format("{}/{}{}", kFolder, name, kExtension);
  for (const auto& kernel : ShaderSource::Of(program->path_).Kernels()) {
    program->kernels_.push_back({kernel.name, kernel.group_size});
  }
  return program;
}

int ComputeProgram::FindKernel(std::string_view name) const {
  const auto found = std::ranges::find(kernels_, name, &Kernel::name);
  if (found != kernels_.end()) return static_cast<int>(found - kernels_.begin());
  Log::Error("{}: no kernel {}", path_, name);
  return -1;
}

void ComputeProgram::SetKeyword(std::string_view word, bool on) {
  if (keywords_.Has(word) == on) return;
  keywords_.Set(word, on);
  // Each program was loaded for the old keywords, so the next Dispatch must load another.
  for (Kernel& kernel : kernels_) kernel.program = nullptr;
}

void ComputeProgram::Bind(int kernel, ShaderName name, const GpuBuffer* buffer) {
  if (Has(kernel)) kernels_[kernel].buffers[name] = buffer;
}

void ComputeProgram::BindTexture(int kernel, ShaderName name, unsigned texture_id) {
  if (Has(kernel)) kernels_[kernel].textures[name] = texture_id;
}

bool ComputeProgram::BindResources(const Kernel& kernel) const {
  for (const GpuProgram::Slot& block : kernel.program->StorageBlocks()) {
    std::string_view name = block.text;
    const bool counter = name.ends_with(kCounterSuffix);
    // A block called "nodes_counter" takes the counter of the buffer bound as "nodes", so callers
    // bind only the buffer.
    if (counter) name.remove_suffix(kCounterSuffix.size());
    const auto bound = kernel.buffers.find(name);
    if (bound == kernel.buffers.end() || !bound->second) {
      Log::Error("{}: kernel {} has no buffer {}", path_, kernel.name, name);
      return false;
    }
    kernel.program->BindBuffer(block.name, counter ? bound->second->Counter() : *bound->second);
  }
  for (const auto& [name, id] : kernel.textures) kernel.program->BindTexture(name, id);
  return true;
}

void ComputeProgram::Dispatch(int index, int groups_x, int groups_y, int groups_z) {
  if (!Has(index) || std::min({groups_x, groups_y, groups_z}) <= 0) return;
  const Stopwatch watch;
  Kernel& kernel = kernels_[index];
  const Int3 local = LocalSize(kernel.group_size);
  if (!kernel.program) kernel.program = GpuProgram::LoadKernel(path_, kernel.name, local, keywords_);
  if (!kernel.program || !BindResources(kernel)) return;

  kernel.program->Use();
  kernel.program->SetAll({&values_});
  // Rounds up so that every requested thread runs: 3 groups of 256 with a local size of 128 give
  // (768 + 127) / 128 = 6. One group of 200 gives 2, which is 256 threads, so a kernel must check
  // its global id against the data's length.
  const Int3 groups = (Int3(groups_x, groups_y, groups_z) * kernel.group_size + local - 1) / local;
  glDispatchCompute(groups.x, groups.y, groups.z);
  // Shader writes to buffers and images are not otherwise sure to be visible to later commands.
  glMemoryBarrier(GL_ALL_BARRIER_BITS);
  *seconds_spent += watch.Seconds();
}

double ComputeProgram::SecondsSpent() { return *seconds_spent; }

}  // namespace pipkin
