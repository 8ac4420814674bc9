#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/math/color.h"

namespace pipkin {
class Material;
class Renderer;
class Texture;
}  // namespace pipkin

// The materials of fur that was given none. Each way of drawing a scene has its own in materials/fur.
namespace pipkin::TuftwickGroomingTool::DefaultMaterialLoader {

// As `fur: {pipeline: }` of settings/build.yaml says. With neither it is the built-in one.
bool isHighDefinitionPipeline();
bool isUniversalPipeline();

// Coloured like `source`, which may be null. Null, after an error line, when the postfix names nothing.
std::unique_ptr<Material> createFurMaterial(const std::string& postfix, const Renderer* source);
// Null where the pipeline needs none.
std::unique_ptr<Material> createMotionVectorMaterial();

// A copy of a material of materials/fur, with the source's colour and texture under the given names.
std::unique_ptr<Material> createMaterial(const std::string& name, const std::string& colorProperty,
                                         const std::string& textureProperty, const Renderer* source);
// A plain material of a shader of shaders/fur. Null, after an error line, when that is missing.
std::unique_ptr<Material> errorCheckMaterial(const std::string& shaderName);

Texture* tryToGetSourceTexture(const Renderer* source);
std::optional<Color> tryToGetSourceColor(const Renderer* source);

}  // namespace pipkin::TuftwickGroomingTool::DefaultMaterialLoader
