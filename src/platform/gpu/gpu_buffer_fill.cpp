#include "platform/gpu/gpu_buffer_fill.h"

#include <algorithm>
#include <cstring>

#include "platform/gpu/gl.h"
#include "platform/gpu/gpu_buffer_maker.h"

namespace pipkin {

GpuBufferFill::GpuBufferFill(int count, int stride, Source source)
    : count_(std::max(count, 0)), stride_(stride), source_(std::move(source)) {}

GpuBufferFill::~GpuBufferFill() = default;

void GpuBufferFill::Prepare() const {
  if (!buffer_ && !order_ && Bytes() >= GpuBufferMaker::kWorthBytes) order_ = GpuBufferMaker::Place(Bytes());
}

size_t GpuBufferFill::Advance(size_t budget) {
  if (Done()) return 0;
  GpuBuffer* buffer = Made(false);
  if (!buffer || Done()) return 0;
  const int records = std::clamp<int>(static_cast<int>(budget / stride_), 1, count_ - written_);
  const size_t bytes = static_cast<size_t>(records) * stride_;
  const size_t offset = static_cast<size_t>(written_) * stride_;
  const auto write = [&](std::byte* out) {
    if (source_) {
      source_(written_, records, out);
    } else {
      std::memset(out, 0, bytes);
    }
  };
  // Written in place, so that no second copy of the slice is made.
  glBindBuffer(GL_COPY_WRITE_BUFFER, buffer->Id());
  void* mapped =
      glMapBufferRange(GL_COPY_WRITE_BUFFER, offset, bytes, GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT);
  if (mapped) write(static_cast<std::byte*>(mapped));
  if (!mapped || !glUnmapBuffer(GL_COPY_WRITE_BUFFER)) {
    std::vector<std::byte> slice(bytes);
    write(slice.data());
    buffer->WriteBytes(slice.data(), bytes, offset);
  }
  written_ += records;
  return bytes;
}

void GpuBufferFill::Finish() {
  Made(true);
  while (!Done()) Advance(SIZE_MAX);
}

GpuBuffer* GpuBufferFill::Written() const { return Done() && !taken_ ? Made(true) : nullptr; }

std::unique_ptr<GpuBuffer> GpuBufferFill::Take() {
  if (!Written()) return nullptr;
  taken_ = true;
  return std::move(buffer_);
}

// Only once it is prepared or written to, so that a fill costs nothing until then. A buffer made elsewhere is
// zero already, which is all that a fill without a source writes.
GpuBuffer* GpuBufferFill::Made(bool wait) const {
  if (buffer_ || taken_) return buffer_.get();
  Prepare();
  if (order_) {
    if (wait) order_->Wait();
    if (const unsigned id = order_->Claim()) {
      buffer_.reset(new GpuBuffer(count_, stride_, GpuBuffer::Adopted{id}));
      if (!source_) written_ = count_;
    } else if (!order_->Failed()) {
      return nullptr;
    }
    order_.reset();
  }
  if (!buffer_) buffer_.reset(new GpuBuffer(count_, stride_, GpuBuffer::Unfilled{}));
  return buffer_.get();
}

}  // namespace pipkin
