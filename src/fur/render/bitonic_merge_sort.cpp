#include "fur/render/bitonic_merge_sort.h"

#include <bit>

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
constexpr ShaderName PROP_STEPS = "steps";
constexpr ShaderName PROP_OWNED_BITS = "ownedBits";
// As in the kernel: each thread holds 2^kMostOwnedBits keys at most.
constexpr int kMostOwnedBits = 4;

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

// The network's steps, for dim = 2, 4, ... up to the key count and within each for block = dim / 2, ..., 1,
// go in that order. A dispatch takes steps on for as long as their blocks make up no more than kMostOwnedBits
// bits: each of its threads holds the keys that differ only in those bits, and so both keys of every pair it
// orders.
void BitonicMergeSort::sort(const GpuBuffer& keys, const GpuBuffer& values) {
  const int count = keys.Count();
  if (count < 2) return;
  compute->Set(ShaderID::TRIANGLES_COUNT, values.Count());
  compute->Bind(kernelSort, BUF_VALUES, &values);
  unsigned ownedBits = 0;
  int steps = 0;
  const auto takeSteps = [&] {
    compute->Set(PROP_STEPS, steps);
    compute->Set(PROP_OWNED_BITS, static_cast<int>(ownedBits));
    dispatch(kernelSort, keys, count >> std::popcount(ownedBits));
  };
  for (int dim = 2; dim <= count; dim *= 2) {
    for (int block = dim / 2; block > 0; block /= 2) {
      if (std::popcount(ownedBits | block) > kMostOwnedBits) {
        takeSteps();
        ownedBits = steps = 0;
      }
      if (steps++ == 0) {
        compute->Set(PROP_DIM, dim);
        compute->Set(PROP_BLOCK, block);
      }
      ownedBits |= block;
    }
  }
  takeSteps();
}

void BitonicMergeSort::dispatch(int kernel, const GpuBuffer& keys) { dispatch(kernel, keys, keys.Count()); }

void BitonicMergeSort::dispatch(int kernel, const GpuBuffer& keys, int threads) {
  const Int3 groups = MergeSortShaderUtil::calcWorkSize(threads);
  compute->Set(PROP_COUNT, keys.Count());
  compute->Bind(kernel, BUF_KEYS, &keys);
  compute->Dispatch(kernel, groups.x, groups.y, groups.z);
}

}  // namespace pipkin::TuftwickGroomingTool
