/*
 * Builds an off-screen framebuffer around one texture, which holds either colours or shadow depth,
 * and adds a depth renderbuffer only for ColorAndDepth. Clear and Read go through Bind, so they
 * leave this framebuffer bound with its own viewport. Construction ends with a clear, and so has
 * the same effect. A GL context must be current for all of it, the destructor included.
 */
#include "platform/render/draw_target.h"

#include "platform/gpu/gl.h"
#include "platform/gpu/gpu_census.h"

namespace pipkin {

DrawTarget::DrawTarget(Int2 size, Holds holds) : size_(size) {
  const bool shadow = holds == Holds::ShadowDepth;
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexStorage2D(GL_TEXTURE_2D, 1, shadow ? GL_DEPTH_COMPONENT16 : GL_RGBA8, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Sampling through a shadow sampler then gives the result of a depth comparison instead of the
  // depth itself.
  if (shadow) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindTexture(GL_TEXTURE_2D, 0);

  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, shadow ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                         texture_, 0);
  if (holds == Holds::ColorAndDepth) {
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  }
  ++GpuCensus::Live().textures;
  ++GpuCensus::Live().framebuffers;
  Clear(&kBlack);
}

DrawTarget::~DrawTarget() {
  glDeleteFramebuffers(1, &framebuffer_);
  // This stays 0 unless a renderbuffer was made, and GL ignores 0 here.
  glDeleteRenderbuffers(1, &depth_);
  glDeleteTextures(1, &texture_);
  --GpuCensus::Live().textures;
  --GpuCensus::Live().framebuffers;
}

void DrawTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size_.x, size_.y);
  glDisable(GL_SCISSOR_TEST);
}

void DrawTarget::Clear(const Color* color) const {
  Bind();
  // glClear obeys the depth mask, so depth would survive if the last draw had turned writing off.
  glDepthMask(GL_TRUE);
  if (color) glClearColor(color->r, color->g, color->b, color->a);
  glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

Image DrawTarget::Read() const {
  Bind();
  Image image = Image::Filled(size_, kBlack);
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  return image;
}

}  // namespace pipkin
