/*
 * Creates, fills, reads and copies OpenGL buffers, and keeps the census of live buffers and bytes
 * in step with them. Writes, reads and copies first pass through Fitted, which trims them to the
 * buffer's records. A delayed read copies the contents on the graphics side and queues the copy in
 * pending_reads, until CompleteReads hands it to its callback. A context must be current
 * throughout, even in the destructor.
 */
#include "platform/gpu/gpu_buffer.h"

#include <algorithm>
#include <utility>

#include "platform/base/log.h"
#include "platform/gpu/gl.h"
#include "platform/gpu/gpu_buffer_maker.h"
#include "platform/gpu/gpu_census.h"
#include "platform/scene/per_run.h"

namespace pipkin {
namespace {

struct PendingRead {
  std::unique_ptr<GpuBuffer> copy;
  std::function<void(const GpuBuffer&)> done;
};

PerRun<std::vector<PendingRead>> pending_reads;

}  // namespace

// The copy targets are used throughout, because binding to them disturbs no vertex array.
GpuBuffer::GpuBuffer(int count, int stride, const void* records)
    : count_(std::max(count, 0)), stride_(stride) {
  // Room for one record is still allocated, so OpenGL would read a whole stride from a pointer
  // that may have nothing behind it.
  if (count_ == 0) records = nullptr;
  Allocate(records);
  const size_t size = Allocated();
  if (records || size == 0) return;
  // Cleared in place: some are tens of megabytes.
  if (void* mapped = glMapBufferRange(GL_COPY_WRITE_BUFFER, 0, size, GL_MAP_WRITE_BIT)) {
    std::memset(mapped, 0, size);
    glUnmapBuffer(GL_COPY_WRITE_BUFFER);
  }
}

GpuBuffer::GpuBuffer(int count, int stride, Unfilled) : count_(std::max(count, 0)), stride_(stride) {
  // The one record that an empty buffer still has is never written by a fill.
  const std::vector<std::byte> spare(count_ == 0 ? stride : 0);
  Allocate(count_ == 0 ? spare.data() : nullptr);
}

GpuBuffer::GpuBuffer(int count, int stride, Adopted made)
    : count_(std::max(count, 0)), stride_(stride), id_(made.id), made_aside_(true) {
  CountIn();
}

GpuBuffer::~GpuBuffer() {
  glDeleteBuffers(1, &id_);
  // Comes after the delete, since a sweep frees only what is already deleted.
  if (made_aside_) GpuBufferMaker::Sweep();
  --GpuCensus::Live().buffers;
  GpuCensus::Live().buffer_bytes -= static_cast<int64_t>(Allocated());
}

size_t GpuBuffer::Allocated() const { return std::max<size_t>(Bytes(), stride_); }

// Here even when large: handing it to GpuBufferMaker and waiting for it would only take longer.
void GpuBuffer::Allocate(const void* records) {
  glGenBuffers(1, &id_);
  glBindBuffer(GL_COPY_WRITE_BUFFER, id_);
  glBufferData(GL_COPY_WRITE_BUFFER, Allocated(), records, GL_DYNAMIC_DRAW);
  CountIn();
}

// The destructor subtracts the same amount, so every constructor must get here exactly once,
// through Allocate or directly.
void GpuBuffer::CountIn() const {
  ++GpuCensus::Live().buffers;
  GpuCensus::Live().buffer_bytes += static_cast<int64_t>(Allocated());
}

size_t GpuBuffer::Fitted(size_t size, size_t offset) const {
  // Capping the offset keeps the unsigned subtraction from wrapping. In a buffer of 64 bytes, 32
  // bytes at 48 are cut to 16, and at 80 to none.
  const size_t room = Bytes() - std::min(offset, Bytes());
  if (size > room) Log::Error("{} bytes at {} overrun a buffer of {}", size, offset, Bytes());
  return std::min(size, room);
}

void GpuBuffer::WriteBytes(const void* bytes, size_t size, size_t offset) {
  size = Fitted(size, offset);
  if (size == 0) return;
  glBindBuffer(GL_COPY_WRITE_BUFFER, id_);
  glBufferSubData(GL_COPY_WRITE_BUFFER, offset, size, bytes);
}

bool GpuBuffer::ReadBytes(void* bytes, size_t size, size_t offset) const {
  size = Fitted(size, offset);
  // OpenGL rejects mapping an empty range, so reading nothing counts as success.
  if (size == 0) return true;
  glBindBuffer(GL_COPY_READ_BUFFER, id_);
  const void* mapped = glMapBufferRange(GL_COPY_READ_BUFFER, offset, size, GL_MAP_READ_BIT);
  if (!mapped) return false;
  std::memcpy(bytes, mapped, size);
  // Unmapping reports false when the contents were lost while mapped, and the bytes copied out
  // cannot be relied on then.
  return glUnmapBuffer(GL_COPY_READ_BUFFER);
}

void GpuBuffer::CopyTo(GpuBuffer& target, size_t offset) const {
  const size_t size = target.Fitted(Bytes(), offset);
  if (size == 0) return;
  glBindBuffer(GL_COPY_READ_BUFFER, id_);
  glBindBuffer(GL_COPY_WRITE_BUFFER, target.id_);
  glCopyBufferSubData(GL_COPY_READ_BUFFER, GL_COPY_WRITE_BUFFER, 0, offset, size);
}

void GpuBuffer::CopyForLater(const Object* owner, std::function<void(const GpuBuffer&)> done) const {
  auto copy = std::make_unique<GpuBuffer>(count_, stride_);
  CopyTo(*copy, 0);
  pending_reads->push_back({std::move(copy), [owned = owner != nullptr, owner = Ref<const Object>(owner),
                                              done = std::move(done)](const GpuBuffer& contents) {
                              // A null Ref alone could mean either no owner or one that has gone;
                              // `owned` tells them apart, and only the latter cancels the
                              // callback.
                              if (!owned || owner) done(contents);
                            }});
}

void GpuBuffer::CompleteReads() {
  // The list is emptied before the first callback runs, so one that asks for another read adds to
  // a fresh list, left for the next call.
  for (const PendingRead& read : std::exchange(*pending_reads, {})) read.done(*read.copy);
}

GpuBuffer& GpuBuffer::Counter() const {
  if (!counter_) counter_ = std::make_unique<GpuBuffer>(1, sizeof(uint32_t));
  return *counter_;
}

void GpuBuffer::ResetCounter(int value) { Counter().WriteBytes(&value, sizeof value); }

int GpuBuffer::ReadCounter() const {
  int counter = 0;
  Counter().ReadBytes(&counter, sizeof counter);
  // Kernels may go on counting after the buffer is full: 130 appends to 100 records read as 100. A
  // failed read gives 0.
  return std::min(counter, count_);
}

}  // namespace pipkin
