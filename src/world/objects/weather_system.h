#pragma once

#include "platform/scene/scene_object.h"
#include "world/core/enumerations.h"

namespace pipkin::Thornmere {

class WeatherData;

// Draws the weather once a game day. Scenes that name the same `group` share theirs through the saved game.
class WeatherSystem : public Component {
 public:
  // Null in a scene without one.
  static WeatherSystem* Get() { return instance; }

  Ref<WeatherData> default_weather;        // Without one there is no weather at all.
  std::vector<Ref<WeatherData>> weathers;  // Only these come back from a saved game: list the default too.
  std::string group;
  float weather_change_time = 6.0f;  // The hour of the draw.
  SERIALISED(default_weather, weathers, group, weather_change_time);

  void ChangeWeather(WeatherData* weather);
  void ChangeWeatherRandom();

  WeatherData* GetWeather(const std::string& id) const;
  float GetLightMult() const;
  WeatherEffect GetWeatherEffect() const;
  bool HasWeatherEffect(WeatherEffect effect) const;

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  std::string WeatherKey() const { return "weather_" + group; }
  std::string DayKey() const { return "weather_day_" + group; }

  static inline Ref<WeatherSystem> instance;

  Ref<WeatherData> current_weather;
  Ref<SceneObject> current_weather_fx;
  float update_timer = 0.0f;
};

}  // namespace pipkin::Thornmere
