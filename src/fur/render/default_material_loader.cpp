/*
 * Builds the material of a fur that has none, for whichever render pipeline the build settings
 * name, and tints it after the object the fur grows on. createFurMaterial picks the material's
 * name and the names of its colour and texture properties, and createMaterial copies that material
 * and fills them in from the source renderer. Motion vectors get a copied material, none at all,
 * or one made straight from a shader, again by pipeline. A null result passes up to the caller
 * unchanged.
 */
#include "fur/render/default_material_loader.h"

#include "fur/render/fur_build_settings.h"
#include "platform/base/log.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"

namespace pipkin::TuftwickGroomingTool::DefaultMaterialLoader {
namespace {

using Pipeline = FurBuildSettings::Pipeline;

// The first of `names` that the renderer's material has; null when it has none of them.
const char* firstProperty(const Renderer* source, std::initializer_list<const char*> names) {
  // A null renderer and one without a material end alike, in null. So a caller that gets a name
  // back may follow `source` and its material without testing them again.
  const Material* material = source ? source->SharedMaterial() : nullptr;
  if (!material) return nullptr;
  // The order of `names` is the priority: a material with both "_Color" and "_BaseColor" gives
  // "_Color" when that is listed first.
  const auto found = std::ranges::find_if(names, [&](const char* name) { return material->Has(name); });
  return found == names.end() ? nullptr : *found;
}

std::unique_ptr<Material> copyOf(const std::string& name) {
  // Callers get a copy because createMaterial goes on to set its texture and colour, which must
  // not reach the loaded asset.
  const Material* material = Assets::Load<Material>("fur/" + name);
  return material ? material->Copy() : nullptr;
}

}  // namespace

bool isHighDefinitionPipeline() { return FurBuildSettings::read().pipeline == Pipeline::HighDefinition; }
bool isUniversalPipeline() { return FurBuildSettings::read().pipeline == Pipeline::Universal; }

std::unique_ptr<Material> createFurMaterial(const std::string& postfix, const Renderer* source) {
  if (isHighDefinitionPipeline()) {
    return createMaterial("HighDefinitionDefaultFur" + postfix, "_BaseColor", "_BaseColorMap", source);
  }
  if (isUniversalPipeline()) {
    return createMaterial("UniversalDefaultFur" + postfix, "_MainColor", "_MainColorTexture", source);
  }
  // Built-in is what remains once the other two are ruled out.
  return createMaterial("BuiltInDefaultFur" + postfix, "_MainColorB", "_MainColorTextureB", source);
}

std::unique_ptr<Material> createMotionVectorMaterial() {
  if (isHighDefinitionPipeline()) return copyOf("FurMotionVector");
  return isUniversalPipeline() ? nullptr : errorCheckMaterial("Hidden/BuiltInMotionVectorOnly");
}

std::unique_ptr<Material> createMaterial(const std::string& name, const std::string& colorProperty,
                                         const std::string& textureProperty, const Renderer* source) {
  std::unique_ptr<Material> material = copyOf(name);
  if (!material) return nullptr;
  // Texture and colour are taken over separately. Whichever the source lacks stays as the copied
  // material has it.
  if (Texture* texture = tryToGetSourceTexture(source)) material->SetTexture(textureProperty, texture);
  if (const std::optional<Color> color = tryToGetSourceColor(source))
    material->SetColor(colorProperty, *color);
  return material;
}

std::unique_ptr<Material> errorCheckMaterial(const std::string& shaderName) {
  const std::string shader = "fur/" + shaderName;
  // "Hidden/BuiltInMotionVectorOnly" is looked for as
  // "shaders/fur/Hidden/BuiltInMotionVectorOnly.glsl", while the material is given the path
  // without folder and ending.
  if (Assets::HasFile("shaders/" + shader + ".glsl")) return std::make_unique<Material>(shader);
  Log::Error(
      "Tuftwick error: The fur shaders for the active render pipeline are missing. Please import them from "
      "the package's shader folder.");
  return nullptr;
}

Texture* tryToGetSourceTexture(const Renderer* source) {
  const char* name =
      firstProperty(source, {"_MainTex", "_BaseColorMap", "_MainColorTexture", "_MainColorTextureB"});
  return name ? source->SharedMaterial()->GetTexture(name) : nullptr;
}

std::optional<Color> tryToGetSourceColor(const Renderer* source) {
  const char* name = firstProperty(source, {"_Color", "_BaseColor", "_MainColor", "_MainColorB"});
  return name ? std::optional(source->SharedMaterial()->GetColor(name)) : std::nullopt;
}

}  // namespace pipkin::TuftwickGroomingTool::DefaultMaterialLoader
