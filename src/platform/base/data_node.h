#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector.h"

namespace pipkin {

// A fault in authored content. Its text begins with the file, and the line where there is one.
struct ContentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One value of a parsed YAML file, which remembers where it was written. Aliases and `<<` merges are already
// expanded. Every conversion throws a ContentError that names file and line.
class DataNode {
 public:
  static DataNode Parse(const std::string& yaml, const std::string& file_name);

  bool IsNull() const { return kind_ == Kind::Null; }
  bool IsScalar() const { return kind_ == Kind::Scalar; }
  bool IsList() const { return kind_ == Kind::List; }
  bool IsMap() const { return kind_ == Kind::Map; }

  const std::string& Text() const;
  bool Bool() const;
  int64_t Integer() const;
  double Number() const;
  float Float() const { return static_cast<float>(Number()); }
  // A list of numbers, or one number for every axis.
  Vec2 Vector2() const;
  Vec3 Vector3() const;
  Vec4 Vector4() const;
  // "#rrggbb", "#rrggbbaa", or a list of three or four numbers.
  Color Colour() const;

  // The items of a list and the values of a map, in written order. Null counts as an empty one of either.
  const std::vector<DataNode>& Items() const;
  const std::vector<DataNode>& Entries() const;
  // The key of a map's value.
  const std::string& Key() const { return key_; }
  // Null when this map lacks the key.
  const DataNode* Find(std::string_view key) const;
  // Throws when this map lacks the key.
  const DataNode& operator[](std::string_view key) const;

  // "template" for a value written `!template x`; otherwise empty.
  const std::string& Tag() const { return tag_; }

  // This value laid over `base`. Maps merge key by key at every depth, and a null removes the key it meets;
  // anything else replaces. Every value keeps the place where it was written.
  DataNode MergedOver(const DataNode& base) const;
  // This map less one key.
  DataNode Without(std::string_view key) const;

  std::string File() const { return file_ ? *file_ : "?"; }
  // "file:line".
  std::string Place() const;
  [[noreturn]] void Fail(std::string_view reason) const;

 private:
  friend class YamlConverter;
  enum class Kind { Null, Scalar, List, Map };

  template <int N>
  glm::vec<N, float> Vector() const;

  Kind kind_ = Kind::Null;
  int line_ = 0;
  std::string key_;
  std::string text_;
  std::string tag_;
  std::vector<DataNode> children_;
  std::shared_ptr<const std::string> file_;
};

}  // namespace pipkin
