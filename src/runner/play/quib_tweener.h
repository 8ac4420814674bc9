#pragma once

#include <string>

#include "platform/scene/scene_object.h"
#include "runner/play/equations.h"

namespace pipkin::runner {

enum class TweenerType { Position, Scale };

// Eases its object's world position or local scale from one value to another, on scaled time, each time it is
// shown.
class QuibTweener : public Component {
 public:
  TweenerType selectedType = TweenerType::Position;
  Vec3 tweenBegin, tweenFinish;
  float timetoFinishTween = 0.0f;
  float delayTime = 0.0f;
  Ease ease = Ease::Linear;
  // Ends where the object stands, and begins at these multiples of its x and y.
  bool UseSlidersForPosition = false;
  float OutX = 0.0f, OutY = 0.0f;
  // Ends at the object's scale, and begins at this multiple of it.
  bool useScaleAmount = false;
  float ScaleAmount = 0.0f;
  bool loopTween = false;
  // Only a scale repeats.
  int tweenRepeatCount = 0;
  // Switches itself off at the end, when the repeat count is 1.
  bool canDisableScript = false;
  // The message sent at the end, to its own object when there is no `reciver`.
  std::string functionName;
  Ref<SceneObject> reciver;
  SERIALISED(selectedType, tweenBegin, tweenFinish, timetoFinishTween, delayTime, ease, UseSlidersForPosition,
             OutX, OutY, useScaleAmount, ScaleAmount, loopTween, tweenRepeatCount, canDisableScript,
             functionName, reciver);

  // Ignored hard on the heels of the last start.
  void beginTween();

 private:
  void OnStart() override { Restart(); }
  void OnEnable() override;
  void OnFrame() override;

  void Restart();
  void Finish();
  void Apply(const Vec3& value);

  float startTime = 0.0f;
  float lastTime = -kInfinity;  // The same moment, since the scene was loaded.
  int enabledCount = 0;
  int tweenRepeat = 0;
  bool canSendMessageOnComplete = false;
};

}  // namespace pipkin::runner
