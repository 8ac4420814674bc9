#pragma once

#include <functional>

#include "platform/base/data_node.h"

namespace pipkin {

inline constexpr std::string_view kPaletteFile = "palette.yaml";

// A palette name, "#rrggbb", "#rrggbbaa" or a list of numbers. Text may go on with percentages: "leaf+30" is
// lighter, "leaf-30" darker and "leaf/50" half transparent. `look_up` gives null for a name that is not
// there.
Color ReadNamedColour(const DataNode& value,
                      const std::function<const DataNode*(const std::string&)>& look_up);

}  // namespace pipkin
