#include "fur/render/bitonic_merge_sort.h"

#include "platform/compute/compute_program.h"

namespace pipkin::TuftwickGroomingTool {
namespace {

constexpr std::string_view KERNEL_SORT = "BitonicSort";
constexpr std::string_view KERNEL_INIT = "InitKeys";
constexpr ShaderName PROP_BLOCK = "block";
constexpr ShaderName PROP_DIM = "dim";
constexpr ShaderName PROP_COUNT = "count";
constexpr ShaderName BUF_KEYS = "Keys";
constexpr ShaderName BUF_VALUES = "Values";
constexpr ShaderName PROP_IN_RUNS = "isInRuns";
constexpr ShaderName PROP_LAST_DIM = "lastDim";
// As in the kernel.
constexpr int kRunLength = 256;

}  // namespace

Int3 MergeSortShaderUtil::calcWorkSize(int length) {
  if (length <= MAX_DIM_THREADS) return {CSThread::toCsGroups(length), 1, 1};
  return {MAX_DIM_GROUPS, CSThread::numGroups(length, MAX_DIM_THREADS), 1};
}

BitonicMergeSort::BitonicMergeSort(std::unique_ptr<ComputeProgram> program)
    : compute(std::move(program)),
      kernelSort(compute->FindKernel(KERNEL_SORT)),
      kernelInit(compute->FindKernel(KERNEL_INIT)) {}

BitonicMergeSort::~BitonicMergeSort() = default;

void BitonicMergeSort::inizialize(const GpuBuffer& keys) { dispatch(kernelInit, keys); }

// Each dispatch waits for the one before, so the steps within runs go together: a step with a block below
// kRunLength pairs keys of one run only.
void BitonicMergeSort::sort(const GpuBuffer& keys, const GpuBuffer& values) {
  const int count = keys.Count();
  if (count < 2) return;
  compute->Set(ShaderID::TRIANGLES_COUNT, values.Count());
  compute->Bind(kernelSort, BUF_VALUES, &values);
  sortRuns(keys, 2, std::min(count, kRunLength));
  for (int dim = kRunLength * 2; dim <= count; dim *= 2) {
    compute->Set(PROP_DIM, dim);
    compute->Set(PROP_IN_RUNS, false);
    for (int block = dim / 2; block >= kRunLength; block /= 2) {
      compute->Set(PROP_BLOCK, block);
      dispatch(kernelSort, keys, count);
    }
    sortRuns(keys, dim, dim);
  }
}

void BitonicMergeSort::sortRuns(const GpuBuffer& keys, int firstDim, int lastDim) {
  compute->Set(PROP_IN_RUNS, true);
  compute->Set(PROP_DIM, firstDim);
  compute->Set(PROP_LAST_DIM, lastDim);
  dispatch(kernelSort, keys, CSThread::numGroups(keys.Count(), kRunLength));
}

void BitonicMergeSort::dispatch(int kernel, const GpuBuffer& keys) { dispatch(kernel, keys, keys.Count()); }

void BitonicMergeSort::dispatch(int kernel, const GpuBuffer& keys, int threads) {
  const Int3 groups = MergeSortShaderUtil::calcWorkSize(threads);
  compute->Set(PROP_COUNT, keys.Count());
  compute->Bind(kernel, BUF_KEYS, &keys);
  compute->Dispatch(kernel, groups.x, groups.y, groups.z);
}

}  // namespace pipkin::TuftwickGroomingTool
