#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace pipkin::Thornmere {

// The map of the saved game. It is walked in the order of entry, except that a new key takes the place that
// was vacated last. Rules such as "the first stack that has room" follow this order, and a save keeps it.
//
// A value stays where it is until its own key is removed. Walk Keys() to add or remove on the way.
template <class Key, class Value>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Value>;

  int Count() const { return static_cast<int>(places_.size()); }
  bool Empty() const { return places_.empty(); }
  bool Has(const Key& key) const { return places_.contains(key); }
  // How often a key was added or removed; 0 for a map that never held anything.
  uint32_t Changes() const { return changes_; }

  // Null when the key is absent.
  const Value* Find(const Key& key) const {
    const auto place = places_.find(key);
    return place == places_.end() ? nullptr : &entries_[place->second]->second;
  }
  Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

  // Zero, or empty, when the key is absent.
  Value ValueOf(const Key& key) const {
    const Value* value = Find(key);
    return value ? *value : Value{};
  }

  // Adds a zero value when the key is absent.
  Value& operator[](const Key& key) {
    const auto [place, is_new] = places_.try_emplace(key);
    if (is_new) {
      place->second = TakePlace();
      entries_[place->second].emplace(key, Value{});
      ++changes_;
    }
    return entries_[place->second]->second;
  }

  void Reserve(size_t count) { places_.reserve(count); }

  void Remove(const Key& key) {
    const auto found = places_.find(key);
    if (found == places_.end()) return;
    const size_t place = found->second;
    places_.erase(found);
    entries_[place].reset();
    vacated_.push_back(place);
    ++changes_;
  }

  void Clear() {
    changes_ += Count();
    places_.clear();
    entries_.clear();
    vacated_.clear();
  }

  std::vector<Key> Keys() const {
    std::vector<Key> keys;
    keys.reserve(places_.size());
    for (const Entry& entry : *this) keys.push_back(entry.first);
    return keys;
  }

  // For `for (auto& [key, value] : map)`.
  template <class Place>
  class Walk {
   public:
    Walk(Place at, Place end) : at_(at), end_(end) { SkipVacant(); }

    auto& operator*() const { return **at_; }
    Walk& operator++() {
      ++at_;
      SkipVacant();
      return *this;
    }
    bool operator==(const Walk&) const = default;

   private:
    void SkipVacant() {
      while (at_ != end_ && !*at_) ++at_;
    }

    Place at_;
    Place end_;
  };
  auto begin() { return Walk(entries_.begin(), entries_.end()); }
  auto end() { return Walk(entries_.end(), entries_.end()); }
  auto begin() const { return Walk(entries_.begin(), entries_.end()); }
  auto end() const { return Walk(entries_.end(), entries_.end()); }

 private:
  size_t TakePlace() {
    if (vacated_.empty()) {
      entries_.emplace_back();
      return entries_.size() - 1;
    }
    const size_t place = vacated_.back();
    vacated_.pop_back();
    return place;
  }

  std::unordered_map<Key, size_t> places_;
  std::deque<std::optional<Entry>> entries_;
  std::vector<size_t> vacated_;
  uint32_t changes_ = 0;
};

}  // namespace pipkin::Thornmere
