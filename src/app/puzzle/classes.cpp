/*
 * Ties the puzzle's components, and the methods that can be called by name, to their text names.
 * Each class is registered before its own operations. The names are plain strings that the
 * compiler does not check against the methods, so renaming a method leaves its string as it was.
 */
#include "app/classes.h"

#include "app/puzzle/puzzle_audio.h"
#include "app/puzzle/puzzle_panels.h"
#include "app/puzzle/qz_piece_controller.h"
#include "app/puzzle/qz_puzzle_controller.h"
#include "platform/audio/sound_clip.h"
#include "platform/audio/sound_source.h"
#include "platform/render/texture.h"
#include "platform/scene/registration.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"

namespace pipkin {

void RegisterPuzzleClasses() {
  Register<Norp::AudioManager>("Norp.AudioManager");
  RegisterOperation("PlaySFXSound", &Norp::AudioManager::PlaySFXSound);
  Register<ParticleSystemSound>("ParticleSystemSound");
  Register<QzPieceController>("QzPieceController");

  Register<QzPuzzleController>("QzPuzzleController");
  // A restart takes two operations: this one deals the board again, and UIPuzzleGame's "ResetGame"
  // closes the panels and sets the clock running.
  RegisterOperation("Reset", &QzPuzzleController::Reset);
  RegisterOperation("E_OnPuzzleSolved", &QzPuzzleController::E_OnPuzzleSolved);
  RegisterOperation("E_OnPieceMovementComplete", &QzPuzzleController::E_OnPieceMovementComplete);

  Register<UIDragMenu>("UIDragMenu");
  RegisterOperation("EnterGame", &UIDragMenu::EnterGame);
  RegisterOperation("ExitGame", &UIDragMenu::ExitGame);
  RegisterOperation("OnMusicValueChanged", &UIDragMenu::OnMusicValueChanged);
  RegisterOperation("OnSoundValueChanged", &UIDragMenu::OnSoundValueChanged);

  Register<UIPuzzleGame>("UIPuzzleGame");
  RegisterOperation("PauseGame", &UIPuzzleGame::PauseGame);
  RegisterOperation("ResumeGame", &UIPuzzleGame::ResumeGame);
  RegisterOperation("ResetGame", &UIPuzzleGame::ResetGame);
  RegisterOperation("ShowPeek", &UIPuzzleGame::ShowPeek);
  RegisterOperation("HidePeek", &UIPuzzleGame::HidePeek);
  RegisterOperation("GameFailed", &UIPuzzleGame::GameFailed);
  RegisterOperation("GameFinished", &UIPuzzleGame::GameFinished);
  // "ExitGame" is also registered for UIDragMenu; only the class of the method pointer tells the
  // two calls apart.
  RegisterOperation("ExitGame", &UIPuzzleGame::ExitGame);
  RegisterOperation("DownLoad", &UIPuzzleGame::DownLoad);
}

}  // namespace pipkin
