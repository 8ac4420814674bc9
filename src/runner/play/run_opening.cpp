/*
 * Leads the player into a run, first through the lessons and then through the count-down.
 * Tutorials steps through its moves as the input controller reports them, then shows the holder of
 * the count-down and turns itself off. CountDown moves on one picture per call of tweenPunch and
 * starts the game from OnDisable, once its last picture is done.
 */
#include "runner/play/run_opening.h"

#include "platform/input/input.h"
#include "platform/render/texture.h"
#include "platform/services/preferences.h"
#include "runner/play/game_controller.h"
#include "runner/play/input_controller.h"

namespace pipkin::runner {
namespace {

constexpr char kTutorialsSeen[] = "tutorials";
constexpr int kTutorialRuns = 2;

constexpr int kPictures = 4;
constexpr float kPictureScale = 6.0f;
constexpr float kLastPictureScale = 3.0f;
constexpr float kPauseAfterCount = 0.1f;

// Clears the swipe as it reads it, so the same swipe is not taken again later. The key is an
// alternative to swiping.
bool Made(bool& swipe, Key key) { return std::exchange(swipe, false) || Input::Pressed(key); }

}  // namespace

void Tutorials::OnEnable() {
  Show(tutorialParent);
  if (Preferences::Int(kTutorialsSeen) >= kTutorialRuns) return ActivateCountDown();
  Hide(hud);
  Await(Step::swipeLeft);
  // Counted when the lessons begin, not when they are finished, so a run broken off halfway uses
  // up one of the two.
  Stored::Add(kTutorialsSeen, 1);
}

void Tutorials::OnFrame() {
  InputController& input = *InputController::Static;
  if (step == Step::swipeLeft && Made(input.swipeLeft, Key::Left)) return Await(Step::swipeRight);
  if (step == Step::swipeRight && Made(input.swipeRight, Key::Right)) return Await(Step::swipeUp);
  if (step == Step::swipeUp && Made(input.swipeUp, Key::Up)) return Await(Step::swipeDown);
  if (step == Step::swipeDown && Made(input.swipeDown, Key::Down)) return Await(Step::doubleTap);
  if (step == Step::doubleTap && input.stopTutorial) ActivateCountDown();
}

void Tutorials::Await(Step next) {
  // Indexed by the value of Step, so the texts must keep the order and number of its members.
  constexpr const char* kTexts[] = {"Swipe to Move", "Swipe to Move", "Swipe up to Jump",
                                    "Swipe Down to Roll", "Single Tap to throw Ball"};
  step = next;
  swipeInfo->text = kTexts[static_cast<int>(step)];
  SetShown(swipeLeft_Obj, step == Step::swipeLeft);
  SetShown(swiperight_Obj, step == Step::swipeRight);
  SetShown(swipeUp_Obj, step == Step::swipeUp);
  SetShown(swipeDown_Obj, step == Step::swipeDown);
  SetShown(throw_Obj, step == Step::doubleTap);
}

void Tutorials::ActivateCountDown() {
  swipeInfo->text.clear();
  Show(hud);
  Hide(tutorialParent);
  // Ends the calls to OnFrame, which would otherwise come back here each frame while stopTutorial
  // stays set.
  SetEnabled(false);
}

void CountDown::tweenPunch() {
  UiImage& image = *Sibling<UiImage>();
  Owner().SetLocalScale(Vec3(i == kPictures - 1 ? kLastPictureScale : kPictureScale));
  // OnStart makes the first call, with i at 0. Calls with i from 1 to 3 show the other pictures,
  // the last at the smaller scale, and the fifth finds i at 4 and ends the count.
  if (i >= kPictures) {
    image.SetEnabled(false);
    CallLater("End", kPauseAfterCount, [this] {
      over = true;
      Owner().Destroy();
    });
  } else if (i < std::ssize(CountDownTextures)) {
    // If there are fewer textures than pictures, the last one stays up and the count still takes
    // its five calls.
    image.picture = CountDownTextures[i];
  }
  ++i;
}

void CountDown::OnDisable() {
  // Leaving the scene disables this object too. Without the flag, set just before the object
  // destroys itself, that would start a game in a scene that is closing.
  if (!over || !GameController::Static) return;
  Show(hudParent);
  GameController::Static->ON_GAME_Start();
}

}  // namespace pipkin::runner
