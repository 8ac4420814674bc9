#pragma once

#include "platform/assets/assets.h"
#include "platform/render/image.h"

namespace pipkin {

// A picture that shaders can read: pictures/<name>.png, or one made at run time. Shaders get the stored
// values (sRGB, straight alpha), with v = 0 at the bottom.
class Texture : public Asset {
 public:
  static constexpr std::string_view kFolder = "pictures";
  static constexpr std::string_view kExtension = ".png";
  static std::unique_ptr<Texture> Read(const std::string& name, const std::string& bytes);

  explicit Texture(Image image);
  ~Texture() override;
  Texture(const Texture&) = delete;

  Int2 Size() const { return image_.size; }
  // Of a camera's target, these are still the pixels it was given: use Camera::Capture to read a view.
  const Image& Pixels() const { return image_; }
  void SetPixels(Image image);

  // Beyond 0 to 1 it is the edge that goes on, unless it repeats.
  enum class Edge { Clamp, Repeat };
  // Makes it what samplers of that texture unit read.
  void Bind(int unit, Edge edge = Edge::Clamp) const;
  // The GL name, uploaded on first use.
  uint32_t Handle() const;
  // Uploads every texture whose pixels are not yet on the graphics side. A first upload makes the software
  // renderer build its mipmap shaders and wait for the drawing under way, so a scene does it while it loads.
  static void UploadWaiting();

 private:
  // Of the texture that is bound.
  void SetEdge(Edge edge) const;

  Image image_;
  mutable uint32_t handle_ = 0;
  mutable bool uploaded_ = false;
  mutable Edge edge_ = Edge::Clamp;
};

}  // namespace pipkin
