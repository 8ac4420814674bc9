/*
 * Moves or scales its object from a begin to a finish value along an easing curve. Restart works
 * out the two ends and beginTween stamps the start; OnFrame then applies the value for the time
 * elapsed until Finish sets the end value, repeats if asked and sends the message.
 */
#include "runner/play/quib_tweener.h"

#include "platform/scene/clock.h"
#include "platform/scene/operations.h"

namespace pipkin::runner {
namespace {

constexpr float kShortestRestart = 0.1f;

}  // namespace

void QuibTweener::OnEnable() {
  // The first enabling leaves the start to OnStart; later ones restart from here.
  if (enabledCount++ > 0) Restart();
  tweenRepeat = tweenRepeatCount;
}

void QuibTweener::Restart() {
  // The exchange lets the ends be worked out only once, so later showings reuse them. An object at
  // x 3 with OutX 2 begins at 6 and ends at 3.
  if (selectedType == TweenerType::Position && std::exchange(UseSlidersForPosition, false)) {
    tweenFinish = Owner().Position();
    tweenBegin = tweenFinish * Vec3(OutX, OutY, 1.0f);
    // OnFrame applies nothing during the delay, so without this the object would wait at its
    // finish and then jump.
    if (delayTime > 0.0f) Apply(tweenBegin);
  }
  if (useScaleAmount) {
    tweenFinish = Owner().LocalScale();
    tweenBegin = tweenFinish * ScaleAmount;
  }
  beginTween();
}

void QuibTweener::beginTween() {
  if (Clock::SinceSceneLoad() - lastTime < kShortestRestart) return;
  lastTime = Clock::SinceSceneLoad();
  startTime = Clock::Now();
  canSendMessageOnComplete = true;
}

void QuibTweener::OnFrame() {
  const float elapsed = Clock::Now() - startTime - delayTime;
  if (timetoFinishTween == 0.0f) {
    Apply(tweenFinish);
  } else if (elapsed > timetoFinishTween) {
    Finish();
  } else if (elapsed > 0.0f) {
    Apply(Equations::ChangeVector(elapsed, tweenBegin, tweenFinish - tweenBegin, timetoFinishTween, ease));
  }
}

void QuibTweener::Finish() {
  Apply(tweenFinish);
  if (loopTween) beginTween();
  if (selectedType == TweenerType::Scale && tweenRepeat >= 2) {
    beginTween();
    --tweenRepeat;
  }
  // While the component stays enabled, Finish runs again on each frame after the end. Clearing the
  // flag keeps the message from going out each time.
  if (std::exchange(canSendMessageOnComplete, false)) {
    Message{functionName, {}}.SendTo(reciver ? *reciver : Owner());
  }
  if (canDisableScript && tweenRepeatCount == 1) SetEnabled(false);
}

void QuibTweener::Apply(const Vec3& value) {
  selectedType == TweenerType::Position ? Owner().SetPosition(value) : Owner().SetLocalScale(value);
}

}  // namespace pipkin::runner
