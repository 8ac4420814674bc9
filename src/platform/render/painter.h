#pragma once

#include <span>

#include "platform/render/draw_list.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"

namespace pipkin {

class DrawTarget;
struct FrameBlock;
struct VertexLayout;

// Turns materials and meshes into GL calls.
class Painter {
 public:
  // What the shaders' INSTANCE inputs read.
  struct Instance {
    Vec4 rows[3];
    Vec4 tint;
  };

  // How a surface takes the scene's light.
  struct Lighting {
    bool receives_shadows;
    bool coarse;  // Its vertices lie too far apart to stand for the pixels between them.

    bool operator==(const Lighting&) const = default;
  };

  Painter();
  ~Painter();
  Painter(const Painter&) = delete;

  // For all that follows. `shadows` is null when there are none.
  void SetFrame(const FrameBlock& frame, const DrawTarget* shadows);
  void SetInstances(std::span<const Instance> instances);

  // False when its shader is broken. `texture` stands in for "_MainTex".
  bool Use(const Material& material, const Texture* texture = nullptr, Lighting lighting = {});
  // These draw with the material in use. The first takes a run of the instances that were set.
  void DrawMesh(const MeshDraw& draw, bool mirrored, int first_instance, int instances);
  void CoverTarget();
  // Fills the target with `scene`, its jagged edges smoothed.
  void CopySmoothed(const DrawTarget& scene);

  MaterialValues globals;

 private:
  void SetLayout(const VertexLayout& layout);

  const Texture white_;
  const Material smoothing_;
  const DrawTarget* shadows_ = nullptr;
  bool has_lamps_ = false;
  uint32_t frame_buffer_ = 0;
  uint32_t instance_buffer_ = 0;
  uint32_t mesh_inputs_ = 0;
  uint32_t no_inputs_ = 0;
};

}  // namespace pipkin
