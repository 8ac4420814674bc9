#pragma once

#include "platform/math/random.h"
#include "platform/scene/event.h"
#include "platform/scene/scene_object.h"
#include "platform/sky/climate.h"

namespace pipkin {

class Material;
class ParticleEmitter;

// Time of day, season and weather. It paints the sky, sets the Sun and the Atmosphere, lets rain and snow
// fall and whitens the ground in winter. The sun stands toward its object's +z at noon. Start from the
// template, which brings a sun, an atmosphere, the rain and the snow:
//
//   {template: sky/sky, Sky: {hour: 10, anchor: Animal}}
//
// A scene with lighting of its own takes `Sky: {climate: sky/temperate, lights_scene: false}` and sets
// `hour`, or just a fixed sky: `Atmosphere: {sky: sky/day}`.
class Sky : public EngineComponent {
 public:
  // The first in play, or null.
  static Sky* Current();

  Ref<Climate> climate;
  float hour = 10.0f;            // 0 to 24.
  float minutes_per_day = 0.0f;  // 0 stops the clock.
  Season season = Season::Spring;
  bool automatic_season = false;  // Follows the calendar.
  bool automatic_weather = false;
  Vec2 weather_seconds{60.0f, 150.0f};  // The range of how long an automatic weather lasts.
  float change_seconds = 3.0f;
  int weather = 0;  // A place in the climate's list; change it with SetWeather.
  // Rain and snow fall about it, or without one about the main camera.
  Ref<SceneObject> anchor;
  // Birds and crickets, and wind, rain and thunder, from 0 to 1.
  float ambient_volume = 0.5f;
  float weather_volume = 1.0f;
  // Off, it leaves the sun and the ambient light alone and only colours the fog.
  bool lights_scene = true;
  Vec2 clear_fog{45.0f, 220.0f};  // Where the haze of fine weather starts and ends.
  Ref<ParticleEmitter> rain;
  Ref<ParticleEmitter> snow;
  SERIALISED(climate, hour, minutes_per_day, season, automatic_season, automatic_weather, weather_seconds,
             change_seconds, weather, anchor, ambient_volume, weather_volume, lights_scene, clear_fog, rain,
             snow);

  Event<> onLightning;

  // Comes on over `change_seconds`. An index outside the list is ignored.
  void SetWeather(int index);
  // As they are at this moment, within a change too.
  const Weather& Conditions() const { return now_; }
  float Night() const { return night_; }
  float SnowCover() const { return snow_cover_; }

  void OnEnable() override;
  void OnStart() override;
  void OnLateFrame() override;
  void OnDisable() override;

 private:
  void Advance(float seconds);
  void DrawWeather();
  void Strike(float seconds);
  Daylight Weathered(Daylight daylight) const;
  void Paint(const Daylight& daylight);
  void Light(const Daylight& daylight);
  void Precipitate(const Daylight& daylight);
  Vec3 TowardSun(float at_hour) const;

  Ref<Material> material_;
  RandomGenerator random_;  // Its own, so that the weather leaves the rules' draws alone.
  Weather from_;
  Weather now_;
  Vec2 drift_;
  float changed_ = 1.0f;
  float weather_left_ = 0.0f;
  float strike_in_ = 2.0f;
  float flash_ = 0.0f;
  float night_ = 0.0f;
  float snow_cover_ = 0.0f;
  float full_rain_rate_ = 0.0f;
  float full_snow_rate_ = 0.0f;
};

}  // namespace pipkin
