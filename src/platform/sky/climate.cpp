/*
 * Mixes neighbouring entries of the day into the light of any hour, and one weather into another,
 * once OnLoaded has made sure that neither list is empty.
 */
#include "platform/sky/climate.h"

#include "platform/base/data_node.h"

namespace pipkin {

Daylight Daylight::Between(const Daylight& from, const Daylight& to, float share) {
  using D = Daylight;
  // The hour is not mixed and stays that of `to`.
  Daylight mixed = to;
  for (auto color : {&D::zenith, &D::horizon, &D::glow, &D::cloud, &D::cloud_shade, &D::light,
                     &D::ambient_sky, &D::ambient_ground}) {
    mixed.*color = Lerp(from.*color, to.*color, share);
  }
  mixed.night = Lerp(from.night, to.night, share);
  return mixed;
}

Weather Weather::Between(const Weather& from, const Weather& to, float share) {
  using W = Weather;
  // The odds are not mixed and stay those of `to`.
  Weather mixed = to;
  for (auto amount : {&W::cloud, &W::grey, &W::gloom, &W::fog, &W::rain, &W::snow, &W::wind, &W::lightning}) {
    mixed.*amount = Lerp(from.*amount, to.*amount, share);
  }
  return mixed;
}

void Climate::OnLoaded() {
  if (day.empty() || weathers.empty())
    throw ContentError(asset_name + ": a climate needs a day and a weather");
}

Daylight Climate::At(float hour) const {
  // With hours 6, 12 and 20, hour 22 finds no later entry, so next is 3: from is 20, to wraps
  // round to 6, and the share is 2 / 10.
  const size_t next = std::ranges::upper_bound(day, hour, {}, &Daylight::hour) - day.begin();
  const Daylight& from = day[(next + day.size() - 1) % day.size()];
  const Daylight& to = day[next % day.size()];
  return Daylight::Between(from, to,
                           Unlerp(0.0f, Wrap(to.hour - from.hour, 24.0f), Wrap(hour - from.hour, 24.0f)));
}

}  // namespace pipkin
