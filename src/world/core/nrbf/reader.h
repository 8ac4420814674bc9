#pragma once

#include <cstring>
#include <deque>
#include <span>
#include <stdexcept>

#include "world/core/nrbf/format.h"

namespace pipkin::Thornmere::Nrbf {

struct Unreadable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The value of a member or an element.
struct Value {
  enum class Is : uint8_t { Null, Primitive, Node, Unresolved };

  Is is = Is::Null;
  Primitive primitive = Primitive::None;
  uint32_t at = 0;  // A primitive's place in the stream, or a place in Graph::nodes.
};

// A class as one stream has it.
struct Layout {
  std::string_view name;
  std::vector<std::string_view> members;
};

struct Node {
  enum class Is : uint8_t { Object, Array, String };

  Is is;
  // Its stretch of Graph::values or, for a string, of the stream.
  uint32_t first = 0;
  uint32_t count = 0;
  const Layout* layout = nullptr;  // Of an object.
};

// All that a stream holds, with every reference resolved. Its texts point into the stream.
struct Graph {
  std::string_view TextOf(const Node& node) const { return stream.substr(node.first, node.count); }
  std::span<const Value> ValuesOf(const Node& node) const { return {values.data() + node.first, node.count}; }
  const Node& NodeOf(const Value& value) const { return nodes[value.at]; }
  // `Number` must be as large as the value's primitive.
  template <class Number>
  Number NumberOf(const Value& value) const {
    Number number;
    std::memcpy(&number, stream.data() + value.at, sizeof number);
    return number;
  }

  Value root;
  std::string_view stream;
  std::vector<Node> nodes;
  std::vector<Value> values;
  std::deque<Layout> layouts;
};

// Trusts nothing in `stream`: time and memory stay in proportion to its size. Throws Unreadable.
//
// A class record may leave out the types of its members. They are then taken from `root_type` and the types
// that it leads to: a class is known by its name, a system class by the member that refers to it.
Graph Read(std::string_view stream, const Type& root_type);

}  // namespace pipkin::Thornmere::Nrbf
