#pragma once

#include <functional>
#include <vector>

#include "platform/math/color.h"

namespace pipkin {

class Camera;
class GpuBuffer;
class Material;
class Mesh;
class Texture;

// One part of a mesh with one material. Those that differ only in `matrix` and `tint` are drawn together.
struct MeshDraw {
  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  Mat4 matrix;
  int part = 0;
  Vec4 tint{1.0f};  // Linear; multiplies the vertex colours.
  bool casts_shadows = true;
  bool receives_shadows = true;
  // Stand in for the material's "_MainTex" and the mesh's own vertices.
  const Texture* texture = nullptr;
  const GpuBuffer* vertices = nullptr;
  // Five words that say what to draw: index count, instance count, first index, base vertex and 0.
  const GpuBuffer* arguments = nullptr;
};

// What a camera is drawing.
struct CameraView {
  const Camera* camera = nullptr;
  Int2 size;
  Mat4 view;
  Mat4 projection;
  Vec3 position;
  Quat rotation;
};

// Takes what a renderer has to draw for one camera.
class DrawList {
 public:
  virtual const CameraView& View() const = 0;
  virtual void Add(const MeshDraw& draw) = 0;
  // For those that call GL themselves, at their place in the queue. `draw` finds the camera's target, its
  // depth and the block of shaders/common/frame.glsl bound; it sets all other state and may leave it changed.
  virtual void AddCustom(int queue, std::function<void(const CameraView&)> draw) = 0;

 protected:
  ~DrawList() = default;
};

}  // namespace pipkin
