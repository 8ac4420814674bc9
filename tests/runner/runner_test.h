#pragma once

#include <gmock/gmock.h>

#include "app/ads/mobile_ads_manager.h"
#include "platform/assets/assets.h"
#include "platform/scene/clock.h"
#include "runner/play/game_controller.h"
#include "runner/play/ingame_ui_control.h"
#include "runner/play/player_controller.h"
#include "support/play_through.h"

namespace pipkin::runner {

// The shipped runner, with short cuts for putting things in its way.
class RunnerTest : public testing::Test {
 protected:
  static constexpr float kLane = 2.5f;

  // From launch, so that there is an advert manager.
  void Launch(std::string_view scene) {
    play.Start("StartScene");
    Scenes::Load(scene);
    play.WaitForScene(scene);
    play.RunFrames(10);
  }

  // Before a level is loaded: its groups will be empty.
  static void ClearTheTrack() {
    Assets::Supply("templates/EndTest/groups.set.yaml", "clear: {template: runner/bare_group}");
  }
  // From now on the level places no power-ups or coin lines.
  static void StopGifts() { GameController::Static->powerUps = GameController::Static->coins = {}; }

  void StartClearRun() {
    Preferences::SetInt("tutorials", 2);
    ClearTheTrack();
    Launch(kFirstLevelScene);
    StopGifts();
    AwaitHud();
  }
  void AwaitHud() {
    play.WaitUntil("the running display", [&] { return play.Shows("Hud/Pause"); });
  }

  static PlayerController& Runner() { return *PlayerController::Find(); }
  static Quib_IngameUiControl& Hud() { return *Quib_IngameUiControl::Static; }
  static Vec3 Place() { return Runner().Owner().Position(); }

  // A template of templates/runner, `ahead` of the runner and `across` from it.
  static Ref<SceneObject> Put(const std::string& name, float ahead, float across = 0.0f,
                              float height = 0.0f) {
    return Scenes::Template("runner/" + name)
        ->Copy({Place().x + across, height, Place().z + ahead}, kNoRotation);
  }
  void Collect(const std::string& name) {
    const Ref<SceneObject> thing = Put(name, 3.0f, 0.0f, Place().y + 0.5f);
    play.WaitUntil(
        name + " to be collected", [&] { return !thing; }, 2.0f);
  }
  void CrashInto(const std::string& name) {
    Put(name, 4.0f);
    play.WaitUntil(
        "a crash", [] { return !Runner().OnFoot(); }, 3.0f);
    play.Wait(0.3f);
  }

  // Of the game's own time.
  float SecondsUntil(const std::function<bool()>& done) {
    const float start = Clock::Now();
    EXPECT_TRUE(play.RunUntil(done, 30.0f));
    return Clock::Now() - start;
  }
  // How far the runner rises in that time.
  float Rise(float seconds) {
    float top = 0.0f;
    play.RunUntil([&] { return top = std::max(top, Place().y), false; }, seconds);
    return top - Runner().MinimumWorldHeight;
  }
  // In metres for each second of the game's own time.
  float GroundSpeed() {
    const float z = Place().z, start = Clock::Now();
    play.Wait(0.5f);
    return (Place().z - z) / (Clock::Now() - start);
  }

  PlayThrough play;
};

}  // namespace pipkin::runner
