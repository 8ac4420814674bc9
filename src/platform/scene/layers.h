#pragma once

#include <cstdint>
#include <string_view>

#include "platform/scene/serialised.h"

namespace pipkin {

// A set of the 32 layers. In content: `all`, or a list of layer names and numbers.
struct LayerMask {
  static constexpr LayerMask All() { return {~0u}; }
  // Empty for -1.
  static constexpr LayerMask Only(int layer) { return {layer >= 0 && layer < 32 ? 1u << layer : 0u}; }

  constexpr bool Has(int layer) const { return (bits & Only(layer).bits) != 0; }
  constexpr LayerMask operator|(LayerMask o) const { return {bits | o.bits}; }
  constexpr LayerMask operator&(LayerMask o) const { return {bits & o.bits}; }
  constexpr LayerMask operator~() const { return {~bits}; }
  bool operator==(const LayerMask&) const = default;

  uint32_t bits = 0;
};

// Layers are named in settings/engine.yaml. -1 for an unknown name.
int LayerNamed(std::string_view name);

// From a name or a number. Throws ContentError.
int ReadLayer(const DataNode& node);
void ReadValue(LayerMask& mask, const DataNode& node, const Reading& reading);

}  // namespace pipkin
