/*
 * Checks the weather draw, the exits between scenes and the zones that report visitors. The
 * weather is drawn from weighted entries and follows the saved day and hour, so the tests set the
 * clock and give the system time to react. Exits and zones are triggers, tested by moving an
 * animal or the player into them and letting frames run. Weather is also carried from scene to
 * scene.
 */
#include "world/core/game_data.h"
#include "world/objects/exit_zone.h"
#include "world/objects/weather_system.h"
#include "world/objects/zone.h"
#include "world/support/stocked_world.h"

namespace pipkin::Thornmere {
namespace {

class SurroundingsTest : public StockedWorld {
 protected:
  // Scenes that include this text share the weather group coast, as both scenes of the exit test
  // do.
  static constexpr char kSky[] = R"(
- WeatherSystem:
    group: coast
    default_weather: world/Weather/clear
    weathers: [world/Weather/clear, world/Weather/rain])";

  // The scene text refers to these entries by path, so they are defined before a test enters it.
  SurroundingsTest() {
    AddTemplates("drops: {name: Drops}");
    Define("Weather", R"(
clear: {class: WeatherData, id: clear}
rain: {class: WeatherData, id: rain, probability: 3, effect: Rain, light_mult: 0.7, weather_fx: test/drops})");
  }

  bool Raining() { return WeatherSystem::Get()->HasWeatherEffect(WeatherEffect::Rain); }
};

TEST_F(SurroundingsTest, WeatherIsDrawnByWeightOnceADayFromTheChangeHour) {
  Enter(kSky);
  int rainy = 0;
  for (int draw = 0; draw < 400; ++draw) {
    WeatherSystem::Get()->ChangeWeatherRandom();
    rainy += Raining();
  }
  // Rain has weight 3 and comes up in three of four draws, so 300 of 400 are expected. The spread
  // of such a count is about 8.7, which makes 30 a wide margin.
  EXPECT_NEAR(rainy, 300, 30);

  // With clear at weight 0 a draw has to give rain, so rain now tells that a draw took place.
  WeatherSystem::Get()->GetWeather("clear")->probability = 0.0f;
  const auto rains_at = [&](int day, float hour) {
    // Going back to the default first means that rain seen afterwards comes from a new draw and
    // not from the previous call.
    WeatherSystem::Get()->ChangeWeather(WeatherSystem::Get()->default_weather);
    Saved().day = day;
    Saved().day_time = hour;
    RunSeconds(1.1f);
    EXPECT_EQ(Exists("Drops"), Raining());
    return Raining();
  };
  EXPECT_TRUE(rains_at(1, 6.0f));
  // Day 1 has had its draw, so the later hour brings none. On day 5 nothing happens at 3, the draw
  // comes by 6, and at 7 it is already spent.
  EXPECT_FALSE(rains_at(1, 20.0f));
  EXPECT_FALSE(rains_at(5, 3.0f));
  EXPECT_TRUE(rains_at(5, 6.0f));
  EXPECT_FALSE(rains_at(5, 7.0f));
}

TEST_F(SurroundingsTest, AnExitTakesOnlyThePlayerAndTheWeatherGoesAlong) {
  AddScene("Shore", kSky + std::string(R"(
- {position: [0, 0, 30], BoxCollider: {size: 9, trigger: true}, ExitZone: {scene: Glade, entry_index: 2, entry_offset: [3, 0, 0]}})"));
  Enter(kSky + std::string(R"(
- {name: Hen, template: test/hen, position: [0, 0, 9]}
- {position: [10, 0, 0], BoxCollider: {size: 2, trigger: true}, ExitZone: {scene: Shore, go_to_index: 2}})"));
  // The hen waits on the exit for 1.5 seconds, and the scene must stay the same.
  Named("Hen").SetPosition({10, 0, 0});
  RunSeconds(1.5f);
  ASSERT_EQ(Scenes::ActiveName(), kScene);
  WeatherSystem::Get()->ChangeWeather(WeatherSystem::Get()->GetWeather("rain"));

  Player().Owner().SetPosition({10, 0, 0.8f});
  WaitForScene("Shore", 2.0f);
  RunSeconds(1.5f);
  EXPECT_EQ(Scenes::ActiveName(), "Shore") << "arriving inside an exit does not send the player back";
  // The player arrives at the exit's position plus entry_offset, which is 3 from a centre whose
  // box reaches 4.5. The arrival is therefore inside the trigger.
  EXPECT_THAT(Player().Owner().Position(), IsNear(Vec3(3, 0, 30), 0.1f));
  EXPECT_EQ(WeatherSystem::Get()->GetLightMult(), 0.7f);
}

TEST_F(SurroundingsTest, AZoneReportsWhoComesAndGoes) {
  Enter(R"(
- {Zone: {}}
- {name: Hen, template: test/hen, position: [0, 0, 9]}
- {position: [10, 0, 0], UniqueID: {unique_id: yard}, BoxCollider: {size: 4, trigger: true}, Zone: {}})");
  Zone& yard = *Zone::Get("yard");
  std::string heard;
  // The listener gets a null player when the visitor is something else.
  yard.onEnter.Join(nullptr, [&](PlayerCharacter* player) { heard += player ? "+player" : "+other"; });
  yard.onExit.Join(nullptr, [&](PlayerCharacter* player) { heard += player ? "-player" : "-other"; });
  for (const char* visitor : {"Hen", "Player"}) {
    const Vec3 home = PositionOf(visitor);
    Named(visitor).SetPosition({10, 0, 0});
    RunFrames(2);
    Named(visitor).SetPosition(home);
    RunFrames(2);
  }
  EXPECT_EQ(heard, "+other-other+player-player");
  EXPECT_TRUE(yard.IsInside(yard.PickRandomPosition()));
  // The box reaches from -2 to 2 in height, so this point is on its top face and counts as
  // outside. The XZ test ignores height.
  EXPECT_FALSE(yard.IsInside({10, 2, 0}));
  EXPECT_TRUE(yard.IsInsideXZ({10, 2, 0}));
}

}  // namespace
}  // namespace pipkin::Thornmere
