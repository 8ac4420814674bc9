#pragma once

#include "app/talking/player_ani_controller.h"
#include "app/talking/repeat_state_machine.h"
#include "platform/animation/animator.h"
#include "platform/assets/assets.h"
#include "platform/device/device.h"
#include "platform/scene/clock.h"
#include "platform/scene/enum_names.h"
#include "support/play_through.h"

namespace pipkin {

// A test in one of the shipped home scenes.
class AtHome : public testing::Test {
 protected:
  static SceneObject& Animal() { return *Scenes::FindTagged("Player"); }
  static Animator& Body() { return *Animal().Find<Animator>(); }
  static const std::string& Pose() { return Body().State().name; }
  static RepeatStateMachine& Loop() { return *Animal().Find<RepeatStateMachine>(); }
  static PlayerAniController& Reactions() { return *Animal().Find<PlayerAniController>(); }

  // Makes it a build that has a store, with a page for each of the five animals.
  static void OpenShop(std::string_view product = "Pipkin") {
    Assets::Supply("settings/build.yaml", fmt::format(R"(
product: {{name: {}, package_id: pets, store_link_prefix: "https://shop.test/"}}
share_sentence: "Look: "
species: [Pipkin]
product_line:
  titles: [Pipkin, Bramble, Misty, Clover, Minty]
  links: [https://shop.test/0, https://shop.test/1, https://shop.test/2, https://shop.test/3, https://shop.test/4]
)",
                                                      product));
  }

  void Arrive(std::string_view scene = "MainScene") {
    play.Start(scene);
    WaitUntilReady();
  }
  void WaitFor(RepeatStates state) {
    play.WaitUntil(EnumName(state), [=] { return Loop().currentState() == state; });
  }
  // Until it stands idle and has its ears open.
  void WaitUntilReady() {
    WaitFor(RepeatStates::Idle);
    play.WaitUntil("an idle animal", [] { return Pose() == "Idle"; });
    play.Wait(0.6f);
  }
  // What it makes of a phrase on 180 Hz.
  HeardSound Answer(float seconds = 1.0f) {
    play.Speak(seconds);
    return play.ListenWhile([&] { WaitFor(RepeatStates::Idle); });
  }

  // A place on the model, as it stands at rest.
  void Poke(const Vec3& place) { play.TapWorld(Animal().PointToWorld(place)); }
  void PokeHead() { Poke({0.0f, 0.75f, 0.25f}); }
  // Taps a button that switches modes, and waits out the fade.
  void Switch(std::string_view button) {
    play.Tap(button);
    play.Wait(1.1f);
  }
  void TapInMenu(std::string_view entry) {
    play.Tap("TopBar/Menu");
    play.Wait(0.25f);
    play.Tap(entry);
  }
  // Spares a test the walk.
  static void PutAnimal(const Vec3& place, float yaw = 0.0f) { Animal().SetPose(place, TurnAbout(kUp, yaw)); }

  // Seconds of game time.
  static float Timed(const std::function<void()>& actions) {
    const float start = Clock::Now();
    actions();
    return Clock::Now() - start;
  }

  PlayThrough play;
};

// For tests of rules, which need not wait for the fur's kernels in every frame.
class AtHomeWithoutFur : public AtHome {
 protected:
  AtHomeWithoutFur() { Device::Pretend({.shader_level = 30}); }
};

}  // namespace pipkin
