#pragma once

#include <memory>

#include "fur/data/shader_id.h"

namespace pipkin {
class GpuBuffer;
}

namespace pipkin::TuftwickGroomingTool {

namespace MergeSortShaderUtil {

inline constexpr int MAX_DIM_GROUPS = 1024;
inline constexpr int MAX_DIM_THREADS = CSThread::GROUP_SIZE * MAX_DIM_GROUPS;

// Groups for one thread each: along x as far as they go, and then in further rows.
Int3 calcWorkSize(int length);

}  // namespace MergeSortShaderUtil

// Sorts the numbers of triangles on the GPU, farthest first.
class BitonicMergeSort {
 public:
  explicit BitonicMergeSort(std::unique_ptr<ComputeProgram> program);
  ~BitonicMergeSort();

  // Numbers the keys, of which there must be a power of two. Any order of them can be sorted again.
  void inizialize(const GpuBuffer& keys);
  // Keys beyond the last value go last.
  void sort(const GpuBuffer& keys, const GpuBuffer& values);

 private:
  void dispatch(int kernel, const GpuBuffer& keys);
  void dispatch(int kernel, const GpuBuffer& keys, int threads);

  std::unique_ptr<ComputeProgram> compute;
  int kernelSort;
  int kernelInit;
};

}  // namespace pipkin::TuftwickGroomingTool
