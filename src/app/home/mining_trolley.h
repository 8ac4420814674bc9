#pragma once

#include "platform/scene/scene_object.h"

namespace pipkin {

// Offers a ride to the animal that is within its trigger. It only seats and releases the rider, who faces
// along its +x; an animator moves it.
class MiningTrolley : public Component {
 public:
  // Hidden during a ride.
  Ref<SceneObject> MoveButton;
  Ref<SceneObject> BackButton;
  Ref<SceneObject> JumpButton;
  // These two wire themselves.
  Ref<SceneObject> GetOnButton;
  Ref<SceneObject> GetOffButton;
  SERIALISED(MoveButton, BackButton, JumpButton, GetOnButton, GetOffButton);

  bool IsOn = false;

  void GetOn();
  void GetOff();

 private:
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  void SetRiding(bool riding);
  bool HasRider() const { return PlayerTrans && PlayerTrans->ActiveInScene(); }

  Ref<SceneObject> PlayerTrans;
  Ref<SceneObject> PlayerParent;
};

}  // namespace pipkin
