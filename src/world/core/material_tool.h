#pragma once

namespace pipkin {
class Material;
}

namespace pipkin::Thornmere {

enum class BlendMode { Opaque = 0, Cutout = 1, Fade = 2, Transparent = 3 };

// All of these accept null.
namespace MaterialTool {

// Leaves any but a standard material alone.
void ChangeRenderMode(Material* material, BlendMode mode);
// It has a colour, a main texture and a blend that can be set.
bool IsStandard(const Material* material);
bool HasColor(const Material* material);

}  // namespace MaterialTool
}  // namespace pipkin::Thornmere
