#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace pipkin {

// The names of a scoped enumeration's members from 0 to 255, taken from the compiler's own spelling of them.
class EnumNames {
 public:
  template <class Enum>
  static const EnumNames& Of() {
    static const EnumNames names(SpellAll<Enum>(std::make_integer_sequence<int, 256>()));
    return names;
  }

  // Empty for a value that no member has.
  std::string_view Name(int value) const;
  std::optional<int> Value(std::string_view name) const;

 private:
  explicit EnumNames(std::string_view spelling);

  template <auto... Values>
  static const char* Spell() {
    return __PRETTY_FUNCTION__;
  }
  template <class Enum, int... Numbers>
  static const char* SpellAll(std::integer_sequence<int, Numbers...>) {
    return Spell<static_cast<Enum>(Numbers)...>();
  }

  std::vector<std::string_view> names_;
};

template <class Enum>
std::string_view EnumName(Enum value) {
  return EnumNames::Of<Enum>().Name(static_cast<int>(value));
}

}  // namespace pipkin
