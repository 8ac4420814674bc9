/*
 * Carries an object from ghost to finished structure. StartBuild turns its solid colliders into
 * triggers and remembers the builder; OnFrame then moves the ghost until a position is set, tests
 * the spot and tints the model by the outcome. FinishBuild makes the object solid, visible and
 * normally coloured again, and raises onBuild last. The colliders and renderers gathered in
 * OnCreate are what these steps switch. Once built, an object with auto_destroy goes on testing
 * its floor.
 */
#include "world/objects/buildable.h"

#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "world/core/material_tool.h"
#include "world/core/physics_tool.h"
#include "world/objects/destructible.h"
#include "world/objects/object_tools.h"
#include "world/objects/selectable.h"
#include "world/player/player_character.h"
#include "world/player/player_controls.h"
#include "world/player/player_controls_mouse.h"
#include "world/player/the_camera.h"

namespace pipkin::Thornmere {
namespace {

constexpr Color kAllowedTint{1.0f, 1.0f, 1.0f, 0.5f};
constexpr Color kRefusedTint{0.9f, 0.0f, 0.0f, 0.5f};
// Both tints have an alpha of 0.5, below this limit, so SetModelColor gives a ghost the
// transparent copies.
constexpr float kOpaqueAlpha = 0.99f;

constexpr float kSmallestGrid = 0.1f;
constexpr float kGridTurn = 90.0f;
constexpr float kSmallestObstacleRadius = 0.01f;

constexpr float kFloorCheckSeconds = 0.5f;
constexpr float kFloorCheckJitter = 0.02f;

// Snap(7.4, 2) rounds 3.7 to 4 and gives 8. The step must not be zero, so FindGridPosition leaves
// positions alone when the grid is under 0.1.
float Snap(float value, float step) { return Round(value / step) * step; }

}  // namespace

void Buildable::OnCreate() {
  selectable = Sibling<Selectable>();
  destruct = Sibling<Destructible>();
  for (MeshRenderer* renderer : Owner().FindAllInChildren<MeshRenderer>(Search::AlsoInactive)) {
    // Renderers that start disabled are left out, or SetBuildVisible(true) would reveal them.
    if (renderer->Enabled()) renders.push_back(renderer);
  }
  for (Collider* collider : Owner().FindAllInChildren<Collider>()) {
    // Authored triggers are left out, because SetGhost(false) makes every collider in this list
    // solid.
    if (collider->Enabled() && !collider->trigger) colliders.push_back(collider);
  }
}

void Buildable::OnFrame() {
  if (building_mode && building_character) {
    if (!position_set) FollowBuilder();
    // Tested after the move, so that the tint fits where the ghost stands in this frame.
    const bool allowed = CheckIfCanBuild();
    SetModelColor(allowed ? kAllowedTint : kRefusedTint, !allowed);
  }
  if (auto_destroy && update_timer.Beats(kFloorCheckSeconds, kFloorCheckJitter)) SlowUpdate();
}

void Buildable::SlowUpdate() {
  if (!destruct || destruct->IsDead() || building_mode) return;
  if (!CheckValidFloorBuilt() || !CheckIfFlatGround()) destruct->Kill();
}

void Buildable::StartBuild(PlayerCharacter& character) {
  building_character = &character;
  SetGhost(true);
  // Hidden until FollowBuilder sees a held finger or a gamepad, or until a position is set.
  if (TheGame::IsMobile()) SetBuildVisible(false);
}

void Buildable::FinishBuild() {
  Owner().SetActive(true);
  building_character = nullptr;
  SetGhost(false);
  SetBuildVisible(true);
  SetModelColor(kWhite, false);
  ShowEffect(build_fx, Owner().Position());
  // Raised when pose and state are final: Construction saves the position and rotation from this
  // event.
  onBuild.Raise();
}

void Buildable::SetGhost(bool ghost) {
  building_mode = ghost;
  position_set = !ghost;
  if (selectable) selectable->SetEnabled(!ghost);
  if (destruct) destruct->SetEnabled(!ghost);
  for (Collider* collider : colliders) {
    if (collider) collider->SetTrigger(ghost);
  }
}

void Buildable::SetBuildPositionTemporary(const Vec3& pos) {
  if (!building_mode) return;
  Owner().SetPosition(pos);
  FindAutoPosition();
}

void Buildable::SetBuildPosition(const Vec3& pos) {
  if (!building_mode) return;
  // Keeps FollowBuilder from overwriting the position in the next frame, and spares a gamepad
  // builder the line of sight test in CheckIfAccessible.
  position_set = true;
  SetBuildPositionTemporary(pos);
  SetBuildVisible(true);
}

void Buildable::RotateManually(float angle_y) {
  if (building_mode) manual_rotate += angle_y;
}

void Buildable::FollowBuilder() {
  const Quat turn = TurnAbout(kUp, manual_rotate);
  const PlayerControlsMouse* pointer = PlayerControlsMouse::Get();
  const TheCamera* camera = TheCamera::Get();
  const bool by_gamepad = BuilderUsesGamepad();
  if (by_gamepad) {
    const SceneObject& builder = building_character->Owner();
    Owner().SetPose(builder.Position() + builder.Forward() * build_distance,
                    turn * Facing(building_character->GetFacing()));
  } else if (pointer && camera) {
    Owner().SetPose(pointer->GetPointingPos(), turn * camera->GetFacingRotation());
  }
  FindAutoPosition();
  // A finger points at nothing once it is lifted.
  if (TheGame::IsMobile()) SetBuildVisible(by_gamepad || (pointer && pointer->IsMouseHold()));
}

bool Buildable::BuilderUsesGamepad() const { return building_character->Controls().IsGamePad(); }

void Buildable::FindAutoPosition() {
  // The grid comes first because the floor has to be sought under the snapped spot; the other way
  // round, the height would belong to a different place.
  if (IsGrid()) Owner().SetPose(FindGridPosition(Owner().Position()), FindGridRotation(Owner().Rotation()));
  Owner().SetPosition(FindBuildPosition(Owner().Position(), floor_layer));
}

Vec3 Buildable::FindGridPosition(const Vec3& pos) const {
  return grid_size < kSmallestGrid ? pos : Vec3(Snap(pos.x, grid_size), pos.y, Snap(pos.z, grid_size));
}

Quat Buildable::FindGridRotation(const Quat& rot) const {
  const Vec3 angles = ToEuler(rot);
  return FromEuler(WithY(angles, Snap(angles.y, kGridTurn)));
}

Vec3 Buildable::FindBuildPosition(const Vec3& pos, LayerMask mask) const {
  float rise = 0.0f;
  for (const Vec3& probe : ProbesAround(pos + kUp * build_distance)) {
    const auto hit =
        PhysicsTool::RaycastCollisionLayer(probe, kDown * (build_distance + build_ground_dist), mask);
    if (hit) rise = std::max(rise, build_distance - hit->distance);
  }
  return pos + kUp * rise;
}

std::array<Vec3, Buildable::kProbes> Buildable::ProbesAround(const Vec3& centre) const {
  const float reach = build_obstacle_radius;
  return {centre, centre + kRight * reach, centre + kLeft * reach, centre + kForward * reach,
          centre + kBack * reach};
}

// Rays start build_ground_dist above the object and run twice that far, so with 0.4 they meet
// floor from 0.4 above to 0.4 below. A ray whose first hit is on another layer does not count.
int Buildable::CountFloorProbes(LayerMask seen, LayerMask wanted) const {
  const auto finds_floor = [&](const Vec3& probe) {
    const auto hit = PhysicsTool::RaycastCollisionLayer(probe, kDown * (2.0f * build_ground_dist), seen);
    return hit && wanted.Has(hit->HitObject().Layer());
  };
  return static_cast<int>(
      std::ranges::count_if(ProbesAround(Owner().Position() + kUp * build_ground_dist), finds_floor));
}

bool Buildable::CheckIfCanBuild() const {
  return !CheckIfOverlap() && CheckIfFlatGround() && CheckIfAccessible() && CheckValidFloor();
}

bool Buildable::CheckIfFlatGround() const {
  return !build_flat_floor || CountFloorProbes(LayerMask::All(), LayerMask::All()) == kProbes;
}

// Since all layers are seen, a rock lying on the floor hides it from a probe. One clear probe is
// enough, or all five when the floor must be flat.
bool Buildable::CheckValidFloor() const {
  return CountFloorProbes(LayerMask::All(), floor_layer) >= (build_flat_floor ? kProbes : 1);
}

// Seeing only floor layers lets the rays pass through whatever else is there, including a built
// object's own solid colliders on other layers.
bool Buildable::CheckValidFloorBuilt() const { return CountFloorProbes(floor_layer, floor_layer) > 0; }

bool Buildable::CheckIfOverlap() const {
  const Vec3 pos = Owner().Position();
  // A layer that is both floor and obstacle counts as floor, otherwise the ground itself would
  // block the ghost.
  const LayerMask obstacles = obstacle_layer & ~floor_layer;
  const auto blocked_by_any = [this](const std::vector<Collider*>& found) {
    // Players never block, nor do the ghost's own colliders, which lie inside the tested space.
    return std::ranges::any_of(
        found, [this](const Collider* other) { return !other->Sibling<PlayerCharacter>() && !Owns(*other); });
  };
  for (const Collider* collider : colliders) {
    if (!collider) continue;
    const Bounds box = Bounds::Around(pos, collider->WorldBounds().Size());
    if (blocked_by_any(Physics::InBox(box, {obstacles, Triggers::Ignore}))) return true;
  }
  // Unlike the boxes above, the sphere also takes in triggers. A radius of 0.01 or less turns this
  // test off.
  return build_obstacle_radius > kSmallestObstacleRadius &&
         blocked_by_any(Physics::InSphere(pos, build_obstacle_radius, {obstacles, Triggers::Include}));
}

bool Buildable::CheckIfAccessible() const {
  if (!building_character) return false;
  if (position_set || !BuilderUsesGamepad()) return true;
  const Vec3 eye = building_character->GetColliderCenter();
  const auto hit = PhysicsTool::RaycastCollision(eye, Owner().Position() + kUp * build_ground_dist - eye);
  // The ray ends just above the ghost's base, so it may strike the ghost itself, and that counts
  // as reaching it.
  return !hit || Owns(*hit->collider);
}

bool Buildable::Owns(const Collider& collider) const {
  return collider.Owner().FindInParents<Buildable>() == this;
}

void Buildable::SetModelColor(const Color& color, bool replace) {
  // OnFrame calls this every frame, so materials are touched only when the colour changes. As
  // prev_color starts white, finishing an object that was never tinted makes no copies.
  if (AlmostEqual(color.Vector(), prev_color.Vector())) return;
  prev_color = color;
  if (slots.empty()) CopyMaterials();
  for (const Slot& slot : slots) {
    if (!slot.renderer) continue;
    Material* copy = color.a < kOpaqueAlpha ? slot.transparent : slot.opaque;
    // The factor is the shared material's colour, not the copy's, so repeated tints do not build
    // up.
    copy->SetColor("_Color", replace ? color : color * slot.shared->GetColor("_Color"));
    slot.renderer->SetMaterial(color == kWhite && !replace ? slot.shared.Get() : copy, slot.index);
  }
}

void Buildable::CopyMaterials() {
  for (MeshRenderer* renderer : renders) {
    for (int index = 0; renderer && index < std::ssize(renderer->materials); ++index) {
      Material* shared = renderer->SharedMaterial(index);
      if (!MaterialTool::HasColor(shared)) continue;
      slots.push_back(
          {renderer, index, shared, Assets::Keep(shared->Copy(), this), Assets::Keep(shared->Copy(), this)});
      MaterialTool::ChangeRenderMode(slots.back().transparent, BlendMode::Fade);
    }
  }
}

void Buildable::SetBuildVisible(bool visible) {
  // The flag is compared first, so that calls made every frame on mobile switch the renderers only
  // on a change.
  if (std::exchange(visible_set, visible) != visible) SetAllEnabled(renders, visible);
}

}  // namespace pipkin::Thornmere
