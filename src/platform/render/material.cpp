/*
 * Reads and changes a material's values by name, parses blend modes and works out the draw queue.
 * The names _SrcBlend, _DstBlend and _ZWrite stand for the blend and depth_write fields rather
 * than map entries, so Has, GetNumber and SetNumber must agree on them. Getters return a default
 * for a missing name and add nothing to the maps.
 */
#include "platform/render/material.h"

#include "platform/base/data_node.h"
#include "platform/gpu/gpu_buffer.h"
#include "platform/render/texture.h"

namespace pipkin {
namespace {

template <class T>
T ValueOr(const MaterialValues::Named<T>& values, std::string_view name, const T& fallback) {
  const auto found = values.find(name);
  return found == values.end() ? fallback : found->second;
}

}  // namespace

void ReadValue(Blend& blend, const DataNode& node, const Reading&) {
  using enum Blend::Factor;
  // Each pair is the source factor, then the target factor. Alpha at 0.25 gives a quarter of the
  // new colour plus three quarters of the old.
  constexpr std::pair<std::string_view, Blend> kBlends[] = {{"Opaque", {One, Zero}},
                                                            {"Alpha", {SourceAlpha, OneMinusSourceAlpha}},
                                                            {"Premultiplied", {One, OneMinusSourceAlpha}},
                                                            {"Additive", {SourceAlpha, One}},
                                                            {"Multiply", {TargetColor, Zero}}};
  const auto* found = std::ranges::find(kBlends, node.Text(), [](const auto& entry) { return entry.first; });
  if (found == std::end(kBlends)) node.Fail("expected Opaque, Alpha, Premultiplied, Additive or Multiply");
  blend = found->second;
}

Material::Material(std::string shader_name) : shader(std::move(shader_name)) {}

bool Material::Has(std::string_view name) const {
  if (name == "_SrcBlend" || name == "_DstBlend" || name == "_ZWrite") return true;
  // True even when neither was set; the getters then give white and null.
  if (shader == kLitShader && (name == "_Color" || name == "_MainTex")) return true;
  return numbers.contains(name) || vectors.contains(name) || colors.contains(name) ||
         matrices.contains(name) || textures.contains(name) || buffers.contains(name);
}

float Material::GetNumber(std::string_view name) const {
  if (name == "_SrcBlend") return static_cast<float>(blend.source);
  if (name == "_DstBlend") return static_cast<float>(blend.target);
  if (name == "_ZWrite") return depth_write;
  return ValueOr(numbers, name, 0.0f);
}

void Material::SetNumber(const std::string& name, float value) {
  if (name == "_SrcBlend") {
    // The number is the enumerator's own value, so 5.0 becomes SourceAlpha.
    blend.source = static_cast<Blend::Factor>(Truncate(value));
  } else if (name == "_DstBlend") {
    blend.target = static_cast<Blend::Factor>(Truncate(value));
  } else if (name == "_ZWrite") {
    depth_write = value != 0.0f;
  } else {
    numbers[name] = value;
  }
}

Color Material::GetColor(std::string_view name) const { return ValueOr(colors, name, kWhite); }
Texture* Material::GetTexture(std::string_view name) const { return ValueOr(textures, name, {}); }
// Setting null still leaves an entry, so Has then answers true.
void Material::SetTexture(const std::string& name, Texture* value) { textures[name] = value; }

bool Material::HasKeyword(std::string_view keyword) const {
  return std::ranges::find(keywords, keyword) != keywords.end();
}

void Material::SetKeyword(const std::string& keyword, bool on) {
  // Erasing first keeps a keyword from being listed twice. Turning on one that is already on moves
  // it to the end.
  std::erase(keywords, keyword);
  if (on) keywords.push_back(keyword);
}

int Material::DrawQueue() const {
  if (queue >= 0) return queue;
  // The default blend, One and Zero, counts as opaque. Any other lands at 3000, above
  // kBlendedQueue, so changing _SrcBlend can move a material with queue -1 to the other side of
  // that line.
  return blend == Blend() ? kOpaqueQueue : kUsualBlendedQueue;
}

}  // namespace pipkin
