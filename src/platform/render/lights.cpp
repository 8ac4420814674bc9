/*
 * Keeps suns, point lights and atmospheres in the render system's lists while they are enabled,
 * and finds the current sun and atmosphere as the first in each list.
 */
#include "platform/render/lights.h"

#include "platform/render/render_system.h"

namespace pipkin {

Sun* Sun::Current() {
  const std::vector<Sun*> suns = RenderSystem::Get().suns.All();
  return suns.empty() ? nullptr : suns.front();
}

void Sun::OnEnable() { RenderSystem::Get().suns.Join(this); }
void Sun::OnDisable() { RenderSystem::Get().suns.Leave(this); }

void PointLight::OnEnable() { RenderSystem::Get().point_lights.Join(this); }
void PointLight::OnDisable() { RenderSystem::Get().point_lights.Leave(this); }

Atmosphere& Atmosphere::Current() {
  const std::vector<Atmosphere*> in_play = RenderSystem::Get().atmospheres.All();
  // Asking can change the scene: with an empty list, this creates an object that carries a default
  // atmosphere.
  return in_play.empty() ? *SceneObject::Create("Atmosphere")->Add<Atmosphere>() : *in_play.front();
}

void Atmosphere::OnEnable() { RenderSystem::Get().atmospheres.Join(this); }
void Atmosphere::OnDisable() { RenderSystem::Get().atmospheres.Leave(this); }

}  // namespace pipkin
