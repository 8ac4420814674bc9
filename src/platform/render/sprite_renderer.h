#pragma once

#include "platform/math/color.h"
#include "platform/render/renderer.h"

namespace pipkin {

class Texture;

// An unlit picture, centred in its object's xy plane and the right way round from -z.
//
//   SpriteRenderer: {picture: icons/apple, height: 0.5}
class SpriteRenderer : public Renderer {
 public:
  SpriteRenderer() { casts_shadows = false; }

  Ref<Texture> picture;  // Nothing is drawn without one.
  Color color = kWhite;
  float height = 1.0f;  // The width follows from the picture.
  SERIALISED_AFTER(Renderer, picture, color, height);

 protected:
  Bounds MeasureBounds() const override;
  bool Restless() const override { return true; }
  void Submit(DrawList& list) override;

 private:
  Mat4 QuadMatrix() const;
};

}  // namespace pipkin
