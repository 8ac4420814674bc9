#pragma once

#include "platform/scene/roster.h"
#include "world/core/object_data.h"
#include "world/objects/saved_component.h"

namespace pipkin::Thornmere {

class Buildable;
class Destructible;
class Selectable;

// A world object that is made from a definition and remembered by the saved game.
class SObject : public SavedComponent {
 public:
  // Those of the definition that are strictly within `range`.
  static int CountSceneObjects(IdData* data, const Vec3& pos = kZero, float range = kInfinity);
  // Makes whatever `data` defines, with its record. Null when that is nothing, or loot that lost its draw.
  static SceneObject* Create(SData* data, const Vec3& pos);

  virtual IdData* GetData() const { return nullptr; }
};

// An item, a plant, a construction or a character. One that a scene's author placed is remembered only once
// it is gone, by a mark on its id; one that was made in play has a record for as long as it exists.
class Craftable : public SObject {
 public:
  static std::vector<Craftable*> GetAll() { return craftable_list.All(); }
  static Craftable* GetNearest(const Vec3& pos, float range) { return craftable_list.Nearest(pos, range); }
  static int CountSceneObjects(CraftData* data, const Vec3& pos = kZero, float range = kInfinity);
  static int CountObjectInRadius(CraftData* data, const Vec3& pos, float radius) {
    return CountSceneObjects(data, pos, radius);
  }
  static std::vector<SceneObject*> GetAllObjectsOf(CraftData* data);
  // One unit of an item, a fully grown plant, and so on. Null without a definition or a template.
  static SceneObject* Create(CraftData* data, const Vec3& pos);

  bool was_spawned = false;  // Made in play.

  CraftData* GetData() const override { return nullptr; }
  // Each is null on an object without one.
  Selectable* GetSelectable() const { return selectable; }
  Destructible* GetDestructible() const { return destruct; }
  Buildable* GetBuildable() const { return buildable; }

  // Of its definition or of its Selectable.
  bool HasGroup(const GroupData* group) const;
  bool IsDead() const;
  bool IsBuilding() const;
  bool IsBuilt() const { return !IsDead() && !IsBuilding(); }

  // With loot, when it has hit points.
  void Kill();
  // The same, but an item is removed as items are.
  void Destroy();

  void OnCreate() override;

 protected:
  // Destroys an authored object that is marked as gone, and says so.
  bool VanishIfRemoved();
  void MarkRemovedIfAuthored();
  // Every player is credited, whoever caused it.
  void CountKill() const;
  // For one that is made without being placed by the player.
  void FinishBuild();

  Ref<Selectable> selectable;
  Ref<Destructible> destruct;
  Ref<Buildable> buildable;

 private:
  static inline Roster<Craftable> craftable_list;
};

// What each kind of craftable has: a definition, a roster of its own and the searches through it. Searches
// take only what is strictly within range, and give null or an empty list for nothing. A kind narrows them
// with IsFindable and IsCounted of its own.
template <class T, class Data>
class CraftableOf : public Craftable {
 public:
  Ref<Data> data;
  SERIALISED(data);

  // In order of creation.
  static std::vector<T*> GetAll() { return roster.All(); }
  static std::vector<T*> GetAllOf(const Data* data) {
    return roster.Where([&](T& each) { return each.data == data; });
  }
  static T* GetByUID(const std::string& uid) { return FindByUID(roster, uid); }
  static T* GetNearest(const Vec3& pos, float range) {
    return roster.Nearest(pos, range, [](T& each) { return each.IsFindable(); });
  }
  static int CountInRange(const Vec3& pos, float range) {
    return roster.CountWithin(pos, range, [](T& each) { return each.IsCounted(); });
  }
  static int CountInRange(const Data* data, const Vec3& pos, float range) {
    return roster.CountWithin(pos, range, [&](T& each) { return each.data == data && each.IsCounted(); });
  }

  bool IsFindable() const { return true; }
  bool IsCounted() const { return true; }

  CraftData* GetData() const override { return data; }

  void OnCreate() override {
    Craftable::OnCreate();
    roster.Join(static_cast<T*>(this));
  }

 protected:
  // A copy of `original` as an object made in play, under `uid` if it has a record already. Null, with
  // nothing made, when there is no template or it is not of this kind.
  static T* Instantiate(Data& data, const SceneObject* original, const Vec3& pos, const Quat& rot,
                        const std::string& uid = {}, SceneObject* parent = nullptr) {
    if (!original || !original->Find<T>()) return nullptr;
    T* made = original->Copy(pos, rot, parent)->Find<T>();
    made->data = &data;
    made->was_spawned = true;
    if (!uid.empty()) made->SetUID(uid);
    return made;
  }
  // Turned as its template is.
  static T* Instantiate(Data& data, const SceneObject* original, const Vec3& pos) {
    return original ? Instantiate(data, original, pos, original->Rotation()) : nullptr;
  }

  static inline Roster<T> roster;
};

}  // namespace pipkin::Thornmere
