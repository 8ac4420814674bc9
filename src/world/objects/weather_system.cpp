/*
 * Keeps one weather current, along with its effect object, and remembers it in the saved game. The
 * start restores the saved weather or takes the default, and a check about once a second makes the
 * daily draw. Both go through ChangeWeather, which stores the id and replaces the effect.
 */
#include "world/objects/weather_system.h"

#include "platform/math/random.h"
#include "platform/scene/clock.h"
#include "world/core/game_data.h"
#include "world/core/player_data.h"
#include "world/player/the_camera.h"

namespace pipkin::Thornmere {
namespace {

constexpr float kSlowSeconds = 1.0f;

}  // namespace

void WeatherSystem::OnCreate() {
  instance = this;
  if (!default_weather) SetEnabled(false);
}

void WeatherSystem::OnStart() {
  const PlayerData& game = *PlayerData::Get();
  const bool saved = game.HasCustomString(WeatherKey());
  // A saved id that is not in `weathers` gives null, which ChangeWeather ignores; the light
  // multiplier is then 1 until a weather is set.
  ChangeWeather(saved ? GetWeather(game.GetCustomString(WeatherKey())) : default_weather.Get());
}

void WeatherSystem::OnFrame() {
  update_timer += Clock::FrameTime();
  if (update_timer <= kSlowSeconds) return;
  update_timer = 0.0f;
  PlayerData& game = *PlayerData::Get();
  // The saved day prevents a second draw after a reload. If the last draw was on day 4 and the
  // hour is 6, day 5 at 5.5 still waits and day 5 at 6 draws. Several skipped days bring one draw.
  if (game.GetCustomInt(DayKey()) >= game.day || game.day_time < weather_change_time) return;
  ChangeWeatherRandom();
  game.SetCustomInt(DayKey(), game.day);
}

void WeatherSystem::ChangeWeather(WeatherData* weather) {
  // Drawing the current weather again leaves its effect running instead of restarting it.
  if (!weather || weather == current_weather) return;
  current_weather = weather;
  PlayerData::Get()->SetCustomString(WeatherKey(), weather->id);
  if (current_weather_fx) current_weather_fx->Destroy();
  const TheCamera* camera = TheCamera::Get();
  const Vec3 pos = camera ? camera->GetTargetPos() : Owner().Position();
  current_weather_fx = weather->weather_fx ? weather->weather_fx->Copy(pos, kNoRotation) : nullptr;
}

void WeatherSystem::ChangeWeatherRandom() {
  if (weathers.empty()) return;
  const auto weight = [](const WeatherData* weather) { return weather ? weather->probability : 0.0f; };
  float total = 0.0f;
  for (const WeatherData* weather : weathers) total += weight(weather);
  float draw = Random().Float(0.0f, total);
  for (WeatherData* weather : weathers) {
    // Weights 1 and 3 give a total of 4. A draw of 2.5 is not below 1, so it drops to 1.5, which
    // is below 3 and picks the second.
    if (draw < weight(weather)) return ChangeWeather(weather);
    draw -= weight(weather);
  }
  // Reached when all weights are zero, or when the draw falls at the very end of the total.
  ChangeWeather(default_weather);
}

WeatherData* WeatherSystem::GetWeather(const std::string& id) const {
  const auto found =
      std::ranges::find_if(weathers, [&](const WeatherData* each) { return each && each->id == id; });
  return found != weathers.end() ? found->Get() : nullptr;
}

float WeatherSystem::GetLightMult() const { return current_weather ? current_weather->light_mult : 1.0f; }

WeatherEffect WeatherSystem::GetWeatherEffect() const {
  return current_weather ? current_weather->effect : WeatherEffect::None;
}

bool WeatherSystem::HasWeatherEffect(WeatherEffect effect) const {
  return current_weather && current_weather->effect == effect;
}

}  // namespace pipkin::Thornmere
