/*
 * Switches a standard material between render modes by copying one row of a table into its blend,
 * depth, keyword and queue settings. The rows are in the order of BlendMode, whose value is the
 * index, so the two must change together.
 */
#include "world/core/material_tool.h"

#include "platform/render/material.h"

namespace pipkin::Thornmere::MaterialTool {
namespace {

struct RenderMode {
  Blend blend;
  bool depth_write;
  std::string_view keyword;
  int queue;
};

constexpr int kShadersQueue = -1;
constexpr int kCutoutQueue = 2450;

using enum Blend::Factor;
// By BlendMode.
constexpr RenderMode kModes[] = {
    {{One, Zero}, true, "", kShadersQueue},
    {{One, Zero}, true, "_ALPHATEST_ON", kCutoutQueue},
    {{SourceAlpha, OneMinusSourceAlpha}, false, "_ALPHABLEND_ON", Material::kUsualBlendedQueue},
    {{One, OneMinusSourceAlpha}, false, "_ALPHAPREMULTIPLY_ON", Material::kUsualBlendedQueue},
};

}  // namespace

void ChangeRenderMode(Material* material, BlendMode mode) {
  // As an unsigned number a negative mode becomes huge, so one comparison covers both ends of the
  // table.
  if (!IsStandard(material) || static_cast<size_t>(mode) >= std::size(kModes)) return;
  const RenderMode& chosen = kModes[static_cast<size_t>(mode)];
  material->blend = chosen.blend;
  material->depth_write = chosen.depth_write;
  // Goes through all the modes to switch the previous one's keyword off as well. Opaque has no
  // keyword, so choosing it switches the others off.
  for (const RenderMode& each : kModes) {
    if (!each.keyword.empty()) material->SetKeyword(std::string(each.keyword), &each == &chosen);
  }
  material->queue = chosen.queue;
}

bool IsStandard(const Material* material) {
  constexpr std::string_view kProperties[] = {"_Color", "_MainTex", "_SrcBlend", "_DstBlend", "_ZWrite"};
  return material &&
         std::ranges::all_of(kProperties, [&](std::string_view name) { return material->Has(name); });
}

bool HasColor(const Material* material) { return material && material->Has("_Color"); }

}  // namespace pipkin::Thornmere::MaterialTool
