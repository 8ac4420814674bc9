#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/assets/assets.h"
#include "platform/math/color.h"

namespace pipkin {

enum class Season { Spring, Summer, Autumn, Winter };

// The colours of one hour under a clear sky.
struct Daylight {
  static Daylight Between(const Daylight& from, const Daylight& to, float share);

  float hour = 0.0f;
  Color zenith;
  Color horizon;
  Color glow;  // Around the sun.
  Color cloud;
  Color cloud_shade;
  Color light;  // Of the sun or the moon.
  Color ambient_sky;
  Color ambient_ground;
  float night = 0.0f;  // 1 shows the stars and the moon.
  SERIALISED(hour, zenith, horizon, glow, cloud, cloud_shade, light, ambient_sky, ambient_ground, night);
};

// All amounts run from 0 to 1.
struct Weather {
  static Weather Between(const Weather& from, const Weather& to, float share);

  float cloud = 0.0f;
  float grey = 0.0f;   // Drains the colours and softens the shadows.
  float gloom = 0.0f;  // Darkens.
  float fog = 0.0f;
  float rain = 0.0f;
  float snow = 0.0f;
  float wind = 0.0f;
  float lightning = 0.0f;
  // How likely it is to come by itself in each season, against the others.
  std::array<float, 4> odds{};
  SERIALISED(cloud, grey, gloom, fog, rain, snow, wind, lightning, odds);
};

// What a Sky can show; see definitions/sky/temperate.yaml.
class Climate : public Asset {
 public:
  std::vector<Daylight> day;  // In order of hour; the last leads round to the first.
  std::vector<Weather> weathers;
  SERIALISED(day, weathers);

  Daylight At(float hour) const;

  void OnLoaded() override;
};

}  // namespace pipkin
