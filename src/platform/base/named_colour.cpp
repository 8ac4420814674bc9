/*
 * Turns a written colour into a Color by splitting its text into a base and a run of percentage
 * steps. The base is a hex colour or a name found through the caller's look_up, and Adjusted then
 * applies the steps from left to right.
 */
#include "platform/base/named_colour.h"

#include <fmt/core.h>

#include <charconv>

namespace pipkin {
namespace {

// Darkening toward plum instead of black keeps shadows warm.
constexpr Color kShade = Color::Hex(0x2e1420);

Color Adjusted(Color colour, std::string_view steps, const DataNode& place) {
  while (!steps.empty()) {
    const char sign = steps.front();
    unsigned percent = 0;
    const auto [end, error] = std::from_chars(steps.data() + 1, steps.data() + steps.size(), percent);
    if (error != std::errc() || percent > 100 || (sign != '+' && sign != '-' && sign != '/')) {
      place.Fail(fmt::format("expected +, - or / and a percentage, not \"{}\"", steps));
    }
    // For "leaf+30/50" the first step goes 0.3 of the way to white and the second halves the
    // alpha. The target of a blend takes the colour's own alpha, so + and - leave transparency
    // alone.
    const float share = percent / 100.0f;
    colour = sign == '/' ? colour.WithAlpha(colour.a * share)
                         : Lerp(colour, (sign == '+' ? kWhite : kShade).WithAlpha(colour.a), share);
    steps.remove_prefix(end - steps.data());
  }
  return colour;
}

}  // namespace

Color ReadNamedColour(const DataNode& value,
                      const std::function<const DataNode*(const std::string&)>& look_up) {
  if (!value.IsScalar()) return value.Colour();
  const std::string& text = value.Text();
  const std::string name = text.substr(0, text.find_first_of("+-/"));
  const std::string_view steps = std::string_view(text).substr(name.size());
  if (name.starts_with('#')) {
    if (steps.empty()) return value.Colour();
    // Quoted because a bare # would begin a YAML comment. The place stands in for the file name,
    // so an error still points to the original value.
    return Adjusted(DataNode::Parse('"' + name + '"', value.Place()).Colour(), steps, value);
  }
  const DataNode* named = look_up(name);
  if (!named) value.Fail(fmt::format("there is no colour \"{}\" in {}", name, kPaletteFile));
  return Adjusted(named->Colour(), steps, value);
}

}  // namespace pipkin
