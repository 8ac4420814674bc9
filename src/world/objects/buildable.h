#pragma once

#include <array>

#include "platform/math/color.h"
#include "platform/scene/event.h"
#include "platform/scene/layers.h"
#include "world/core/world_layers.h"
#include "world/objects/saved_component.h"
#include "world/objects/slow_pulse.h"

namespace pipkin {
class Material;
class MeshRenderer;
class SoundClip;
}  // namespace pipkin

namespace pipkin::Thornmere {

class Destructible;
class PlayerCharacter;
class Selectable;

enum class BuildableType { Default = 0, Grid = 10 };

// Lets the player place its object. Between StartBuild and FinishBuild the object is a ghost that follows the
// pointer: see-through where it may stand and red where it may not.
class Buildable : public SavedComponent {
 public:
  BuildableType type = BuildableType::Default;
  float build_distance = 2.0f;  // How near the builder comes, and how high a floor it is lifted onto.
  float grid_size = 1.0f;
  LayerMask floor_layer = LayerMask::Only(kFloorLayer);
  LayerMask obstacle_layer = LayerMask::Only(0);
  float build_obstacle_radius = 0.4f;  // The room it needs; the floor is also felt for this far out.
  float build_ground_dist = 0.4f;      // How far above or below it the floor may be.
  bool build_flat_floor = false;       // Needs floor all round, not just somewhere under it.
  bool auto_destroy = false;           // Is killed when it loses its floor.
  Ref<SoundClip> build_audio;
  Ref<SceneObject> build_fx;
  SERIALISED(type, build_distance, grid_size, floor_layer, obstacle_layer, build_obstacle_radius,
             build_ground_dist, build_flat_floor, auto_destroy, build_audio, build_fx);

  Event<> onBuild;

  void StartBuild(PlayerCharacter& character);
  // These three act only on a ghost. After the second it no longer follows the pointer.
  void SetBuildPositionTemporary(const Vec3& pos);
  void SetBuildPosition(const Vec3& pos);
  void RotateManually(float angle_y);
  void FinishBuild();

  // Snaps to the grid and onto the floor.
  void FindAutoPosition();
  Vec3 FindGridPosition(const Vec3& pos) const;
  Quat FindGridRotation(const Quat& rot) const;
  // Raised onto the highest floor within `build_distance` above; never lowered.
  Vec3 FindBuildPosition(const Vec3& pos, LayerMask mask) const;

  bool CheckIfCanBuild() const;
  // True when something is in the way.
  bool CheckIfOverlap() const;
  bool CheckIfFlatGround() const;
  // A gamepad cannot build through a wall.
  bool CheckIfAccessible() const;
  // The floor must be the first thing under a ghost; a built object only needs it to be there.
  bool CheckValidFloor() const;
  bool CheckValidFloorBuilt() const;

  // Multiplies the materials' own colours, or replaces them.
  void SetModelColor(const Color& color, bool replace);
  void SetBuildVisible(bool visible);

  bool IsBuilding() const { return building_mode; }
  bool IsPositionSet() const { return position_set; }
  bool IsGrid() const { return type == BuildableType::Grid; }
  Destructible* GetDestructible() const { return destruct; }
  Selectable* GetSelectable() const { return selectable; }

  void OnCreate() override;
  void OnFrame() override;

 private:
  // One coloured material of one renderer. The copies are made on first use, and the shared material returns
  // with plain white, so that finished objects are drawn together with their like.
  struct Slot {
    Ref<MeshRenderer> renderer;
    int index = 0;
    Ref<Material> shared;
    Ref<Material> opaque;
    Ref<Material> transparent;
  };

  static constexpr int kProbes = 5;

  void SetGhost(bool ghost);
  void CopyMaterials();
  void FollowBuilder();
  bool BuilderUsesGamepad() const;
  void SlowUpdate();
  std::array<Vec3, kProbes> ProbesAround(const Vec3& centre) const;
  // How many of the probes first meet, among the layers `seen`, one of the layers `wanted`.
  int CountFloorProbes(LayerMask seen, LayerMask wanted) const;
  bool Owns(const Collider& collider) const;

  Ref<Selectable> selectable;
  Ref<Destructible> destruct;
  Ref<PlayerCharacter> building_character;
  std::vector<Ref<Collider>> colliders;  // The solid ones.
  std::vector<Ref<MeshRenderer>> renders;
  std::vector<Slot> slots;
  bool building_mode = false;
  bool position_set = false;
  bool visible_set = true;
  Color prev_color = kWhite;
  float manual_rotate = 0.0f;
  SlowPulse update_timer;
};

}  // namespace pipkin::Thornmere
