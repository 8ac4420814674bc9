/*
 * Runs down the four power-up bars and ends each power-up when its bar is empty. The levels are
 * read from the preferences once, at the start. Each frame then drains the bars whose indicator is
 * on in the player controller, and calls that controller back when one reaches zero.
 */
#include "runner/play/progress_bar.h"

#include "platform/scene/clock.h"
#include "platform/services/preferences.h"
#include "runner/meta/game_data.h"
#include "runner/play/player_controller.h"

namespace pipkin::runner {
namespace {

constexpr int kEndlessValue = 9;
// Of a bar each second, for every level short of endless.
constexpr float kDrainPerLevel = 0.02f;

// True once it is empty.
bool Drain(UiImage& bar, int value) {
  // At value 2 a bar loses 7 * 0.02 = 0.14 a second, so a full one lasts about 7.1 seconds; at 9
  // it loses nothing. The clamp makes the last step land on exactly zero, which the comparison
  // below relies on.
  bar.fill =
      Clamp01(bar.fill - Clock::FrameTime() * static_cast<float>(kEndlessValue - value) * kDrainPerLevel);
  return bar.fill == 0.0f;
}

}  // namespace

void ProgressBar::OnStart() {
  playerScript = PlayerController::Find();
  const int animal = Preferences::Int("SelectPlayer", Preferences::Int("PlayerIndex"));
  const auto value = [animal](std::string_view store_key, std::string_view power) {
    return Preferences::Int(store_key, 1) + Preferences::Int(Stored::Upgrade(animal, power));
  };
  MagnetValue = value(Stored::kMagnetStrength, "Magnet");
  MultiplerValue = value(Stored::kMultiplierStrength, "Multi");
  JetpackValue = value(Stored::kFlyStrength, "Fly");
  DoubleJumpValue = value(Stored::kJumpStrength, "Jump");
}

void ProgressBar::OnFrame() {
  if (Clock::Scale() == 0.0f) return;
  PlayerController& runner = *playerScript;
  if (runner.isMagnetIndicator && Drain(*magnetProgressBar, MagnetValue)) runner.switchOffMagnet();
  if (runner.isMultiplierIndicator && Drain(*multiplierProgressBar, MultiplerValue))
    runner.switchOffMultiplier();
  if (runner.isFlyModeIndicator && Drain(*flyModeProgressBar, JetpackValue)) runner.JetPackPowerReset();
  if (runner.isJumpModeIndicator && Drain(*jumpModeProgressbar, DoubleJumpValue)) runner.PowerJumpReset();
}

}  // namespace pipkin::runner
