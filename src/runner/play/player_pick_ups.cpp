// The half of PlayerController that collects and breaks things.

#include "platform/animation/animator.h"
#include "platform/animation/spring_bone.h"
#include "platform/base/log.h"
#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "platform/services/preferences.h"
#include "runner/meta/sound_controller.h"
#include "runner/play/coin_control.h"
#include "runner/play/game_controller.h"
#include "runner/play/ingame_ui_control.h"
#include "runner/play/obstacle_generator.h"
#include "runner/play/player_camera.h"
#include "runner/play/player_controller.h"
#include "runner/play/progress_bar.h"

namespace pipkin::runner {
namespace {

constexpr float kPulledCoinDelay = 0.1f;
constexpr int kProjectileRefill = 10;
constexpr float kHitMemory = 5.0f;

Quib_IngameUiControl& Hud() { return *Quib_IngameUiControl::Static; }
ProgressBar& Bars() { return *Hud().progressBarScript; }

void Announce(std::string text, std::string_view mission_counter) {
  Hud().ShowPowerIndicatorAnim();
  Hud().powerUpIndicatorText->text = std::move(text);
  PlaySound("PickUp");
  Stored::CountDown(mission_counter);
}

// Starting or ending, a power-up leaves its bar full.
void SwitchPower(bool& running, bool on, SceneObject* indicator, UiImage& bar) {
  // The flag is the caller's own member, so a test of its old value has to come before this call.
  running = on;
  SetShown(indicator, on);
  bar.fill = 1.0f;
}

}  // namespace

void PlayerController::OnTriggerEnter(Collider& other) {
  SceneObject& thing = other.Owner();
  // Tags are matched by a part of their text and the first match wins, so the order of the
  // branches matters for a tag that holds two of these words.
  const auto tagged = [&](std::string_view word) { return Contains(thing.tag, word); };
  if (tagged("Coin")) {
    TakeCoin(thing);
    // A coin caught by the magnet still has to travel to the runner, so it must not be destroyed
    // here.
    if (isMagnetIndicator) return;
  } else if (tagged("Magnet")) {
    TakeMagnet();
  } else if (tagged("Multiplier")) {
    TakeMultiplier();
  } else if (tagged("Projectile") || Contains(thing.name, "Projectile")) {
    TakeProjectiles();
  } else if (tagged("JumpMode")) {
    TakeJumpShoe();
  } else if (tagged("FlyMode")) {
    TakeJetPack();
  } else if (tagged("Barrel")) {
    HitBarrel(thing);
  } else if (tagged("Pots")) {
    HitPot(thing);
  } else {
    // An unknown trigger stays in the scene untouched.
    return;
  }
  thing.SetActive(false);
  thing.Destroy();
}

void PlayerController::TakeCoin(SceneObject& coin) {
  if (isMagnetIndicator) {
    if (auto* control = coin.Find<coinControl>()) control->MoveToPlayer();
    // The coin is counted a tenth of a second later, to leave it time to move.
    CallLater("CountCoin", kPulledCoinDelay, [this] { ++Coin; });
  } else {
    ++Coin;
  }
  SoundController::Static->playCoinSound();
  Stored::CountDown(Stored::kCoinsLeft);
  Hud().inGameCoinCount = Coin;
}

void PlayerController::TakeMagnet() {
  Announce("Magnet Power", Stored::kMagnetsLeft);
  Show(powerObj_Magnet);
  SwitchPower(isMagnetIndicator, true, Hud().magnetIndicator, *Bars().magnetProgressBar);
  *coinControl::isONMagetPower = true;
  // The event comes last, so a listener finds the flags already changed.
  switchOnMagnetPower->Raise();
}

void PlayerController::switchOffMagnet() {
  Hide(powerObj_Magnet);
  SwitchPower(isMagnetIndicator, false, Hud().magnetIndicator, *Bars().magnetProgressBar);
  *coinControl::isONMagetPower = false;
  switchOFFMagnetPower->Raise();
}

void PlayerController::TakeMultiplier() {
  Announce(" Score Multiplier", Stored::kMultipliersLeft);
  // Taking a second multiplier while one is running does not double again: a value of 1 becomes 2
  // and stays 2.
  if (!isMultiplierIndicator) Hud().multiplierValue *= 2.0f;
  SwitchPower(isMultiplierIndicator, true, Hud().multiplierIndicator, *Bars().multiplierProgressBar);
}

void PlayerController::switchOffMultiplier() {
  SwitchPower(isMultiplierIndicator, false, Hud().multiplierIndicator, *Bars().multiplierProgressBar);
  // The value is read back from the preferences instead of being halved, so it returns to the
  // stored strength, with 1 as the default.
  Hud().multiplierValue = static_cast<float>(Preferences::Int(Stored::kMultiplierStrength, 1));
}

void PlayerController::TakeProjectiles() {
  // The total is raised by ten first, and the display receives the new sum.
  Hud().UpdateProjectileCountText(GameController::Static->TotalProjectileCount += kProjectileRefill);
  PlaySound("PickUp");
}

void PlayerController::TakeJumpShoe() {
  Announce("Jump Shoe", Stored::kShoesLeft);
  *powerJump = true;
  // From now on DecideJump adds powerJumpSpeed to each jump, until PowerJumpReset.
  SwitchPower(isJumpModeIndicator, true, Hud().playerInJumpIndicator, *Bars().jumpModeProgressbar);
}

void PlayerController::PowerJumpReset() {
  *powerJump = false;
  SwitchPower(isJumpModeIndicator, false, Hud().playerInJumpIndicator, *Bars().jumpModeProgressbar);
}

void PlayerController::TakeJetPack() {
  Announce(" JetPack Power", Stored::kJetPacksLeft);
  SwitchPower(isFlyModeIndicator, true, Hud().playerInFlyIndicator, *Bars().flyModeProgressBar);
  WearJetPack(true);
  SoundController::Static->SetJetPackBurning(true);
  // The next physics step goes to Fly, which turns the camera to its flight mode and replaces
  // speed.
  CurrentState = PlayerStates::fly;
  playerAnimator->Fire("JetPackJump");
  GameController::Static->GenerateCoins_FlyMode();
  // This stays set after the flight as well, until Run finds the runner on the ground.
  GameController::Static->stopObsticalIns = true;
}

void PlayerController::JetPackPowerReset() {
  PlayerCamera::Static->currentCam = PlayerCamera::Cam::NormalCam;
  SwitchPower(isFlyModeIndicator, false, Hud().playerInFlyIndicator, *Bars().flyModeProgressBar);
  playerAnimator->Fire("JetPackLand");
  WearJetPack(false);
  SoundController::Static->SetJetPackBurning(false);
  // Fly turns the runner by its distance from the middle. Stride follows the way that it faces, so
  // a yaw left over would bend the run away from +z.
  Owner().SetRotation(kNoRotation);
  // It may have crashed on the way up.
  if (CurrentState == PlayerStates::fly) {
    // Without the test above, the end of the power-up would bring a crashed runner back to life,
    // and give it speed, before any continue.
    CurrentState = PlayerStates::PlayerAlive;
    speed = presentSpeed;
  }
  // The groups of obstacles start afresh ahead of the runner, and the event then tells its
  // listeners that the flight is over.
  ObstacleGenerator::Static->resetObstacles();
  DestroyUpCoins->Raise();
}

void PlayerController::WearJetPack(bool worn) {
  SetShown(powerObj_JetPack, worn);
  if (BoneSet) BoneSet->SetEnabled(worn);
}

void PlayerController::HitBarrel(const SceneObject& barrel) {
  Stored::CountDown(Stored::kBarrelsLeft);
  *isBarrelBroken = true;
  *barrelPosition = barrel.Position();
  // OnTriggerEnter destroys the barrel once this method returns, so its position is copied out
  // before that.
  GameController::Static->GenerateBrokenBarrel();
  Log::Info("Barrel Count  {}", barrelPotTouche_Count);
  Stumble();
}

void PlayerController::HitPot(const SceneObject& pot) {
  Stored::CountDown(Stored::kPotsLeft);
  *isPotBroken = true;
  *potPosition = pot.Position();
  GameController::Static->GenerateBrokenPots();
  Stumble();
}

void PlayerController::Stumble() {
  playerAnimator->Fire(Random().Int(-1, 2) >= 0 ? "HitLeft" : "HitRight");
  PlaySound("Pot");
  // Hits count together only when they come close to each other; this call clears them after 5
  // seconds.
  CallLater("ForgetHits", kHitMemory, [this] { barrelPotTouche_Count = 0; });
  // With a hitCount of 3, the first two hits return here and the third ends the run. The test is
  // for equality, so a further hit before the count is cleared does not end it a second time.
  if (++barrelPotTouche_Count != hitCount) return;
  CurrentState = PlayerStates::PlayerDead;
  playerAnimator->Fire("CrashBack");
  GameController::Static->ONGameEnd();
  Hud().ContinueScreen();
}

}  // namespace pipkin::runner
