#pragma once

#include "platform/render/camera.h"
#include "platform/render/draw_queue.h"
#include "platform/render/draw_target.h"
#include "platform/render/lights.h"
#include "platform/render/renderer_index.h"
#include "platform/scene/event.h"
#include "platform/scene/roster.h"

namespace pipkin {

// The state behind Rendering, shared by the classes of this folder.
class RenderSystem {
 public:
  struct LooseDraw {
    MeshDraw draw;
    Bounds bounds;
    int layer;
    std::vector<Ref<const Object>> needs;
  };

  // That of the running application.
  static RenderSystem& Get() { return *current_; }

  RenderSystem();
  ~RenderSystem();

  // Raises the events, draws every camera, reports changes of visibility and leaves the frame bound.
  void RunFrame();
  Image Capture(const Camera& camera, Int2 size);

  // Always of the screen's present size.
  const DrawTarget& Frame();
  // As it was last drawn, even when the screen has since changed its size.
  const DrawTarget& LastFrame() { return frame_ ? *frame_ : Frame(); }
  const Atmosphere& AtmosphereOrDefault() const;

  Roster<Camera> cameras;
  Roster<Sun> suns;
  Roster<PointLight> point_lights;
  Roster<Atmosphere> atmospheres;
  RendererIndex renderers;
  std::vector<LooseDraw> loose_draws;
  Event<> frame_begins;
  Event<Camera&> before_camera;

  Painter painter;
  DrawQueue queue;
  DrawTarget shadow_map;
  bool drawing = true;
  int triangles = 0;

 private:
  // Leaves the camera's smoothed picture in `picture`, which is bound.
  void DrawAside(const Camera& camera, const DrawTarget& picture);
  void DrawToTexture(const Camera& camera);

  static inline RenderSystem* current_ = nullptr;

  const Atmosphere default_atmosphere_{};
  // Cameras draw into a scene target, and the picture is its smoothed copy.
  std::unique_ptr<DrawTarget> scene_;
  std::unique_ptr<DrawTarget> frame_;
  std::unique_ptr<DrawTarget> aside_scene_;
  std::unique_ptr<DrawTarget> aside_picture_;
  // The scene loads so far, to notice a new one.
  int scenes_seen_ = 0;
};

}  // namespace pipkin
