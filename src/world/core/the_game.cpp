/*
 * Drives the game while a scene is active and hands it over to the next scene. Creation asks
 * PlayerData for the last game, the start restores the scene from it, and each frame that is not
 * paused checks for death, moves the clock, keeps the music going and lets things decay. The clock
 * comes before the decay because it sets the speed that the decay uses. Saves and scene changes
 * leave the scene and an entry index in PlayerData, from which RestoreScene later places the
 * players.
 */
#include "world/core/the_game.h"

#include "platform/audio/sound_clip.h"
#include "platform/base/log.h"
#include "platform/math/random.h"
#include "platform/scene/clock.h"
#include "world/core/game_data.h"
#include "world/core/player_data.h"
#include "world/core/save_system.h"
#include "world/core/saved_world.h"
#include "world/core/scene_nav.h"
#include "world/objects/weather_system.h"
#include "world/player/player_character.h"
#include "world/player/the_audio.h"
#include "world/ui/the_ui.h"
#include "world/ui/ui_panel.h"

namespace pipkin::Thornmere {
namespace {

constexpr float kDawn = 6.0f;
constexpr float kDusk = 18.0f;
constexpr float kSecondsInHour = 3600.0f;
constexpr float kGameOverSeconds = 2.0f;
constexpr float kTransitionSeconds = 1.0f;
constexpr float kPlayTimeOnceStarted = 0.01f;
// Negative, which RestoreScene takes as the position in the player's record instead of an exit
// zone.
constexpr int kWhereSaved = -1;

// Runs each frame, but a clip is started only when none is playing. It is not looped, so that its
// end lets another be picked at random.
void KeepMusicPlaying(const GameData& settings) {
  const std::string channel = "music";
  TheAudio* audio = TheAudio::Get();
  if (!audio || settings.music_playlist.empty() || audio->IsMusicPlaying(channel)) return;
  audio->PlayMusic(channel, Random().Pick(settings.music_playlist), TheAudio::kMusicVolume, /*loop=*/false);
}

// For another game than the one this scene shows. The scene is held for the rest of its last frame, or its
// clock and its player would write into the newcomer.
void LeaveFor(const std::string& scene) {
  // The pause is meant to end with the scene. If no such scene exists, nothing would replace this
  // one, so it is not paused.
  if (TheGame::Get() && SceneNav::DoSceneExist(scene)) TheGame::Get()->PauseScripts();
  SceneNav::GoTo(scene);
}

}  // namespace

TheGame* TheGame::Find() {
  // Searches only while no instance is known, so the game can be found before its OnCreate has
  // run.
  if (!_instance) _instance = Scenes::Find<TheGame>();
  return _instance;
}

void TheGame::OnCreate() {
  _instance = this;
  PlayerData::LoadLast();
}

void TheGame::OnStart() {
  PlayerData& game = *PlayerData::Get();
  RestoreScene(game);
  // The curtain is shown at once and then hidden, which uncovers the scene. One that is already
  // visible is left alone.
  if (BlackPanel* curtain = BlackPanel::Get(); curtain && !curtain->IsVisible()) {
    curtain->Show(/*instant=*/true);
    curtain->Hide();
  }
  if (game.IsNewGame()) {
    // Set before the event, so that its listeners already see a game that has started.
    game.play_time = kPlayTimeOnceStarted;
    onStartNewGame.Raise();
  }
}

void TheGame::OnFrame() {
  const GameData* settings = GameData::Get();
  if (IsPaused() || !settings) return;
  WatchForGameOver();
  AdvanceClock(settings->game_time_mult);
  KeepMusicPlaying(*settings);
  Decay(*PlayerData::Get(), game_speed_per_sec);
}

void TheGame::WatchForGameOver() {
  const PlayerCharacter* player = PlayerCharacter::GetFirst();
  if (!player || !player->IsDead()) return;
  // Grows only in frames that run, so a pause does not count towards the two seconds.
  death_timer += Clock::FrameTime();
  if (death_timer <= kGameOverSeconds) return;
  // Switched off here so that the game over screen is not asked for again in each later frame.
  SetEnabled(false);
  if (TheUI* ui = TheUI::Get()) ui->ShowGameOver();
}

void TheGame::AdvanceClock(float game_time_mult) {
  game_speed = speed_multiplier * game_time_mult;
  // With a speed of 24 this is 24 / 3600 game hours a second, so one game hour takes 150 seconds.
  game_speed_per_sec = game_speed / kSecondsInHour;
  PlayerData& game = *PlayerData::Get();
  game.play_time += Clock::FrameTime();
  game.day_time += HoursThisFrame();
  if (game.day_time >= PlayerData::kHoursInDay) {
    // The excess is dropped, not carried over, so each day that begins here starts at exactly 0.
    game.day_time = 0.0f;
    ++game.day;
  }
}

float TheGame::HoursThisFrame() const { return game_speed_per_sec * Clock::FrameTime(); }

void TheGame::SetPause(bool& reason, bool paused) {
  reason = paused;
  // Reports the state as a whole, not `paused`, since another reason may still hold the game.
  onPause.Raise(IsPaused());
}

bool TheGame::IsNight() const {
  const float hour = PlayerData::Get()->day_time;
  // The night runs across midnight, hence the "or": 23 and 5.9 are night, 6 and 17.9 are day.
  return hour >= kDusk || hour < kDawn;
}

bool TheGame::IsWeather(WeatherEffect effect) const {
  const WeatherSystem* weather = WeatherSystem::Get();
  return weather && weather->HasWeatherEffect(effect);
}

void TheGame::TransitionToScene(const std::string& scene, int entry_index) {
  if (scene_transition) return;
  if (!SceneNav::DoSceneExist(scene)) return Log::Info("Scene don't exist: {}", scene);
  // Set only once the scene is known to exist, so a wrong name does not block later transitions.
  scene_transition = true;
  if (BlackPanel* curtain = BlackPanel::Get()) curtain->Show();
  // The lambda holds its own copy of the name, as the caller's text may be gone when the delay
  // ends.
  After(kTransitionSeconds, [=] { GoToScene(scene, entry_index); });
}

void TheGame::GoToScene(const std::string& scene, int entry_index) {
  if (scene.empty()) return;
  // Recorded before the load, because the next scene compares its own name with this one to decide
  // whether the entry index applies.
  if (PlayerData* game = PlayerData::Get()) {
    game->current_scene = scene;
    game->current_entry_index = entry_index;
  }
  beforeChangeScene->Raise(scene);
  SceneNav::GoTo(scene);
}

bool TheGame::Save() { return Save(PlayerData::Get()->filename); }

bool TheGame::Save(const std::string& filename) {
  if (!SaveSystem::IsValidFilename(filename)) return false;
  for (PlayerCharacter* player : PlayerCharacter::GetAll())
    player->Data()->position = player->Owner().Position();
  PlayerData* game = PlayerData::Get();
  game->current_scene = SceneNav::GetCurrentScene();
  game->current_entry_index = kWhereSaved;
  // Raised after the positions and the scene are recorded but before anything is written, so what
  // listeners change in the game is saved too.
  beforeSave.Raise(filename);
  return PlayerData::Save(filename, game);
}

bool TheGame::Load() { return Load(PlayerData::GetLastSave()); }

// The name is a copy, so that a caller may pass the one held by the very game that is unloaded
// here.
bool TheGame::Load(std::string filename) {
  if (!SaveSystem::IsValidFilename(filename)) return false;
  PlayerData::Unload();
  PlayerData::AutoLoad(filename);
  afterLoad->Raise();
  // The screen is black by now, so some scene has to come.
  const std::string& scene = PlayerData::Get()->current_scene;
  // When the active scene stands in for a missing one, its name differs from `current_scene`, so
  // RestoreScene leaves the players where that scene has them.
  LeaveFor(SceneNav::DoSceneExist(scene) ? scene : SceneNav::GetCurrentScene());
  return true;
}

bool TheGame::NewGame() { return NewGame(PlayerData::GetLastSave(), SceneNav::GetCurrentScene()); }

bool TheGame::NewGame(std::string filename, std::string scene) {
  if (!SaveSystem::IsValidFilename(filename)) return false;
  PlayerData::NewGame(filename);
  afterNewGame->Raise();
  LeaveFor(scene);
  return true;
}

void TheGame::DeleteGame(const std::string& filename) { PlayerData::Delete(filename); }

}  // namespace pipkin::Thornmere
