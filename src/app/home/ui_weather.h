#pragma once

#include <vector>

#include "platform/scene/scene_object.h"

namespace pipkin {

class Texture;
class UiImage;
class UiSlider;
class UiToggle;

// All but Auto are places in the sky's list of weathers.
enum class WeatherType { Clear, Cloudy1, Cloudy2, Cloudy3, Cloudy4, Foggy, Rain, Snow, Stormy, Auto };

// The two panels over the scene's Sky. The weather chosen is stored; the time of day is not.
class UIWeather : public Component {
 public:
  // These two make way for the panels.
  Ref<SceneObject> Panel_Common;
  Ref<SceneObject> MiniMap;
  Ref<SceneObject> Panel_Weather;
  Ref<SceneObject> Panel_Time;
  // By weather id. The cloudy ones share the first of theirs.
  std::vector<Ref<UiToggle>> WeatherToggles;
  // Morning, midday, evening and night, like ImagerSet.
  std::vector<Ref<UiToggle>> TimeToggles;
  // When none is stored.
  WeatherType StartWeather = WeatherType::Auto;
  // Any hour of daylight unless it is above 0.
  float StartHour = -1.0f;
  Ref<UiSlider> sliderTime;  // The share of the day.
  Ref<UiImage> ImageBack;
  std::vector<Ref<Texture>> ImagerSet;
  SERIALISED(Panel_Common, MiniMap, Panel_Weather, Panel_Time, WeatherToggles, TimeToggles, StartWeather,
             StartHour, sliderTime, ImageBack, ImagerSet);

  void ShowWeather();
  void ShowTime();
  void Hide();
  // Closes the panels without bringing the rest back.
  void OverHide();

  // 1 stands for any of the cloudy ones.
  void SetWeatherID(int id);
  void AutoWeather();
  void ChangeTimeSlider();
  void ChangeTimeClick(int index);

 private:
  void OnStart() override;

  void DelayInit();
  void ShowCommon(bool shown);
};

}  // namespace pipkin
