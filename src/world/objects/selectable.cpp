/*
 * Lets players hover over, find and use objects in the world. Objects that are awake stand in
 * active_list, which the searches walk; SetActive moves an object in and out of it, and is_active
 * must agree with that membership. While enabled, an object reads the mouse's result into
 * is_hovered each frame, and that lights its outline. Use tries the selected item first, then an
 * automatic action, then the menu, and raises onUse, which is how ladders and mixing pots hear of
 * it.
 */
#include "world/objects/selectable.h"

#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "world/core/action.h"
#include "world/core/game_data.h"
#include "world/creatures/character.h"
#include "world/objects/destructible.h"
#include "world/objects/object_tools.h"
#include "world/player/player_character.h"
#include "world/player/player_controls.h"
#include "world/player/player_controls_mouse.h"
#include "world/player/the_camera.h"
#include "world/ui/action_selector.h"
#include "world/ui/item_markers.h"
#include "world/ui/item_slot.h"
#include "world/ui/player_ui.h"

namespace pipkin::Thornmere {
namespace {

// Added to the distance of a surface.
constexpr float kAutoInteractSurfaceHandicap = 2.0f;
constexpr float kGroupSurfaceHandicap = 1.0f;

// Narrows the range to each better match, so the last one kept is the nearest. The comparison is
// strict: an object exactly at the range is not found, and of two equally near the earlier in the
// list wins.
template <class Test, class Measure>
Selectable* NearestAwake(float range, Test test, Measure measure) {
  Selectable* nearest = nullptr;
  for (Selectable* each : Selectable::GetAllActive()) {
    if (!each->InPlay() || !test(*each)) continue;
    if (const float distance = measure(*each); distance < range) {
      range = distance;
      nearest = each;
    }
  }
  return nearest;
}

auto ToPosition(const Vec3& pos) {
  return [pos](const Selectable& each) { return Distance(pos, each.GetPosition()); };
}

auto ToInteractPoint(const Vec3& pos, float surface_handicap) {
  return [=](const Selectable& each) {
    // With a handicap of 2 a surface 1 away counts as 3 and loses to an object 2.5 away. The
    // search range is held against this raised figure too.
    const float handicap = each.type == SelectableType::InteractSurface ? surface_handicap : 0.0f;
    return Distance(pos, each.GetClosestInteractPoint(pos)) + handicap;
  };
}

// As a child of the mesh that it outlines, it moves and hides with it.
MeshRenderer* AddOutlineMesh(MeshRenderer& source, Material& material) {
  const auto prepare = [&](MeshRenderer& copy) {
    copy.mesh = source.mesh;
    // Every material slot of the source gets the outline material, and a source without slots
    // still gets one.
    copy.materials.assign(std::max<size_t>(source.materials.size(), 1), &material);
    copy.casts_shadows = copy.receives_shadows = false;
  };
  SceneObject* object = SceneObject::Create("OutlineMesh", &source.Owner());
  const auto* skinned = dynamic_cast<SkinnedRenderer*>(&source);
  if (!skinned) return object->Add<MeshRenderer>(prepare);
  return object->Add<SkinnedRenderer>([&](SkinnedRenderer& copy) {
    prepare(copy);
    // The copy shares the source's bones and so bends with its animation.
    copy.bones = skinned->bones;
    copy.root_bone = skinned->root_bone;
  });
}

}  // namespace

Selectable* Selectable::GetByUID(const std::string& uid) {
  // Objects without an id all have the empty one, and the first of them would match. An object
  // that is asleep is not found under its id either.
  if (uid.empty()) return nullptr;
  const auto found = std::ranges::find(active_list, uid, &Selectable::GetUID);
  return found != active_list.end() ? *found : nullptr;
}

Selectable* Selectable::GetNearest(const Vec3& pos, float range,
                                   const std::function<bool(const Selectable&)>& only) {
  const auto wanted = [&](const Selectable& each) { return !only || only(each); };
  return NearestAwake(range, wanted, ToPosition(pos));
}

Selectable* Selectable::GetNearestHover(const Vec3& pos, float range) {
  return GetNearest(pos, range, &Selectable::IsHovered);
}

Selectable* Selectable::GetNearestAutoInteract(const Vec3& pos, float range) {
  return NearestAwake(range, std::mem_fn(&Selectable::CanAutoInteract),
                      ToInteractPoint(pos, kAutoInteractSurfaceHandicap));
}

Selectable* Selectable::GetNearestGroup(const GroupData* group, const Vec3& pos, float range) {
  const auto belongs = [&](const Selectable& each) { return each.HasGroup(group); };
  return NearestAwake(range, belongs, ToInteractPoint(pos, kGroupSurfaceHandicap));
}

Selectable* Selectable::GetNearestGroup(const std::vector<Ref<GroupData>>& any_of, const Vec3& pos,
                                        float range) {
  const auto belongs = [&](const Selectable& each) { return each.HasGroup(any_of); };
  return NearestAwake(range, belongs, ToInteractPoint(pos, kGroupSurfaceHandicap));
}

void Selectable::OnCreate() {
  destruct = Sibling<Destructible>();
  character = Sibling<Character>();
  // Colliders and scripts are gathered once, so any added later are not known here.
  colliders = RefsTo(Owner().FindAllInChildren<Collider>());
  scripts = RefsTo(Owner().Scripts());
  // AddGroup drops nulls and duplicates. Changes in play touch active_groups and leave the
  // authored list alone.
  for (GroupData* group : groups) AddGroup(group);
  selectable_list.Join(this);
  // The place is kept so that leaving the list needs no search.
  if (is_active) place_in_active_list = active_list.insert(active_list.end(), this);
}

void Selectable::OnDestroy() {
  // An object that is asleep has left the list already, and its stored place must not be erased a
  // second time.
  if (std::exchange(is_active, false)) active_list.erase(place_in_active_list);
}

// Without a mouse to hover with, a hint shows what the selected item can be used on.
void Selectable::OnStart() {
  const AssetData* assets = AssetData::Get();
  if (groups.empty() || !assets || !assets->item_merge_fx) return;
  if (!TheGame::IsMobile() && !PlayerControls::IsAnyGamePad()) return;
  if (!fx_parent) fx_parent = SceneObject::Create("FX");
  SceneObject* hint =
      assets->item_merge_fx->Copy(GetPosition(), assets->item_merge_fx->Rotation(), fx_parent);
  if (auto* merge_fx = hint->Find<ItemMergeFX>()) merge_fx->target = this;
}

void Selectable::OnFrame() {
  ShowOutline(is_hovered);
  const PlayerControlsMouse* pointer = PlayerControlsMouse::Get();
  is_hovered = pointer && pointer->IsInRaycast(this);
}

void Selectable::ShowOutline(bool shown) {
  SetShown(outline, shown);
  // Most objects are never touched, so none gets its outline until it is.
  if (shown && outline_meshes.empty()) GenerateOutline();
  SetAllEnabled(outline_meshes, shown);
}

void Selectable::GenerateOutline() {
  if (!generate_outline || !outline_material) return;
  for (MeshRenderer* source : Owner().FindAllInChildren<MeshRenderer>(Search::AlsoInactive)) {
    // Skips the meshes of the hand-made outline, which would otherwise get an outline themselves.
    if (!source->Enabled() || (outline && source->Owner().IsWithin(*outline))) continue;
    outline_meshes.push_back(AddOutlineMesh(*source, *outline_material));
  }
}

void Selectable::Use(PlayerCharacter& user, const Vec3& pos) {
  if (!Enabled()) return;
  // A merge takes the place of the action and the menu, but onUse is raised in each case.
  if (!MergeSelectedItem(user)) {
    if (AAction* action = FindAutoAction(user)) {
      action->DoAction(user, *this);
    } else if (ActionSelector* menu = ActionSelector::Get(user.player_id); menu && !actions.empty()) {
      menu->Show(&user, this, pos);
    }
  }
  onUse.Raise(user);
}

bool Selectable::MergeSelectedItem(PlayerCharacter& user) {
  // Held as a Ref and tested again after DoAction, whose effects may reach the panel.
  const Ref<PlayerUI> hud = PlayerUI::Get(user.player_id);
  ItemSlot* slot = hud ? hud->GetSelectedSlot() : nullptr;
  const ItemData* item = slot ? slot->GetItem() : nullptr;
  MAction* merge = item ? item->FindMergeAction(this) : nullptr;
  if (!merge || !merge->CanDoAction(user, *slot, *this)) return false;
  merge->DoAction(user, *slot, *this);
  if (hud) hud->CancelSelection();
  return true;
}

AAction* Selectable::FindAutoAction(PlayerCharacter& user) {
  for (SAction* action : actions) {
    auto* automatic = dynamic_cast<AAction*>(action);
    // The order of the list decides between several that could run. Entries of other kinds, or
    // null, fail the cast and are passed over.
    if (automatic && automatic->CanDoAction(user, *this)) return automatic;
  }
  return nullptr;
}

void Selectable::SetActive(bool visible, bool turn_off_whole_object) {
  // Leaving early when nothing changes keeps the object from entering the list twice or being
  // erased twice. With dont_optimize it can be woken but not put to sleep.
  if (visible == is_active || (!visible && dont_optimize)) return;
  is_active = visible;
  is_hovered = false;
  // OnFrame stops once the component is disabled, so an outline left on would stay lit.
  ShowOutline(false);
  if (visible) {
    place_in_active_list = active_list.insert(active_list.end(), this);
  } else {
    active_list.erase(place_in_active_list);
  }
  SetEnabled(visible);
  // The Selectable itself is switched off even so; just the other scripts keep running.
  if (always_run_scripts) return;
  turn_off_whole_object ? Owner().SetActive(visible) : SetAllEnabled(scripts, visible);
}

void Selectable::Destroy(float delay) {
  delay > 0.0f ? Owner().DestroyAfter(delay) : Owner().Destroy();
  // Raised at once, even with a delay: a plant drops its fruit and loses its record while its
  // object is still standing.
  onDestroy.Raise();
}

void Selectable::AddGroup(GroupData* group) {
  if (group && !HasGroup(group)) active_groups.push_back(group);
}

void Selectable::RemoveGroup(const GroupData* group) { std::erase(active_groups, group); }

bool Selectable::HasGroup(const GroupData* group) const {
  return std::find(active_groups.begin(), active_groups.end(), group) != active_groups.end();
}

bool Selectable::HasGroup(const std::vector<Ref<GroupData>>& any_of) const {
  // An empty list matches nothing, so a search with one finds no object.
  return std::ranges::any_of(any_of, [this](const GroupData* group) { return HasGroup(group); });
}

bool Selectable::IsNearCamera(float distance) const {
  const TheCamera* camera = TheCamera::Get();
  return camera && Distance(GetPosition(), camera->GetTargetPos()) < distance;
}

Vec3 Selectable::GetClosestInteractPoint(const Vec3& pos) const {
  const bool by_bounds = type == SelectableType::InteractBound || type == SelectableType::InteractSurface;
  return by_bounds ? GetClosestPoint(pos) : GetPosition();
}

Vec3 Selectable::GetClosestInteractPoint(const Vec3& pos, const Vec3& click_pos) const {
  // On a surface the player goes to the spot that was clicked, not to the nearest edge.
  return type == SelectableType::InteractSurface ? click_pos : GetClosestInteractPoint(pos);
}

Vec3 Selectable::GetClosestPoint(const Vec3& pos) const {
  // Starting from the origin gives an answer without colliders, and a collider wins only by being
  // nearer: with the origin 3 away and a box 1 away, the box's point is taken.
  Vec3 closest = GetPosition();
  for (const Collider* collider : colliders) {
    if (!collider) continue;
    // Measures to the collider's bounds, not its exact shape, so the point may lie slightly off a
    // round or slanted one.
    const Vec3 point = collider->WorldBounds().ClosestPoint(pos);
    if (Distance(point, pos) < Distance(closest, pos)) closest = point;
  }
  return closest;
}

}  // namespace pipkin::Thornmere
