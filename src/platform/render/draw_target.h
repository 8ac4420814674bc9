#pragma once

#include "platform/render/image.h"

namespace pipkin {

// Something for GL to draw into, off screen.
class DrawTarget {
 public:
  enum class Holds { Color, ColorAndDepth, ShadowDepth };

  DrawTarget(Int2 size, Holds holds);
  ~DrawTarget();
  DrawTarget(const DrawTarget&) = delete;

  Int2 Size() const { return size_; }
  // Its colours, or the depth of a shadow map.
  uint32_t TextureHandle() const { return texture_; }

  // With the whole viewport and no scissor.
  void Bind() const;
  // Both bind it. Clearing leaves the colours when given none.
  void Clear(const Color* color) const;
  Image Read() const;

 private:
  Int2 size_;
  uint32_t framebuffer_ = 0;
  uint32_t texture_ = 0;
  uint32_t depth_ = 0;
};

}  // namespace pipkin
