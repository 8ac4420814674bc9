#pragma once

#include "support/play_through.h"
#include "world/core/player_data.h"
#include "world/player/player_character.h"

namespace pipkin::Thornmere {

class ItemSlot;

// A play-through of the shipped open world, with what its players do all the time:
//
//   WorldPlay play;
//   play.Resume({4, 0, -2}, {{"axe", 1}});
//   play.UseItem("axe", "Equip");
//   play.TapThing(play.Named("Tree"));
//   play.WaitUntil("the tree falls", [&] { return !play.Exists("Tree"); });
//
// Items and recipes go by their ids. A test that starts a scene must link `game`.
class WorldPlay : public PlayThrough {
 public:
  static constexpr const char* kCamp = "WorldCamp";
  using Belongings = std::vector<std::pair<std::string, int>>;

  // A new game in the camp, once it has faded in.
  void NewGame() {
    Start(kCamp);
    Wait(kFadeSeconds);
  }
  // Skips the walking and gathering: a game that was saved at that spot of the camp, with only those items.
  void Resume(const Vec3& where, const Belongings& belongings = {}) {
    Start(kCamp);
    SeedGame(where, belongings);
    NewGame();
  }
  // By the pause menu. Then the application is started again, in the same scene.
  void SaveAndRestart() {
    const std::string scene = Scenes::ActiveName();
    SaveGame();
    Relaunch();
    Start(scene);
    Wait(kFadeSeconds);
  }
  void SaveGame();
  // WaitUntil, and how long that took.
  float SecondsUntil(std::string_view what, const std::function<bool()>& done, float limit = 40.0f);

  // Steers round whatever is in the way, with the keys, and lets the camera catch up.
  void WalkTo(const Vec3& place, float within = 0.4f);
  // On the middle of its collider, after walking up to it if it is far off.
  void TapThing(const SceneObject& thing);
  // Taps it and waits until it is carried.
  void PickUp(const SceneObject& item);
  // Waits for a menu to offer the action.
  void Choose(std::string_view action);

  // The first cell on the screen that shows it: carried, worn, stored or offered as a recipe.
  ItemSlot& Cell(const std::string& id);
  void TapItem(const std::string& id);
  // From the menu that a long press opens.
  void UseItem(const std::string& id, std::string_view action);
  // Finds the recipe and presses "Craft". What has to be placed is a ghost afterwards.
  void Craft(const std::string& id);
  // Drags the ghost there, lets go, and returns it once it stands.
  SceneObject& BuildAt(const Vec3& place);

  template <class T>
  T& Get(std::string_view name) const {
    return *Named(name).Find<T>();
  }
  PlayerCharacter& Player() const { return *PlayerCharacter::GetFirst(); }
  Vec3 Where() const { return Player().GetPosition(); }
  PlayerData& Saved() const { return *PlayerData::Get(); }
  int Carried(const std::string& id) const;
  // Units that lie about in the scene.
  int OnGround(const std::string& id) const;
  float Attribute(AttributeType type) const { return Player().Data()->GetAttributeValue(type); }
  bool Exists(std::string_view name) const { return Scenes::FindNamed(name, Search::AlsoInactive); }

 private:
  static constexpr float kFadeSeconds = 1.0f;

  void SeedGame(const Vec3& where, const Belongings& belongings);
  void SteerToward(const Vec3& direction);

  std::map<Key, bool> keys_down_;
};

}  // namespace pipkin::Thornmere
