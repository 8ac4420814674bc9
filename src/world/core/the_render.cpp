/*
 * Moves the ambient light, the sun's strength and its shadows a small step per frame toward the
 * day or night settings, scaled by the weather, and turns the sun with the hour. OnStart notes the
 * sun's authored rotation, from which later turns are measured, and checks for the settings and
 * TheGame, which the frame code then uses without asking. A slower timer drives the pass that
 * wakes and sleeps selectables.
 */
#include "world/core/the_render.h"

#include "platform/base/log.h"
#include "platform/render/lights.h"
#include "platform/scene/clock.h"
#include "platform/scene/scenes.h"
#include "world/core/game_data.h"
#include "world/core/player_data.h"
#include "world/core/the_game.h"
#include "world/objects/selectable.h"
#include "world/objects/weather_system.h"
#include "world/player/the_camera.h"

namespace pipkin::Thornmere {
namespace {

// At this rate shadows take five seconds to go from full strength to none at nightfall.
constexpr float kFadePerSecond = 0.2f;
constexpr float kNoon = 12.0f;

}  // namespace

void TheRender::OnStart() {
  if (!GameData::Get() || !TheGame::Get()) {
    Log::Error("{} needs TheGame, and a TheData with settings", Owner().name);
    return SetEnabled(false);
  }
  dir_light = GetDirectionalLight();
  if (dir_light) start_rot = dir_light->Owner().Rotation();
  // The endless step lands on the targets at once, so a scene does not open with a fade. The
  // weather is left out here and eases in from the first frame.
  EaseLight(1.0f, kInfinity);
}

void TheRender::OnFrame() {
  EaseLight(GetLightMult(), kFadePerSecond * Clock::FrameTime());
  update_timer += Clock::FrameTime();
  if (update_timer > GameData::Get()->optim_refresh_rate) {
    update_timer = 0.0f;
    SlowUpdate();
  }
}

void TheRender::EaseLight(float weather_factor, float step) {
  const GameData& settings = *GameData::Get();
  const bool night = TheGame::Get()->IsNight();
  const auto ease = [step](float& value, float target) { value = StepToward(value, target, step); };

  ease(Atmosphere::Current().ambient_intensity,
       weather_factor *
           (night ? settings.night_light_ambient_intensity : settings.day_light_ambient_intensity));
  if (!dir_light) return;
  ease(dir_light->intensity,
       weather_factor * (night ? settings.night_light_dir_intensity : settings.day_light_dir_intensity));
  ease(dir_light->shadow_strength, night ? 0.0f : 1.0f);
  if (settings.rotate_shadows) {
    // Noon gives 0 and so the authored rotation; a quarter of a day later the sun has turned 90
    // degrees about the vertical.
    const float yaw = (PlayerData::Get()->day_time - kNoon) / PlayerData::kHoursInDay * 360.0f;
    dir_light->Owner().SetRotation(TurnAbout(kUp, yaw) * start_rot);
  }
}

void TheRender::SlowUpdate() {
  const TheCamera* camera = TheCamera::Get();
  if (!camera) return;
  const GameData& settings = *GameData::Get();
  const Vec3 centre = camera->GetTargetPosOffsetFace(settings.optim_facing_offset);
  for (Selectable* object : Selectable::GetAll()) {
    const float range = settings.optim_distance_multiplier * object->active_range;
    object->SetActive(Distance(object->GetPosition(), centre) < range, settings.optim_turn_off_whole_objects);
  }
}

Sun* TheRender::GetDirectionalLight() const { return Scenes::Find<Sun>(); }

float TheRender::GetLightMult() const {
  const WeatherSystem* weather = WeatherSystem::Get();
  return weather ? weather->GetLightMult() : 1.0f;
}

}  // namespace pipkin::Thornmere
