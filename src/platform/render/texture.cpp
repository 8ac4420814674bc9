/*
 * Keeps a picture's pixels in memory and hands them to GL only when its texture name is asked for.
 * New pixels clear the uploaded flag and put the texture on a waiting list; Handle uploads them
 * and takes it off again, whether a draw or UploadWaiting asked.
 */
#include "platform/render/texture.h"

#include <set>

#include "platform/gpu/gl.h"
#include "platform/gpu/gpu_census.h"
#include "platform/scene/per_run.h"

namespace pipkin {
namespace {

PerRun<std::set<const Texture*>> waiting;

}  // namespace

std::unique_ptr<Texture> Texture::Read(const std::string&, const std::string& bytes) {
  return std::make_unique<Texture>(Image::Decode(bytes));
}

Texture::Texture(Image image) { SetPixels(std::move(image)); }

Texture::~Texture() {
  waiting->erase(this);
  if (!handle_) return;
  glDeleteTextures(1, &handle_);
  --GpuCensus::Live().textures;
}

void Texture::SetPixels(Image image) {
  // GL reads as many pixels as the size says, so a shorter buffer would be read past its end. The
  // product is taken in 64 bits, as two large sides can overflow an int.
  if (std::ssize(image.pixels) != int64_t{image.size.x} * image.size.y) {
    throw std::invalid_argument("an image's pixels do not fill its size");
  }
  image_ = std::move(image);
  // The GL name stays, so the next Handle refills the same texture.
  uploaded_ = false;
  waiting->insert(this);
}

uint32_t Texture::Handle() const {
  if (uploaded_) return handle_;
  if (!handle_) {
    glGenTextures(1, &handle_);
    ++GpuCensus::Live().textures;
  }
  // Asking for a name must not disturb a draw that is being set up.
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  glBindTexture(GL_TEXTURE_2D, handle_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Size().x, Size().y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image_.pixels.data());
  // The filter below reads mipmaps, and a texture without its levels would count as incomplete.
  if (!image_.pixels.empty()) glGenerateMipmap(GL_TEXTURE_2D);
  // Blending between two levels would double the cost of every sample without a graphics processor.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  SetEdge(edge_);
  glBindTexture(GL_TEXTURE_2D, bound);
  uploaded_ = true;
  waiting->erase(this);
  return handle_;
}

void Texture::UploadWaiting() {
  // Uploading takes a texture off the list.
  for (const Texture* texture : std::vector(waiting->begin(), waiting->end())) texture->Handle();
}

void Texture::Bind(int unit, Edge edge) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, Handle());
  // Wrapping belongs to the texture and not to the unit, so it is set only on a change, and only
  // after the bind above.
  if (edge != edge_) SetEdge(edge);
}

void Texture::SetEdge(Edge edge) const {
  edge_ = edge;
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, edge == Edge::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
}

}  // namespace pipkin
