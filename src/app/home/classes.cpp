/*
 * Ties the home classes, and those of their methods that content may call, to text names.
 * RegisterHomeClasses runs three helpers, which split the list by subject. Each class is
 * registered under its name, followed by its operations; an operation's method pointer also says
 * which class it belongs to.
 */
#include "app/classes.h"

#include "app/home/animal_choice.h"
#include "app/home/audio_manager.h"
#include "app/home/friends.h"
#include "app/home/mining_trolley.h"
#include "app/home/set_player.h"
#include "app/home/ui_main_scene.h"
#include "app/home/ui_weather.h"
#include "app/home/walking.h"
#include "app/home/wildlife.h"
#include "app/talking/ui_mixer.h"
#include "platform/navigation/nav_agent.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/render/virtual_camera.h"
#include "platform/scene/registration.h"
#include "platform/sky/sky.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"

namespace pipkin {
namespace {

void RegisterModes() {
  // No operations are listed for it; code can reach its methods through the static Instance.
  Register<AudioManager>("AudioManager");

  Register<UIMainScene>("UIMainScene");
  // Throughout this file an operation's text equals the method's name, but nothing ties the two
  // together. If a method is renamed, the string has to stay, or content that uses it loses the
  // operation.
  RegisterOperation("GoWalkState", &UIMainScene::GoWalkState);
  RegisterOperation("GoTalkingState", &UIMainScene::GoTalkingState);
  RegisterOperation("ShowMore", &UIMainScene::ShowMore);
  RegisterOperation("CloseMorePanel", &UIMainScene::CloseMorePanel);
  RegisterOperation("ResetPlayerStartPos", &UIMainScene::ResetPlayerStartPos);
  RegisterOperation("ShowRatePanel", &UIMainScene::ShowRatePanel);
  RegisterOperation("CloseRatePanel", &UIMainScene::CloseRatePanel);
  RegisterOperation("Rate", &UIMainScene::Rate);
  RegisterOperation("SmallGames", &UIMainScene::SmallGames);
  RegisterOperation("RunnerGames", &UIMainScene::RunnerGames);
  RegisterOperation("ChangeScene", &UIMainScene::ChangeScene);

  Register<UIWeather>("UIWeather");
  RegisterOperation("ShowWeather", &UIWeather::ShowWeather);
  RegisterOperation("ShowTime", &UIWeather::ShowTime);
  RegisterOperation("Hide", &UIWeather::Hide);
  RegisterOperation("OverHide", &UIWeather::OverHide);
  RegisterOperation("SetWeatherID", &UIWeather::SetWeatherID);
  RegisterOperation("AutoWeather", &UIWeather::AutoWeather);
  RegisterOperation("ChangeTimeSlider", &UIWeather::ChangeTimeSlider);
  RegisterOperation("ChangeTimeClick", &UIWeather::ChangeTimeClick);
}

void RegisterGarden() {
  // The first six classes here get a name and no operations, so content can place them but has
  // nothing to call on them.
  Register<CharacterMoveController>("CharacterMoveController");
  Register<FootStepTrigger>("FootStepTrigger");
  Register<FollowTarget>("FollowTarget");
  Register<MiningTrolley>("MiningTrolley");
  Register<AnimalsAI>("AnimalsAI");
  Register<VisibleControl>("VisibleControl");

  Register<UINewFriends>("UINewFriends");
  // The same text as an operation of UIMainScene; the class in the method pointer tells the two
  // apart.
  RegisterOperation("CloseMorePanel", &UINewFriends::CloseMorePanel);
  RegisterOperation("DownLoad", &UINewFriends::DownLoad);

  Register<UIMore>("UIMore");
  RegisterOperation("Previous", &UIMore::Previous);
  RegisterOperation("Next", &UIMore::Next);
  RegisterOperation("OpenUrl", &UIMore::OpenUrl);
}

void RegisterAnimalChoice() {
  // Needs no operation, as it does its work in its creation hook.
  Register<PlayerChange>("PlayerChange");
  Register<SetPlayer>("SetPlayer");

  Register<UISelect>("UISelect");
  // This and ClickNext wrap the private Browse, which takes a step, so that content can call them
  // without an argument.
  RegisterOperation("ClickPrevious", &UISelect::ClickPrevious);
  RegisterOperation("ClickNext", &UISelect::ClickNext);
  RegisterOperation("ClickSelect", &UISelect::ClickSelect);
  RegisterOperation("BackToMain", &UISelect::BackToMain);

  Register<SelectPlayer>("SelectPlayer");
  RegisterOperation("ShowSelect", &SelectPlayer::ShowSelect);
  RegisterOperation("HideSelect", &SelectPlayer::HideSelect);
  // Unlike the two above it takes an argument, the animal's index, which the caller must supply.
  // InitPlayer is public too but not offered here; on its own it would show an animal without
  // storing the choice.
  RegisterOperation("ChangePlayer", &SelectPlayer::ChangePlayer);
}

}  // namespace

void RegisterHomeClasses() {
  // A class added to this folder needs a line in one of these three helpers before content can use
  // it by name.
  RegisterModes();
  RegisterGarden();
  RegisterAnimalChoice();
}

}  // namespace pipkin
