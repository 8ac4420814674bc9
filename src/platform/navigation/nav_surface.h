#pragma once

#include <memory>

#include "platform/scene/layers.h"
#include "platform/scene/roster.h"

namespace pipkin {

class NavMesh;

// The creature that a navigation mesh is made for.
struct Walker {
  float radius = 0.5f;
  float height = 2.0f;
  float step_height = 0.4f;
  float steepest_slope = 45.0f;  // Degrees.
  SERIALISED(radius, height, step_height, steepest_slope);
};

// Where creatures can walk, worked out from the solid colliders of the whole scene whose objects are flagged
// `static`. A scene has one.
//
//   NavSurface: {walker: {radius: 0.3, height: 1}, layers: [Default, Floor]}
class NavSurface : public EngineComponent {
 public:
  // After the colliders that arrive with it, and before any script.
  static constexpr HookOrder kHookOrder{.create = EngineComponent::kHookOrder.create + 1};

  NavSurface();
  ~NavSurface() override;

  Walker walker;
  LayerMask layers = LayerMask::All();
  float cell_size = 0.25f;      // Halving it makes a build four times as long.
  bool build_on_create = true;  // Off where the ground is made later and Build is called.
  SERIALISED(walker, layers, cell_size, build_on_create);

  // The first that is in play, or null.
  static NavSurface* Current();

  // Replaces the mesh before it returns.
  void Build();
  // Null until it is built, and when there is nowhere to walk.
  const NavMesh* Built() const { return mesh_.get(); }

  void OnCreate() override;

 private:
  static inline Roster<NavSurface> all_;

  std::unique_ptr<NavMesh> mesh_;
};

}  // namespace pipkin
