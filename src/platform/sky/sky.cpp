/*
 * Moves a clock, a season and a weather on in each late frame and turns them into what is seen.
 * Advance leaves the current mix in now_; the climate's light for the hour is then dulled by it,
 * and that one result feeds the sky's material, the atmosphere and sun, and the rain and snow.
 * Advance must come first, since the later steps read now_, flash_ and snow_cover_. The frame does
 * nothing until OnStart has found a climate and made the material.
 */
#include "platform/sky/sky.h"

#include "platform/render/camera.h"
#include "platform/render/lights.h"
#include "platform/render/material.h"
#include "platform/render/particles.h"
#include "platform/render/rendering.h"
#include "platform/scene/clock.h"
#include "platform/scene/roster.h"

namespace pipkin {
namespace {

constexpr float kSunrise = 5.5f;
constexpr float kSunset = 18.5f;
constexpr float kNoonElevation = 55.0f;
// The least height of the light's direction, which keeps the shadows of dawn and dusk in bounds.
constexpr float kLowestLight = 0.35f;
constexpr Vec3 kMoonlightFrom{-0.35f, 0.8f, 0.5f};
// Low and across from the noon sun, where those who have the light behind them see it.
constexpr Vec3 kMoonAt{0.13f, 0.24f, -1.0f};
constexpr Vec2 kThickFog{2.0f, 26.0f};
constexpr Vec2 kDriftSpeed{0.012f, 0.09f};  // In calm and in a gale.
constexpr float kCloudPeriod = 64.0f;       // Of the pattern in the shader.
constexpr Vec2 kStrikeSeconds{4.0f, 11.0f};
constexpr float kFlashSeconds = 0.45f;
constexpr float kSnowingOverSeconds = 5.0f;
constexpr Color kOvercastTint{0.95f, 0.99f, 1.07f};
constexpr Color kFlashColor{0.9f, 0.92f, 1.0f};

Roster<Sky> skies;

// With months counted from 1, March gives (3 + 9) % 12 / 3 = 0, Spring, and December gives 9 / 3 =
// 3, Winter.
Season SeasonOf(int month) { return static_cast<Season>((month + 9) % 12 / 3); }

Color Greyed(const Color& color, float share) {
  const float brightness = 0.3f * color.r + 0.55f * color.g + 0.15f * color.b;
  return Lerp(color, kOvercastTint * brightness, share).WithAlpha(1.0f);
}

}  // namespace

Sky* Sky::Current() { return skies.First(); }

void Sky::OnEnable() { skies.Join(this); }

void Sky::OnDisable() {
  skies.Leave(this);
  // The number is global and would otherwise keep the ground white after the sky has gone.
  Rendering::Globals().numbers["_SnowCover"] = 0.0f;
}

void Sky::OnStart() {
  const Material* usual = Assets::Load<Material>("sky/day");
  if (!climate || !usual) return;
  // A copy, since Paint writes into it every frame and the loaded material may be in use
  // elsewhere.
  material_ = Assets::Keep(usual->Copy(), this);
  random_ = RandomGenerator(Random().Bits());
  // Precipitate overwrites the emitters' rates, so the full ones are kept from here.
  if (rain) full_rain_rate_ = rain->rate;
  if (snow) full_snow_rate_ = snow->rate;
  weather = Clamp(weather, 0, static_cast<int>(climate->weathers.size()) - 1);
  weather_left_ = random_.Float(weather_seconds.x, weather_seconds.y);
  changed_ = 1.0f;
  snow_cover_ = season == Season::Winter ? 1.0f : 0.0f;
}

void Sky::SetWeather(int index) {
  if (!climate || index < 0 || index >= std::ssize(climate->weathers)) return;
  // Restarted even when the weather stays the same, or an automatic draw of the current one would
  // be repeated every frame.
  weather_left_ = random_.Float(weather_seconds.x, weather_seconds.y);
  if (index == weather) return;
  weather = index;
  // Starts from the mix of this moment, so a change that cuts into another does not jump.
  from_ = now_;
  changed_ = 0.0f;
}

void Sky::OnLateFrame() {
  if (!material_) return;
  Advance(Clock::FrameTime());
  const Daylight daylight = Weathered(climate->At(hour));
  night_ = daylight.night;
  Paint(daylight);
  if (lights_scene) Light(daylight);
  Precipitate(daylight);
}

void Sky::Advance(float seconds) {
  if (minutes_per_day > 0.0f) hour = Wrap(hour + seconds * 24.0f / (minutes_per_day * 60.0f), 24.0f);
  if (automatic_season) season = SeasonOf(Clock::LocalDate().month);
  if (automatic_weather && (weather_left_ -= seconds) <= 0.0f) DrawWeather();
  changed_ = change_seconds > 0.0f ? Clamp01(changed_ + seconds / change_seconds) : 1.0f;
  now_ = Weather::Between(from_, climate->weathers[weather], Smooth01(changed_));

  drift_.x = Wrap(drift_.x + Lerp(kDriftSpeed.x, kDriftSpeed.y, now_.wind) * seconds, kCloudPeriod);
  // Snow lies only once it has fallen, so a fine day in the calendar's winter is green.
  const bool white = season == Season::Winter && (!automatic_season || now_.snow > 0.0f);
  snow_cover_ = StepToward(snow_cover_, white ? 1.0f : 0.0f, seconds / kSnowingOverSeconds);
  Strike(seconds);
}

// Picks by weight in one pass: a weather replaces the earlier pick with a chance of its odds over
// the total so far. With odds 1 and 3 the first is taken, then the second replaces it 3 times in
// 4. If all odds are 0, the current weather stays.
void Sky::DrawWeather() {
  int drawn = weather;
  float total = 0.0f;
  for (int i = 0; i < std::ssize(climate->weathers); ++i) {
    const float odds = climate->weathers[i].odds[static_cast<int>(season)];
    total += odds;
    if (odds > 0.0f && random_.Float(0.0f, total) <= odds) drawn = i;
  }
  SetWeather(drawn);
}

void Sky::Strike(float seconds) {
  flash_ = StepToward(flash_, 0.0f, seconds / kFlashSeconds);
  // The countdown runs at the strength of the lightning: at 0.5 a gap of 6 seconds lasts 12, and
  // at 0 it stands still.
  strike_in_ -= seconds * now_.lightning;
  if (strike_in_ > 0.0f) return;
  strike_in_ = random_.Float(kStrikeSeconds.x, kStrikeSeconds.y);
  flash_ = 1.0f;
  onLightning.Raise();
}

Daylight Sky::Weathered(Daylight d) const {
  const auto dull = [&](Color& color, float gloom_share) {
    color = Greyed(color, now_.grey) * (1.0f - now_.gloom * gloom_share);
    color = Lerp(color, kFlashColor, flash_ * flash_ * 0.6f).WithAlpha(1.0f);
  };
  for (Color* color : {&d.zenith, &d.horizon, &d.glow, &d.cloud, &d.cloud_shade}) dull(*color, 0.55f);
  // The scene stays brighter than its sky, so that the animals can always be seen.
  for (Color* color : {&d.light, &d.ambient_sky, &d.ambient_ground}) dull(*color, 0.15f);
  // Comes after the dulling, so that fog blends toward the horizon as it now looks, which is also
  // the fog's colour.
  for (Color* color : {&d.zenith, &d.cloud, &d.cloud_shade})
    *color = Lerp(*color, d.horizon, now_.fog * 0.85f);
  return d;
}

// Half a turn from sunrise to sunset: kLeft at 5.5, the noon direction at 12, the opposite of
// kLeft at 18.5. At other hours the sine is negative and the sun is below the horizon.
Vec3 Sky::TowardSun(float at_hour) const {
  const float turn = kPi * (at_hour - kSunrise) / (kSunset - kSunrise);
  const Vec3 noon = TurnAbout(kRight, -kNoonElevation) * kForward;
  return Owner().Rotation() * (kLeft * std::cos(turn) + noon * std::sin(turn));
}

void Sky::Paint(const Daylight& d) {
  const float clear = 1.0f - now_.grey;
  material_->SetColor("_Zenith", d.zenith);
  material_->SetColor("_Glow", d.glow);
  material_->SetColor("_Cloud", d.cloud);
  material_->SetColor("_CloudShade", d.cloud_shade);
  material_->SetVector("_SunDisc", Vec4(TowardSun(hour), clear * (1.0f - d.night)));
  material_->SetVector("_MoonDisc", Vec4(Owner().Rotation() * Normalised(kMoonAt), clear * d.night));
  material_->SetVector("_Drift", Vec4(drift_, 0.0f, 0.0f));
  material_->SetNumber("_Cover", now_.cloud);
  material_->SetKeyword("NIGHT", d.night > 0.0f);

  Atmosphere& air = Atmosphere::Current();
  air.sky = material_;
  air.fog_color = d.horizon;
  Rendering::Globals().numbers["_SnowCover"] = snow_cover_;
}

void Sky::Light(const Daylight& d) {
  Atmosphere& air = Atmosphere::Current();
  air.ambient_sky = d.ambient_sky;
  air.ambient_ground = d.ambient_ground;
  air.ambient_intensity = Lerp(1.0f, 1.25f, now_.grey);  // What the clouds take from the sun, they scatter.
  // Visibility is judged by ratio, not by difference.
  const auto visibility = [&](float clear, float thick) {
    // Clear 220 and thick 26 give 220 at fog 0, about 76 at 0.5 and 26 at 1. The max keeps a clear
    // distance already below the thick one from changing.
    return clear * std::pow(thick / std::max(clear, thick), now_.fog);
  };
  air.fog_start = visibility(clear_fog.x, kThickFog.x);
  air.fog_end = visibility(clear_fog.y, kThickFog.y);

  Sun* sun = Sun::Current();
  if (!sun) return;
  // Held within the day, so that the light does not follow the sun below the horizon while night
  // blends in the moon's direction.
  const Vec3 toward_sun = TowardSun(Clamp(hour, kSunrise, kSunset));
  const Vec3 toward_light = Lerp(WithY(toward_sun, std::max(toward_sun.y, kLowestLight)),
                                 Owner().Rotation() * kMoonlightFrom, d.night);
  sun->Owner().SetRotation(Facing(-toward_light));
  sun->color = d.light;
  sun->intensity = Lerp(1.0f, 0.4f, now_.grey);
  sun->shadow_strength = Lerp(1.0f, 0.45f, now_.grey);
}

void Sky::Precipitate(const Daylight& d) {
  const SceneObject* centre = anchor ? anchor.Get() : Camera::Main() ? &Camera::Main()->Owner() : &Owner();
  const auto fall = [&](ParticleEmitter* emitter, float rate, float slant) {
    if (!emitter) return;
    emitter->Owner().SetPosition(centre->Position() + kUp * (emitter->box.y * 0.5f));
    emitter->rate = rate;
    emitter->direction = kDown + kLeft * (now_.wind * slant);
    emitter->tint = Lerp(kWhite, d.ambient_sky, d.night);
  };
  fall(rain, full_rain_rate_ * now_.rain, 0.35f);
  fall(snow, full_snow_rate_ * now_.snow, 1.2f);
}

}  // namespace pipkin
