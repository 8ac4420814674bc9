/*
 * Registers the runner's play components under string names, together with those of their methods
 * that can be called as named operations. RegisterPlayClasses is the way in and runs three groups:
 * the player with its camera and input, the track with its obstacles and coins, and the interface.
 * The strings are not tied to the C++ names, so renaming a class or method leaves its registered
 * name as it was.
 */
#include "runner/classes.h"

#include "platform/animation/animator.h"
#include "platform/animation/constant_motion.h"
#include "platform/animation/spring_bone.h"
#include "platform/render/texture.h"
#include "platform/scene/registration.h"
#include "runner/play/coin_control.h"
#include "runner/play/game_controller.h"
#include "runner/play/game_end.h"
#include "runner/play/ingame_ui_control.h"
#include "runner/play/input_controller.h"
#include "runner/play/obstacle_generator.h"
#include "runner/play/player_camera.h"
#include "runner/play/player_controller.h"
#include "runner/play/player_escort.h"
#include "runner/play/progress_bar.h"
#include "runner/play/quib_action.h"
#include "runner/play/quib_tweener.h"
#include "runner/play/run_opening.h"
#include "runner/play/shuriken_controller.h"
#include "runner/play/track_parts.h"

namespace pipkin::runner {
namespace {

// Each operation follows the class it belongs to. Its method has to be accessible from outside
// that class, because its address is taken here.
void RegisterPlayer() {
  Register<PlayerController>("PlayerController");
  RegisterOperation("GameEnd", &PlayerController::GameEnd);
  Register<PlayerObstacleCheck>("PlayerObstacleCheck");
  Register<PlayerEnemyController>("PlayerEnemyController");
  RegisterOperation("SetEnemyState", &PlayerEnemyController::SetEnemyState);
  RegisterOperation("ResetToChase", &PlayerEnemyController::ResetToChase);
  RegisterOperation("QuickHideEnemy", &PlayerEnemyController::QuickHideEnemy);
  Register<InputController>("InputController");
  RegisterOperation("RollPlayer", &InputController::RollPlayer);
  RegisterOperation("ThrowShuriken", &InputController::ThrowShuriken);
  // The spelling of the string matches the method. Correcting it in the string would change the
  // registered name, which the compiler can't notice.
  RegisterOperation("Down_Button_Action_Perfrom", &InputController::Down_Button_Action_Perfrom);
  RegisterOperation("UP_Button_Action_Perfrom", &InputController::UP_Button_Action_Perfrom);
  Register<Joystick>("Joystick");
  Register<PlayerCamera>("PlayerCamera");
  RegisterOperation("CameraJump", &PlayerCamera::CameraJump);
  // This name and the next start with a capital although their classes don't, so neither can be
  // derived from the class name by copying it.
  Register<camTargetMovement>("CamTargetMovement");
  Register<rotateCameraOnAcceleration>("RotateCameraOnAcceleration");
}

void RegisterTrack() {
  Register<GameController>("GameController");
  RegisterOperation("ON_GAME_END", &GameController::ON_GAME_END);
  RegisterOperation("ChangeWorld", &GameController::ChangeWorld);
  RegisterOperation("DestroyStartingWorld", &GameController::DestroyStartingWorld);
  Register<ObstacleGenerator>("ObstacleGenerator");
  Register<ObjectContainer>("ObjectContainer");
  Register<ObjectGroupCreator>("ObjectGroupCreator");
  Register<groundDestroyer>("GroundDestroyer");
  Register<Destroyer>("Destroyer");
  Register<curverSetter>("CurverSetter");
  Register<laneBusy>("LaneBusy");
  Register<ObstacleMoving>("ObstacleMoving");
  Register<ObstacleMoving_Cart>("ObstacleMoving_Cart");
  Register<RocketMoving>("RocketMoving");
  Register<MoveCar>("MoveCar");
  Register<WheelsRotating>("WheelsRotating");
  Register<ScrollingUv>("ScrollingUv");
  Register<DoubleJumpMover>("DoubleJumpMover");
  // This class and the next differ only in word order. Swapping their strings would still compile,
  // but would register each under the other's name.
  Register<CoinRandomActivation>("CoinRandomActivation");
  Register<RandomCoinActivation>("RandomCoinActivation");
  Register<RandomObjectEnabler>("RandomObjectEnabler");
  Register<RandomPowerUpSelect>("RandomPowerUpSelect");
  Register<obstacleWeight>("ObstacleWeight");
  Register<DownToStandingEvent>("DownToStandingEvent");
  Register<coinControl>("CoinControl");
  Register<ShurikenController>("ShurikenController");
}

void RegisterInterface() {
  Register<Quib_IngameUiControl>("Quib_IngameUiControl");
  // The string carries no class name; the class comes from the method pointer. StoreMenu has a
  // method of the same name, which is not the one meant here.
  RegisterOperation("OnButtonClick", &Quib_IngameUiControl::OnButtonClick);
  // The prefix keeps this name distinct from a plain "ProgressBar".
  Register<ProgressBar>("Runner.ProgressBar");
  Register<GameEnd>("GameEnd");
  RegisterOperation("ChangeScoreCount", &GameEnd::ChangeScoreCount);
  Register<Tutorials>("Tutorials");
  RegisterOperation("ActivateCountDown", &Tutorials::ActivateCountDown);
  Register<CountDown>("CountDown");
  RegisterOperation("tweenPunch", &CountDown::tweenPunch);
  Register<QuibAction>("QuibAction");
  RegisterOperation("ProcessAction", &QuibAction::ProcessAction);
  Register<QuibTweener>("QuibTweener");
  RegisterOperation("beginTween", &QuibTweener::beginTween);
}

}  // namespace

// The only function here that other files can call, since the three groups sit in the unnamed
// namespace. A new group does nothing until it is called from here.
void RegisterPlayClasses() {
  RegisterPlayer();
  RegisterTrack();
  RegisterInterface();
}

}  // namespace pipkin::runner
