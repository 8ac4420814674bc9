/*
 * Registers the particle emitter and three camera classes under the names given here, along with
 * two operations that start and stop an emitter, so that all of them can be looked up by name.
 */
#include "platform/app/engine_classes.h"
#include "platform/render/material.h"
#include "platform/render/particles.h"
#include "platform/render/texture.h"
#include "platform/render/virtual_camera.h"
#include "platform/scene/registration.h"

namespace pipkin {

void RegisterEffectClasses() {
  Register<ParticleEmitter>("ParticleEmitter");
  RegisterOperation("PlayParticles", &ParticleEmitter::Play);
  RegisterOperation("StopParticles", &ParticleEmitter::Stop);
  Register<VirtualCamera>("VirtualCamera");
  Register<CameraMixer>("CameraMixer");
  Register<CameraDirector>("CameraDirector");
}

}  // namespace pipkin
