/*
 * Draws a picture as one quad, `height` units tall before the owner's own scale. Bounds and
 * drawing take the same matrix, so the two agree when the picture or height changes.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/render/draw_list.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/texture.h"

namespace pipkin {

Mat4 SpriteRenderer::QuadMatrix() const {
  // At least 1 pixel a side keeps the division below defined for an empty image. A picture of 200
  // by 100 at height 0.5 gets the factor 0.005, so 1 by 0.5.
  const Vec2 pixels = picture ? glm::max(picture->Size(), 1) : Int2(1);
  return Owner().WorldMatrix() * PoseMatrix(kZero, kNoRotation, {pixels * (height / pixels.y), 1.0f});
}

Bounds SpriteRenderer::MeasureBounds() const {
  return Bounds::Around(kZero, {1.0f, 1.0f, 0.0f}).Transformed(QuadMatrix());
}

void SpriteRenderer::Submit(DrawList& list) {
  if (!picture) return;
  list.Add({.mesh = Mesh::Locate("quad"),
            .material = SharedMaterial() ? SharedMaterial() : Assets::Load<Material>("common/sprite"),
            .matrix = QuadMatrix(),
            .tint = color.Linear(),
            .casts_shadows = casts_shadows,
            .texture = picture});
}

}  // namespace pipkin
