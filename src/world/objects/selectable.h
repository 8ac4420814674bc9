#pragma once

#include <functional>
#include <list>

#include "platform/scene/event.h"
#include "platform/scene/roster.h"
#include "world/objects/saved_component.h"

namespace pipkin {
class Material;
class MeshRenderer;
}  // namespace pipkin

namespace pipkin::Thornmere {

class AAction;
class Character;
class Destructible;
class GroupData;
class PlayerCharacter;
class SAction;

enum class SelectableType {
  Interact = 0,          // Used from its position.
  InteractBound = 5,     // Used from the nearest point of its colliders' bounds.
  InteractSurface = 10,  // Used from wherever it was tapped, like a pond.
  CantInteract = 20,     // Can be tapped and walked to, but not used.
  CantSelect = 30,
};

// Makes its object something the player can point at, walk to and use. It is also the switch by which
// TheRender puts far objects to sleep, and searches see only those that are awake: that is what keeps a large
// world as cheap as a small one.
class Selectable : public SavedComponent {
 public:
  SelectableType type = SelectableType::Interact;
  float use_range = 2.0f;
  std::vector<Ref<SAction>> actions;
  std::vector<Ref<GroupData>> groups;  // Those it is created with; see AddGroup.
  float active_range = 40.0f;          // It sleeps when the camera is farther off.
  bool always_run_scripts = false;     // Only this component sleeps.
  Ref<SceneObject> outline;            // Shown while it is hovered.
  bool generate_outline = false;       // Also draws its meshes again in `outline_material`.
  Ref<Material> outline_material;
  bool dont_optimize = false;  // Never sleeps.
  SERIALISED(type, use_range, actions, groups, active_range, always_run_scripts, outline, generate_outline,
             outline_material, dont_optimize);

  Event<> onSelect;
  Event<PlayerCharacter&> onUse;  // After every use, whatever came of it.
  Event<> onDestroy;              // At the call to Destroy, before any delay.

  // Asleep or awake, in order of creation.
  static std::vector<Selectable*> GetAll() { return selectable_list.All(); }
  // Those that are awake, in the order they woke. Do not switch any on or off while looping over it.
  static const std::list<Selectable*>& GetAllActive() { return active_list; }
  static Selectable* GetByUID(const std::string& uid);
  // Strictly within `range`, or null. The first two measure to the position and the others to the interaction
  // point, with a handicap for surfaces so that a pond does not win over what lies on its bank.
  static Selectable* GetNearest(const Vec3& pos, float range,
                                const std::function<bool(const Selectable&)>& only = nullptr);
  static Selectable* GetNearestHover(const Vec3& pos, float range);
  static Selectable* GetNearestAutoInteract(const Vec3& pos, float range);
  static Selectable* GetNearestGroup(const GroupData* group, const Vec3& pos, float range);
  static Selectable* GetNearestGroup(const std::vector<Ref<GroupData>>& any_of, const Vec3& pos, float range);

  void Select() { onSelect.Raise(); }
  // Merges the player's selected item onto it, or does its first automatic action, or opens the menu at
  // `pos`.
  void Use(PlayerCharacter& user, const Vec3& pos);
  AAction* FindAutoAction(PlayerCharacter& user);
  void SetActive(bool visible, bool turn_off_whole_object = false);
  void Destroy(float delay = 0.0f);

  SceneObject& GetTransform() const { return Owner(); }
  Vec3 GetPosition() const { return Owner().Position(); }
  Destructible* GetDestructible() const { return destruct; }
  Character* GetCharacter() const { return character; }

  bool IsHovered() const { return is_hovered; }
  bool IsActive() const { return is_active && Enabled(); }
  bool AreScriptsActive() const { return is_active || always_run_scripts; }
  bool CanBeClicked() const { return IsActive() && type != SelectableType::CantSelect; }
  bool CanBeInteracted() const { return CanBeClicked() && type != SelectableType::CantInteract; }
  bool CanAutoInteract() const { return CanBeInteracted() && (!onUse.Empty() || !actions.empty()); }

  // No object has the null group.
  void AddGroup(GroupData* group);
  void RemoveGroup(const GroupData* group);
  bool HasGroup(const GroupData* group) const;
  bool HasGroup(const std::vector<Ref<GroupData>>& any_of) const;

  bool IsInUseRange(const Vec3& pos) const {
    return Distance(pos, GetClosestInteractPoint(pos)) <= use_range;
  }
  bool IsNearCamera(float distance) const;
  Vec3 GetClosestInteractPoint(const Vec3& pos) const;
  Vec3 GetClosestInteractPoint(const Vec3& pos, const Vec3& click_pos) const;
  // Of its position and its colliders' bounds.
  Vec3 GetClosestPoint(const Vec3& pos) const;

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  bool MergeSelectedItem(PlayerCharacter& user);
  void ShowOutline(bool shown);
  void GenerateOutline();

  static inline Roster<Selectable> selectable_list;
  // A list, because thousands fall asleep in one pass and each must leave without a search.
  static inline std::list<Selectable*> active_list;
  static inline Ref<SceneObject> fx_parent;

  Ref<Destructible> destruct;
  Ref<Character> character;
  std::vector<Ref<Collider>> colliders;
  std::vector<Ref<Component>> scripts;
  std::vector<Ref<GroupData>> active_groups;
  std::vector<Ref<MeshRenderer>> outline_meshes;
  std::list<Selectable*>::iterator place_in_active_list;
  bool is_hovered = false;
  bool is_active = true;
};

}  // namespace pipkin::Thornmere
