/*
 * Cuts a compiler's spelling of enumeration values into names whose index is their value. They are
 * views into that text, which must outlive them.
 */
#include "platform/scene/enum_names.h"

#include <algorithm>
#include <cctype>

namespace pipkin {

// The spelling ends in a list such as "= {game::Slot::Hand, (game::Slot)1, game::Slot::Head}]".
EnumNames::EnumNames(std::string_view spelling) {
  // Skips "= {" at the front and drops "}]" at the end.
  spelling = spelling.substr(spelling.rfind("= ") + 3);
  spelling.remove_suffix(2);
  while (!spelling.empty()) {
    const std::string_view item = spelling.substr(0, spelling.find(','));
    const std::string_view last_word = item.substr(item.find_last_of(":) ") + 1);
    // "(game::Slot)1" leaves "1", a number without a member, stored as an empty name to keep the
    // later indices right.
    names_.push_back(std::isdigit(last_word[0]) || last_word[0] == '-' ? std::string_view() : last_word);
    spelling.remove_prefix(std::min(item.size() + 1, spelling.size()));
  }
}

std::string_view EnumNames::Name(int value) const {
  return value >= 0 && value < std::ssize(names_) ? names_[value] : std::string_view();
}

std::optional<int> EnumNames::Value(std::string_view name) const {
  const auto found = std::ranges::find(names_, name);
  // An empty name would otherwise match the first gap.
  if (name.empty() || found == names_.end()) return std::nullopt;
  return static_cast<int>(found - names_.begin());
}

}  // namespace pipkin
