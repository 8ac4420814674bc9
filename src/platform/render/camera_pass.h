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
  // Gives the number of triangles. The first camera to draw into a target is given `blank`, which takes the
  // place of whatever the target still holds.
  int Draw(const DrawTarget& target, const Color* blank);
  // Then draws, with no pixel to fill, every renderer of the scene that the camera would show in its present
  // light, also those out of view or inactive. The software renderer makes a program for each new state when
  // it is first drawn, and in play that would stall the frame.
  void Rehearse();

 private:
  // As Frustum::Touches, in the bent world.
  bool Sees(const Vec3& centre, const Vec3& half_size, const Vec3& half_way = kZero) const;
  // The height below which nothing in view reaches, and so the `floor` at which shadows end.
  float LowestInView() const;
  bool SeesShadowOf(const Vec3& centre, const Vec3& half_size, float floor) const;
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
