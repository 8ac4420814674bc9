#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/frame_block.h"
#include "platform/render/frustum.h"
#include "platform/render/renderer_index.h"

namespace pipkin {

class DrawTarget;
class RenderSystem;

// One camera's look at the scene as it stands.
class CameraPass {
 public:
  static constexpr int kShadowMapSide = 1024;

  CameraPass(RenderSystem& system, const Camera& camera, Int2 size);

  // Tells the index which renderers are in view.
  void NoteWhatIsSeen() const;
  // Gives the number of triangles.
  int Draw(const DrawTarget& target);

 private:
  bool Sees(const Vec3& centre, const Vec3& half_size) const;
  // Queues the renderers and loose draws on the camera's layers whose box passes `wanted`.
  template <class Test>
  void Gather(Test wanted);

  void SetAmbience(const Atmosphere& atmosphere);
  void SetLamps();
  void DrawShadows(const Sun& sun);

  RenderSystem& system_;
  const Camera& camera_;
  const CameraView view_;
  const Frustum frustum_;
  FrameBlock frame_;
};

}  // namespace pipkin
