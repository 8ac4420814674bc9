#pragma once

#include <map>

#include "support/play_through.h"
#include "world/core/player_data.h"
#include "world/core/the_game.h"
#include "world/player/player_character.h"

namespace pipkin::Thornmere {

// A small open world that knows only the definitions written in the test:
//
//   TestWorld world;
//   world.Define("Items", "wood: {class: ItemData, id: wood, item_prefab: test/log}");
//   world.AddTemplates("log: {Selectable: {}, UniqueID: {}, Item: {}}");
//   world.Enter("- {name: Log, template: test/log, position: [2, 0, 0]}");
//   world.Get<Item>("Log").TakeItem();
//
// Every scene has "Managers" (TheGame, TheData, the controls and the sound channels), a level "Floor" of 200
// by 200, a "Camera" and, at the origin, a "Player". There is no interface.
class TestWorld : public PlayThrough {
 public:
  static constexpr const char* kScene = "Glade";

  TestWorld();

  // These last through Restart. Each takes the text of a set; its members become world/<folder>/<key>, and
  // test/<key>.
  void Define(const std::string& folder, const std::string& definitions);
  void AddTemplates(const std::string& templates);
  // `objects` is a list of further roots. `changes` is laid over the standard ones, by their names:
  // "Player: {position: [4, 0, 0], PlayerCharacterSwim: {}}".
  void AddScene(const std::string& name, const std::string& objects, const std::string& changes = "");

  // Makes kScene of them, loads it and runs its first frame. The live game stays.
  void Enter(const std::string& objects = "", const std::string& changes = "");
  // Loads a scene that was added, and runs its first frame.
  void Visit(const std::string& scene = kScene);
  // Starts the application again on the same data folder, with no scene loaded.
  void Restart();
  // Saves, restarts and comes back to the same scene.
  void SaveAndReturn();
  // Lets that much game time go by in ten frames.
  void PassHours(float hours);

  PlayerCharacter& Player() const { return *PlayerCharacter::GetFirst(); }
  PlayerData& Saved() const { return *PlayerData::Get(); }
  // Throws when the object, or the component, is missing.
  template <class T>
  T& Get(std::string_view name) const {
    T* found = Named(name).Find<T>();
    if (!found) throw std::runtime_error(std::string(name) + " lacks the component");
    return *found;
  }

 private:
  void Supply(const std::string& path, const std::string& text);

  std::map<std::string, std::string> files_;
};

}  // namespace pipkin::Thornmere
