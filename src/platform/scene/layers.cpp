/*
 * Turns layer names and numbers into indexes from 0 to 31 and joins these into masks. Names are
 * looked up in a table that is read from the engine settings on first use.
 */
#include "platform/scene/layers.h"

#include <fmt/core.h>

#include "platform/scene/fields.h"
#include "platform/scene/per_run.h"

namespace pipkin {
namespace {

using LayerNames = std::map<std::string, int, std::less<>>;
PerRun<std::optional<LayerNames>> layer_names;

}  // namespace

int LayerNamed(std::string_view name) {
  std::optional<LayerNames>& names = *layer_names;
  // A missing section still leaves an empty map here, so the settings are read once per run.
  if (!names) names = ReadSettings<LayerNames>("engine", "layers");
  const auto found = names->find(name);
  return found == names->end() ? -1 : found->second;
}

int ReadLayer(const DataNode& node) {
  const int64_t layer = std::isdigit(node.Text()[0]) ? node.Integer() : LayerNamed(node.Text());
  // An unknown name arrives as -1 and fails the same test as the number 32.
  if (layer < 0 || layer > 31) node.Fail(fmt::format("there is no layer \"{}\"", node.Text()));
  return static_cast<int>(layer);
}

void ReadValue(LayerMask& mask, const DataNode& node, const Reading&) {
  if (node.IsScalar()) {
    mask = node.Text() == "all" ? LayerMask::All() : LayerMask::Only(ReadLayer(node));
    return;
  }
  mask = {};
  for (const DataNode& item : node.Items()) mask = mask | LayerMask::Only(ReadLayer(item));
}

}  // namespace pipkin
