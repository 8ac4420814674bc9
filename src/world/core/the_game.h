#pragma once

#include "platform/scene/event.h"
#include "platform/scene/per_run.h"
#include "platform/scene/scene_object.h"
#include "world/core/enumerations.h"

namespace pipkin::Thornmere {

// Runs an open-world scene: it sees that a saved game is live, brings back the objects that the game holds
// for this scene, keeps the clock, lets time wear things down, and leads from scene to scene.
//
// A pause stops nothing by itself. Whatever advances the world asks IsPaused first.
class TheGame : public Component {
 public:
  // First in everything, except that a generated world has to stand before saved objects return to it.
  static constexpr HookOrder kHookOrder{.create = -20, .start = -10, .frame = -10};

  static TheGame* Get() { return _instance; }
  // Also before the scene's one has been created.
  static TheGame* Find();
  static constexpr bool IsMobile() { return true; }

  static inline PerRun<Event<>> afterLoad;
  static inline PerRun<Event<>> afterNewGame;
  static inline PerRun<Event<const std::string&>> beforeChangeScene;
  Event<const std::string&> beforeSave;
  Event<bool> onPause;  // Whether the game is paused now, for either reason.
  Event<> onStartNewGame;

  float speed_multiplier = 1.0f;  // Raised while the player sleeps.

  bool IsPaused() const { return paused_by_player || paused_by_script; }
  bool IsPausedByPlayer() const { return paused_by_player; }
  bool IsPausedByScript() const { return paused_by_script; }
  void Pause() { SetPause(paused_by_player, true); }
  void Unpause() { SetPause(paused_by_player, false); }
  void PauseScripts() { SetPause(paused_by_script, true); }
  void UnpauseScripts() { SetPause(paused_by_script, false); }

  bool IsNight() const;
  bool IsWeather(WeatherEffect effect) const;

  void SetGameSpeedMultiplier(float mult) { speed_multiplier = mult; }
  // Game hours in a real hour, and in a real second. A pause leaves both as they were.
  float GetGameTimeSpeed() const { return game_speed; }
  float GetGameTimeSpeedPerSec() const { return game_speed_per_sec; }
  // The game hours that this frame stands for: what all timed state advances by.
  float HoursThisFrame() const;

  // The players arrive at the exit with that index, or for 0 where the scene puts them. Nothing is written to
  // a file. The first fades to black beforehand, and only the first request counts.
  void TransitionToScene(const std::string& scene, int entry_index);
  static void GoToScene(const std::string& scene, int entry_index);

  // False for a name that is not valid, and when the file could not be written.
  bool Save();
  bool Save(const std::string& filename);
  // Drops the game in play. When the file cannot be read, a new game starts in this scene.
  static bool Load();
  static bool Load(std::string filename);
  static bool NewGame();
  static bool NewGame(std::string filename, std::string scene);
  static void DeleteGame(const std::string& filename);

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void SetPause(bool& reason, bool paused);
  void WatchForGameOver();
  void AdvanceClock(float game_time_mult);

  static inline Ref<TheGame> _instance;

  bool paused_by_player = false;
  bool paused_by_script = false;
  bool scene_transition = false;
  float death_timer = 0.0f;
  float game_speed = 1.0f;
  float game_speed_per_sec = 0.002f;
};

}  // namespace pipkin::Thornmere
