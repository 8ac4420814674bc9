/*
 * Lets the player set the weather and the hour of the current sky. The chosen weather goes to both
 * the preferences and the sky, and is restored by a delayed step after the start. The hour passes
 * through the slider, whose handler updates the sky, the picture and the toggles. Any of these may
 * be absent, so each is checked before use.
 */
#include "app/home/ui_weather.h"

#include "app/shell/player_prefs_key.h"
#include "platform/render/texture.h"
#include "platform/scene/showing.h"
#include "platform/sky/sky.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"

namespace pipkin {
namespace {

constexpr float kRestoreDelay = 1.0f;
constexpr int kFirstCloudy = 1;
constexpr int kLastCloudy = 4;

constexpr float kHoursInDay = 24.0f;
constexpr Vec2 kDaylightHours{6.0f, 18.0f};
constexpr float kEarliestShare = 0.01f;
constexpr std::array kDayPartStarts{6.0f, 11.0f, 15.0f, 20.0f};

bool IsWintry(int id) { return id == 8 || id == 9; }

// The small hours belong to the night before.
int DayPart(float hour) {
  // Counts the parts already begun: at 12 two have, which gives 1, and at 5 none has, which gives
  // -1 and wraps to 3, the night.
  const int begun = std::ranges::upper_bound(kDayPartStarts, hour) - kDayPartStarts.begin();
  return WrapIndex(begun - 1, kDayPartStarts.size());
}

// Releasing winter also sets spring, as a starting point for the automatic seasons.
void HoldWinter(Sky& sky, bool winter) {
  sky.automatic_season = !winter;
  sky.season = winter ? Season::Winter : Season::Spring;
}

void SwitchOn(UiToggle* toggle) {
  if (toggle) toggle->SetOn(true);
}

}  // namespace

void UIWeather::OnStart() {
  if (Sky* sky = Sky::Current())
    sky->hour = StartHour > 0.0f ? StartHour : Random().Float(kDaylightHours.x, kDaylightHours.y);
  CallLater("DelayInit", kRestoreDelay, [this] { DelayInit(); });
}

void UIWeather::DelayInit() {
  Sky* sky = Sky::Current();
  if (!sky) return;
  const int id = PlayerPrefsKey::WeatherID();
  // A stored choice comes before StartWeather, which matters only when nothing was chosen.
  if (id != PlayerPrefsKey::kNoWeatherChosen) {
    sky->SetWeather(id);
  } else if (StartWeather == WeatherType::Auto) {
    sky->SetWeather(static_cast<int>(WeatherType::Clear));
    PlayerPrefsKey::SetIsAutoWeather(true);
  } else {
    sky->SetWeather(static_cast<int>(StartWeather));
  }
  // Read after the branches, because the Auto one has just stored it.
  sky->automatic_weather = PlayerPrefsKey::IsAutoWeather();
  // A wintry choice needs its season held again, since only the weather's id is stored.
  if (IsWintry(id) && !sky->automatic_weather) HoldWinter(*sky, true);
}

void UIWeather::ShowWeather() {
  ShowCommon(false);
  Show(Panel_Weather);
  const int id = PlayerPrefsKey::WeatherID();
  // A stored 3 lights toggle 1, the one that stands for ids 1 to 4.
  SwitchOn(EntryAt(WeatherToggles, id >= kFirstCloudy && id <= kLastCloudy ? kFirstCloudy : id));
}

void UIWeather::ShowTime() {
  ShowCommon(false);
  Show(Panel_Time);
  if (sliderTime && Sky::Current()) sliderTime->SetValue(Sky::Current()->hour / kHoursInDay);
}

void UIWeather::Hide() {
  ShowCommon(true);
  OverHide();
}

void UIWeather::OverHide() {
  // SetShown is used because plain Hide would name this class's own method here.
  SetShown(Panel_Weather, false);
  SetShown(Panel_Time, false);
}

void UIWeather::ShowCommon(bool shown) {
  SetShown(Panel_Common, shown);
  SetShown(MiniMap, shown);
}

void UIWeather::SetWeatherID(int id) {
  // The id drawn is what gets stored, so a cloudy choice that came out as 3 is restored as 3 on
  // the next start.
  if (id == kFirstCloudy) id = Random().Int(kFirstCloudy, kLastCloudy + 1);
  PlayerPrefsKey::SetWeatherID(id);
  PlayerPrefsKey::SetIsAutoWeather(false);
  if (Sky* sky = Sky::Current()) {
    sky->automatic_weather = false;
    sky->SetWeather(id);
    HoldWinter(*sky, IsWintry(id));
  }
}

void UIWeather::AutoWeather() {
  PlayerPrefsKey::SetWeatherID(PlayerPrefsKey::kNoWeatherChosen);
  PlayerPrefsKey::SetIsAutoWeather(true);
  if (Sky* sky = Sky::Current()) sky->automatic_season = sky->automatic_weather = true;
}

void UIWeather::ChangeTimeSlider() {
  if (!sliderTime) return;
  // The lowest share, 0.01, is 0.24 of an hour, so the sky never gets hour 0 from the slider. The
  // correction uses the quiet setter, as this handler is already dealing with the change.
  if (sliderTime->Value() < kEarliestShare) sliderTime->SetValueQuietly(kEarliestShare);
  const float hour = sliderTime->Value() * kHoursInDay;
  if (Sky* sky = Sky::Current()) sky->hour = hour;
  if (ImageBack) ImageBack->picture = EntryAt(ImagerSet, DayPart(hour));
  SwitchOn(EntryAt(TimeToggles, DayPart(hour)));
}

void UIWeather::ChangeTimeClick(int index) {
  const bool known = index >= 0 && index < std::ssize(kDayPartStarts);
  // Index 0 sets the slider to 6 / 24, or 0.25. An unknown index sets 0, which ChangeTimeSlider
  // raises to its minimum.
  if (sliderTime) sliderTime->SetValue(known ? kDayPartStarts[index] / kHoursInDay : 0.0f);
}

}  // namespace pipkin
