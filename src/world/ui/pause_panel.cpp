/*
 * Runs the pause and game over menus: loading, starting anew, leaving, saving and muting. The ways
 * out share one helper, which shows the black panel and passes the actual step to TheUI to run a
 * second later. Saving and muting act at once and report through the note, a sound and the speaker
 * picture.
 */
#include "world/ui/pause_panel.h"

#include "platform/audio/sound_clip.h"
#include "world/core/player_data.h"
#include "world/core/scene_nav.h"
#include "world/core/the_game.h"
#include "world/player/the_audio.h"
#include "world/ui/mixing_panel.h"
#include "world/ui/parts.h"
#include "world/ui/the_ui.h"

namespace pipkin::Thornmere {
namespace {

constexpr float kBlackSeconds = 1.0f;
constexpr float kAudibleVolume = 0.1f;

// The wait belongs to TheUI: a menu can be closed meanwhile, which would end it and leave the screen black.
void AfterFadeToBlack(std::function<void()> leave) {
  if (BlackPanel* black = BlackPanel::Get()) black->Show();
  if (TheUI* ui = TheUI::Get()) ui->After(kBlackSeconds, std::move(leave));
}

// A volume of 0.05 counts as off, and so does having no player data.
bool SoundIsOn() { return PlayerData::Get() && PlayerData::Get()->master_volume > kAudibleVolume; }

}  // namespace

void GameMenuPanel::OnClickLoad() {
  if (!PlayerData::HasLastSave()) return OnClickNew();
  AfterFadeToBlack([] { TheGame::Load(); });
}

void GameMenuPanel::OnClickNew() {
  AfterFadeToBlack([] { TheGame::NewGame(); });
}

// The game stays in memory, and goes on when the player comes back.
void GameMenuPanel::OnClickExit() {
  AfterFadeToBlack([] {
    // Done before the scene changes, while the panel and the cook can still be reached.
    if (MixingPanel* mixing = MixingPanel::Get()) mixing->HandOverResult();
    SceneNav::GoTo("LoadingSceneBack");
  });
}

void PausePanel::OnCreate() {
  GameMenuPanel::OnCreate();
  // Written at each showing, which replaces a "Saved!" left from the last time.
  onShow.Join(this, [this] { Parts::Write(save_note, "Remember to save before you leave."); });
  _instance = this;
}

void PausePanel::OnFrame() {
  GameMenuPanel::OnFrame();
  // Read from the volume each frame, so the toggle need not touch the picture.
  Parts::Picture(speaker_btn, SoundIsOn() ? speaker_on : speaker_off);
}

void PausePanel::OnClickSave() {
  // Without a running game this counts as a failed save.
  const bool saved = TheGame::Get() && TheGame::Get()->Save();
  TheAudio::SFX("save", saved ? saved_sound : not_saved_sound);
  Parts::Write(save_note, saved ? "Saved!" : "The game could not be saved.");
}

void PausePanel::OnClickMusicToggle() {
  // The former level is not kept: 0.4 goes to 0, and the next click gives 1.
  if (PlayerData* game = PlayerData::Get()) game->master_volume = SoundIsOn() ? 0.0f : 1.0f;
  if (TheAudio* audio = TheAudio::Get()) audio->RefreshVolume();
}

void GameOverPanel::OnCreate() {
  GameMenuPanel::OnCreate();
  _instance = this;
}

}  // namespace pipkin::Thornmere
