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

void BitonicMergeSort::sort(const GpuBuffer& keys, const GpuBuffer& values) {
  compute->Set(ShaderID::TRIANGLES_COUNT, values.Count());
  compute->Bind(kernelSort, BUF_VALUES, &values);
  for (int dim = 2; dim <= keys.Count(); dim *= 2) {
    compute->Set(PROP_DIM, dim);
    for (int block = dim / 2; block > 0; block /= 2) {
      compute->Set(PROP_BLOCK, block);
      dispatch(kernelSort, keys);
    }
  }
}

void BitonicMergeSort::dispatch(int kernel, const GpuBuffer& keys) {
  const Int3 groups = MergeSortShaderUtil::calcWorkSize(keys.Count());
  compute->Set(PROP_COUNT, keys.Count());
  compute->Bind(kernel, BUF_KEYS, &keys);
  compute->Dispatch(kernel, groups.x, groups.y, groups.z);
}

}  // namespace pipkin::TuftwickGroomingTool
