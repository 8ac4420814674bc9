/*
 * Keeps shader values and keywords in sorted vectors that are searched by halving. Values are in
 * order of their names' hashes and keywords in alphabetical order, so the same words compare equal
 * however they were added.
 */
#include "platform/gpu/shader_values.h"

#include <algorithm>

namespace pipkin {
namespace {

constexpr auto kName = &std::pair<ShaderName, ShaderValue>::first;

}  // namespace

void ShaderValues::Set(ShaderName name, ShaderValue value) {
  const auto place = std::ranges::lower_bound(values_, name, {}, kName);
  if (place != values_.end() && place->first == name) {
    place->second = std::move(value);
  } else {
    // Inserting at the place found keeps the order that Find needs.
    values_.emplace(place, name, std::move(value));
  }
}

const ShaderValue* ShaderValues::Find(ShaderName name) const {
  const auto place = std::ranges::lower_bound(values_, name, {}, kName);
  return place != values_.end() && place->first == name ? &place->second : nullptr;
}

void Keywords::Set(std::string_view word, bool on) {
  // Leaving early keeps a word from being stored twice.
  if (on == Has(word)) return;
  if (on) {
    words_.emplace(std::lower_bound(words_.begin(), words_.end(), word), word);
  } else {
    std::erase(words_, word);
  }
}

bool Keywords::Has(std::string_view word) const {
  return std::binary_search(words_.begin(), words_.end(), word);
}

}  // namespace pipkin
