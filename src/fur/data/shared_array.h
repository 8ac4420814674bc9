#pragma once

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/assets.h"
#include "platform/base/data_node.h"
#include "platform/base/log.h"
#include "platform/gpu/gpu_buffer.h"

namespace pipkin::TuftwickGroomingTool {

// Strands or grooms: replaced as a whole and never edited, so a copy is a free snapshot that any thread may
// read. On the GPU each item is a `T::Record`, which `T(record)` and `convertToStruct()` lead from and to.
template <class T>
class SharedArray {
 public:
  using Record = typename T::Record;

  SharedArray(std::vector<T> items = {}) : SharedArray(Share(std::move(items))) {}
  SharedArray(const SharedArray& other) : SharedArray(other.slot_->items) {}
  // A layer that moves within its list goes on waiting for its read-back.
  SharedArray(SharedArray&& other) noexcept : SharedArray(other) { std::swap(slot_, other.slot_); }
  SharedArray& operator=(SharedArray other) noexcept {
    std::swap(slot_, other.slot_);
    return *this;
  }

  // Good until the array is next replaced or read back.
  const std::vector<T>& items() const { return *slot_->items; }
  int size() const { return static_cast<int>(items().size()); }
  bool empty() const { return items().empty(); }
  const T& operator[](int index) const { return items()[index]; }

  SharedArray followedBy(const SharedArray& more) const {
    if (more.empty()) return *this;
    std::vector<T> both = items();
    both.insert(both.end(), more.items().begin(), more.items().end());
    return both;
  }

  static SharedArray fromRecords(const std::vector<Record>& records) {
    return std::vector<T>(records.begin(), records.end());
  }
  std::vector<Record> toRecords() const {
    std::vector<Record> records;
    records.reserve(size());
    for (const T& item : items()) records.push_back(item.convertToStruct());
    return records;
  }

  // Records [first, first + count), for a buffer that is written a slice at a time.
  void recordsInto(int first, int count, Record* out) const {
    for (int i = 0; i < count; ++i) out[i] = items()[first + i].convertToStruct();
  }
  // Whether both are the same items, and neither has been replaced or read back since one was copied.
  bool sharesItemsWith(const SharedArray& other) const { return slot_->items == other.slot_->items; }

  std::shared_ptr<GpuBuffer> upload() const { return uploaded(std::make_shared<GpuBuffer>(toRecords())); }
  // For a buffer that already holds these items' records: later read-backs come from it.
  std::shared_ptr<GpuBuffer> uploaded(std::shared_ptr<GpuBuffer> buffer) const {
    slot_->uploaded = buffer;
    return buffer;
  }

  // In a later frame, takes over what kernels have made of the last upload. Nothing comes of it if this array
  // is gone by then, or has been replaced since the upload: newer work is never overwritten by older.
  // When the GPU fails to hand the records over, `errorLine` is logged instead.
  void readBack(const char* errorLine) {
    const std::shared_ptr<GpuBuffer> buffer = slot_->uploaded.lock();
    if (!buffer) return;
    buffer->ReadLater<Record>(nullptr,
                              [errorLine, awaited = std::weak_ptr(slot_)](std::vector<Record> records) {
                                const std::shared_ptr<Slot> slot = awaited.lock();
                                if (!slot) return;
                                if (records.size() != slot->items->size()) return Log::Error("{}", errorLine);
                                slot->items = fromRecords(records).slot_->items;
                              });
  }

 private:
  using Items = std::shared_ptr<const std::vector<T>>;
  struct Slot {
    Items items;
    std::weak_ptr<GpuBuffer> uploaded;
  };

  explicit SharedArray(Items items) : slot_(std::make_shared<Slot>(Slot{std::move(items)})) {}
  static Items Share(std::vector<T> items) {
    return std::make_shared<const std::vector<T>>(std::move(items));
  }

  std::shared_ptr<Slot> slot_;
};

// In content it is the name of a file of bare records, definitions/<name>.records.
template <class T>
void ReadValue(SharedArray<T>& array, const DataNode& node, const Reading&) {
  using Record = typename T::Record;
  const std::string path = "definitions/" + node.Text() + ".records";
  if (!Assets::HasFile(path)) node.Fail("no file " + path);
  const std::string bytes = Assets::ReadFile(path);
  if (bytes.size() % sizeof(Record) != 0) node.Fail(path + " ends within a record");
  std::vector<Record> records(bytes.size() / sizeof(Record));
  std::ranges::copy(bytes, reinterpret_cast<char*>(records.data()));
  array = SharedArray<T>::fromRecords(records);
}

}  // namespace pipkin::TuftwickGroomingTool
