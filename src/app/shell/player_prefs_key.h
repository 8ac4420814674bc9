#pragma once

#include <string>
#include <vector>

#include "platform/math/shapes.h"
#include "platform/scene/event.h"
#include "platform/scene/per_run.h"

// What the scenes of the home app tell each other, for one run or through the stored preferences.
namespace pipkin::PlayerPrefsKey {

// The home scene that was left last, to which the loading scenes return.
inline PerRun<std::string> BeforeScene{"MainScene"};
// In pixels, as it was at launch or when a home scene last opened.
inline PerRun<Rect> SafeArea{Rect{0.0f, 0.0f, 480.0f, 800.0f}};
// When the voice panel was last used.
inline PerRun<float> MoreCloseTime;
inline PerRun<Event<>> OnCoinChange;
inline PerRun<int> changeMoreNumber;
inline PerRun<int> changeMoreShowAdsNumber;

// Whether the first touch is meant for the interface. It is for a moment after the voice panel was used, too,
// so that the tap that closed it does not poke the animal.
bool IsPointerOverUI();

bool IsAutoWeather();
void SetIsAutoWeather(bool automatic);
inline constexpr int kNoWeatherChosen = 11;
int WeatherID();
void SetWeatherID(int id);

int GetGameCoins();
// Never leaves less than none.
void AddGameCoins(int coins);
bool CanShowMore();

// The sister games are listed in the `product_line` section of settings/build.yaml.
inline constexpr int kProductCount = 25;
// Always kProductCount store links; those that the build does not give are empty.
std::vector<std::string> AnimalUrl();
// This game's own row among them; 0 when it has none.
int GetBuildIndex();

}  // namespace pipkin::PlayerPrefsKey
