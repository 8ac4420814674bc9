/*
 * Registers the animation classes under text names equal to their C++ names. The two are separate,
 * so renaming a class leaves its registered name unchanged.
 */
#include "platform/animation/animator.h"
#include "platform/animation/constant_motion.h"
#include "platform/animation/spring_bone.h"
#include "platform/app/engine_classes.h"
#include "platform/render/model.h"
#include "platform/scene/registration.h"

namespace pipkin {

void RegisterAnimationClasses() {
  Register<AnimationGraph>("AnimationGraph");
  Register<Animator>("Animator");
  Register<ConstantMotion>("ConstantMotion");
  Register<SpringBone>("SpringBone");
}

}  // namespace pipkin
