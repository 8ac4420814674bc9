#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/vector.h"

namespace pipkin {

// The name of a uniform, sampler or storage block. A literal is hashed by the compiler.
struct ShaderName {
  constexpr ShaderName(std::string_view text) {
    for (char c : text) hash = (hash ^ static_cast<uint8_t>(c)) * 0x100000001b3;
  }
  template <size_t N>
  consteval ShaderName(const char (&text)[N]) : ShaderName(std::string_view(text, N - 1)) {}
  ShaderName(const std::string& text) : ShaderName(std::string_view(text)) {}

  auto operator<=>(const ShaderName&) const = default;

  uint64_t hash = 0xcbf29ce484222325;
};

// A number, vector or matrix, or an array of vectors or matrices. It takes the type of whichever uniform it
// is given to, and components that it lacks are zero.
class ShaderValue {
 public:
  ShaderValue() = default;
  ShaderValue(float number) : ShaderValue(Vec4(number, 0.0f, 0.0f, 0.0f)) {}
  ShaderValue(int number) : vector_(static_cast<float>(number), 0.0f, 0.0f, 0.0f), whole_(number) {}
  ShaderValue(bool flag) : ShaderValue(int{flag}) {}
  ShaderValue(const Vec2& v) : ShaderValue(Vec4(v, 0.0f, 0.0f)) {}
  ShaderValue(const Vec3& v) : ShaderValue(Vec4(v, 0.0f)) {}
  ShaderValue(const Int3& v) : ShaderValue(Vec3(v)) {}
  ShaderValue(const Vec4& v) : vector_(v), whole_(Truncate(v.x)) {}
  ShaderValue(const Mat4& m) : columns_{m[0], m[1], m[2], m[3]} {}
  // For an array of vec4, or of mat4 column by column.
  ShaderValue(std::span<const Vec4> vectors) : columns_(vectors.begin(), vectors.end()) {}

  float Number() const { return vector_.x; }
  // Exact for a value made from an int.
  int Whole() const { return whole_; }
  const Vec4& Vector() const { return vector_; }
  // Of a matrix or an array; otherwise empty.
  std::span<const Vec4> Columns() const { return columns_; }

  bool operator==(const ShaderValue&) const = default;

 private:
  Vec4 vector_;
  int whole_ = 0;
  std::vector<Vec4> columns_;
};

// Values by name: those of a material, of a compute program, or of the whole frame.
class ShaderValues {
 public:
  void Set(ShaderName name, ShaderValue value);
  // Null when it was never set.
  const ShaderValue* Find(ShaderName name) const;

 private:
  std::vector<std::pair<ShaderName, ShaderValue>> values_;  // In order of name.
};

// The words that are defined for one variant of a program.
class Keywords {
 public:
  Keywords() = default;
  Keywords(std::initializer_list<std::string_view> words) {
    for (std::string_view word : words) Set(word, true);
  }

  void Set(std::string_view word, bool on);
  bool Has(std::string_view word) const;
  // Sorted.
  const std::vector<std::string>& Words() const { return words_; }

  bool operator==(const Keywords&) const = default;

 private:
  std::vector<std::string> words_;
};

}  // namespace pipkin
