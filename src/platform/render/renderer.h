#pragma once

#include <optional>

#include "platform/math/shapes.h"
#include "platform/scene/scene_object.h"

namespace pipkin {

class DrawList;
class Material;

// Anything that cameras draw. Its object gets OnViewEnter and OnViewExit as it comes and goes.
class Renderer : public EngineComponent {
 public:
  // One for each part of the mesh, shared with whoever else uses them. An empty slot is drawn in
  // common/matte; slots beyond the last part draw that part again.
  std::vector<Ref<Material>> materials;
  bool casts_shadows = true;
  bool receives_shadows = true;
  // Among blended things of one queue, higher is drawn later whatever the distance.
  int sort_order = 0;
  SERIALISED(materials, casts_shadows, receives_shadows, sort_order);

  // Null for a slot that is empty or missing.
  Material* SharedMaterial(int slot = 0) const;
  void SetMaterial(Material* material, int slot = 0);
  // The slot's material, first replaced by a copy that only this renderer uses and that ends with it.
  Material& OwnMaterial(int slot = 0);

  Bounds WorldBounds() const { return fixed_bounds_ ? *fixed_bounds_ : MeasureBounds(); }
  // For vertices that kernels place. Nothing returns to the measured bounds.
  void SetWorldBounds(std::optional<Bounds> bounds);
  // Whether any camera had it in view in the last frame.
  bool InView() const { return in_view_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnOwnerChanged(Change) override { BoundsChanged(); }

 protected:
  // In world space. Asked again after the object has moved or BoundsChanged was called.
  virtual Bounds MeasureBounds() const = 0;
  // True to have the bounds measured in every frame.
  virtual bool Restless() const { return false; }
  // Called for each camera that sees it or its shadow. It must change nothing in the scene.
  virtual void Submit(DrawList& list) = 0;

  void BoundsChanged();

 private:
  friend class RendererIndex;
  friend class CameraPass;

  std::optional<Bounds> fixed_bounds_;
  std::vector<Ref<Material>> own_materials_;
  int index_ = -1;
  bool stale_ = false;
  bool in_view_ = false;
  int seen_in_ = 0;
};

}  // namespace pipkin
