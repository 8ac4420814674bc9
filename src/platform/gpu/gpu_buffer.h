#pragma once

#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/scene/object.h"

namespace pipkin {

// Records of one size in the graphics processor's memory, zero to begin with. Any buffer can serve as kernel
// storage, vertices, indices or the arguments of an indirect draw.
class GpuBuffer : public Object {
 public:
  // `stride` is in bytes. With a count of 0, one record is allocated so that it can still be bound.
  GpuBuffer(int count, int stride, const void* records = nullptr);
  template <class T>
  explicit GpuBuffer(const std::vector<T>& records)
      : GpuBuffer(static_cast<int>(records.size()), sizeof(T), records.data()) {}
  ~GpuBuffer() override;
  GpuBuffer(const GpuBuffer&) = delete;

  int Count() const { return count_; }
  int Stride() const { return stride_; }
  // Whether it has exactly `count` records of `stride` bytes, as one made ahead for that use must.
  bool Holds(int count, int stride) const { return count_ == count && stride_ == stride; }
  size_t Bytes() const { return static_cast<size_t>(count_) * stride_; }
  unsigned Id() const { return id_; }

  // What does not fit is left out, with an error line. `first` counts in Ts.
  void WriteBytes(const void* bytes, size_t size, size_t offset = 0);
  template <class T>
  void Write(const std::vector<T>& items, size_t first = 0) {
    WriteBytes(items.data(), items.size() * sizeof(T), first * sizeof(T));
  }

  // Both wait for the kernels dispatched so far. False, or no items, when the driver cannot give the
  // contents.
  bool ReadBytes(void* bytes, size_t size, size_t offset = 0) const;
  template <class T>
  std::vector<T> Read() const {
    std::vector<T> items(Bytes() / sizeof(T));
    if (!ReadBytes(items.data(), items.size() * sizeof(T))) items.clear();
    return items;
  }

  // Hands over the contents as they are now at the start of a later frame, even if this buffer is gone by
  // then, but not if `owner` is. `owner` may be null.
  template <class T>
  void ReadLater(const Object* owner, std::function<void(std::vector<T>)> done) const {
    CopyForLater(owner, [done = std::move(done)](const GpuBuffer& copy) { done(copy.Read<T>()); });
  }

  // For appending. Where this buffer is bound as `hits`, a block `hits_counter` holds its counter:
  //   buffer hits_counter { uint hit_count; };
  //   uint slot = atomicAdd(hit_count, 1u);  // Write only while slot is within hit_words.length().
  GpuBuffer& Counter() const;
  void ResetCounter(int value = 0);
  // Never more than Count().
  int ReadCounter() const;

  // Driven by GpuContext.
  static void CompleteReads();

 private:
  friend class GpuBufferFill;
  // Its contents are whatever the driver gives: only GpuBufferFill, which writes all of them, makes these.
  struct Unfilled {};
  GpuBuffer(int count, int stride, Unfilled);
  // Takes over a buffer of Allocated() bytes that GpuBufferMaker has made.
  struct Adopted {
    unsigned id;
  };
  GpuBuffer(int count, int stride, Adopted made);
  // Every buffer holds at least one record's room, so that a kernel always has something bound.
  size_t Allocated() const;
  // Makes the buffer of Allocated() bytes, from `records` when given, and counts it in.
  void Allocate(const void* records);
  void CountIn() const;

  void CopyForLater(const Object* owner, std::function<void(const GpuBuffer&)> done) const;
  void CopyTo(GpuBuffer& target, size_t offset) const;
  size_t Fitted(size_t size, size_t offset) const;

  int count_;
  int stride_;
  unsigned id_ = 0;
  // By GpuBufferMaker, whose thread then frees its memory too.
  bool made_aside_ = false;
  mutable std::unique_ptr<GpuBuffer> counter_;
};

}  // namespace pipkin
