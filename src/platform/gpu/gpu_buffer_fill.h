#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "platform/gpu/gpu_buffer.h"

namespace pipkin {

// Makes a buffer a slice at a time, so that one of tens of megabytes costs several frames a little each
// instead of one frame a lot. The buffer is handed over only once every record is written.
//
//   GpuBufferFill nodes(count, 64);          // Zeros.
//   while (!nodes.Done()) { nodes.Advance(8 << 20); NextFrame(); }
//   std::unique_ptr<GpuBuffer> made = nodes.Take();
class GpuBufferFill {
 public:
  // Puts records [first, first + count) into `out`, which has room for exactly that many.
  using Source = std::function<void(int first, int count, std::byte* out)>;

  // Without a source every record is zero.
  GpuBufferFill(int count, int stride, Source source = {});
  ~GpuBufferFill();
  GpuBufferFill(const GpuBufferFill&) = delete;

  int Count() const { return count_; }
  int Stride() const { return stride_; }
  size_t Bytes() const { return static_cast<size_t>(count_) * stride_; }

  // Writes whole records, as many as fit in `budget` bytes but at least one, and returns the bytes written.
  size_t Advance(size_t budget);
  bool Done() const { return written_ == count_; }
  // Null until Done, and once taken: for kernels that build on it before then.
  GpuBuffer* Written() const;
  // Null until Done, and after the first call.
  std::unique_ptr<GpuBuffer> Take();

 private:
  GpuBuffer& Made() const;

  int count_;
  int stride_;
  Source source_;
  int written_ = 0;
  mutable std::unique_ptr<GpuBuffer> buffer_;
  bool taken_ = false;
};

}  // namespace pipkin
