#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "platform/gpu/gpu_buffer.h"

namespace pipkin {

class GpuBufferOrder;

// Makes a buffer a slice at a time, so that one of tens of megabytes costs several frames a little each
// instead of one frame a lot. The buffer is handed over only once every record is written. A large one is
// made away from the main thread where it can be, and so is already zero.
//
//   GpuBufferFill nodes(count, 64);          // Zeros.
//   nodes.Prepare();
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

  // Has a large buffer made ahead, away from the main thread, and does nothing for a small one.
  void Prepare() const;
  // Writes whole records, as many as fit in `budget` bytes but at least one, and returns the bytes written.
  // Nothing is written while the buffer is still being made.
  size_t Advance(size_t budget);
  // Writes all that is left, waiting for the buffer if it is still being made.
  void Finish();
  bool Done() const { return written_ == count_; }
  // Null until Done, and once taken: for kernels that build on it before then.
  GpuBuffer* Written() const;
  // Null until Done, and after the first call.
  std::unique_ptr<GpuBuffer> Take();

 private:
  // Null while the buffer is still being made elsewhere, unless asked to wait for it.
  GpuBuffer* Made(bool wait) const;

  int count_;
  int stride_;
  Source source_;
  mutable int written_ = 0;
  mutable std::shared_ptr<GpuBufferOrder> order_;
  mutable std::unique_ptr<GpuBuffer> buffer_;
  bool taken_ = false;
};

}  // namespace pipkin
