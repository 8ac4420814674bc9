/*
 * Keeps the state that scenes share: stored preferences for coins and weather, and per-run
 * counters and times. The product list is read from the settings again at each request.
 */
#include "app/shell/player_prefs_key.h"

#include "platform/input/input.h"
#include "platform/scene/clock.h"
#include "platform/scene/fields.h"
#include "platform/services/preferences.h"
#include "platform/services/product.h"
#include "platform/ui/canvas.h"

namespace pipkin::PlayerPrefsKey {
namespace {

constexpr float kVoicePanelShield = 0.5f;  // Seconds.
constexpr int kFirstCoins = 50;

struct ProductLine {
  std::vector<std::string> titles;
  std::vector<std::string> links;
  SERIALISED(titles, links);
};

// Both lists are padded or cut to kProductCount, so callers can index either up to that count.
ProductLine ReadProductLine() {
  ProductLine line = ReadSettings<ProductLine>("build", "product_line");
  line.titles.resize(kProductCount);
  line.links.resize(kProductCount);
  return line;
}

}  // namespace

bool IsPointerOverUI() {
  if (Clock::Now() - *MoreCloseTime <= kVoicePanelShield) return true;
  // Without a touch the answer is false before the first one is read.
  return !Input::Touches().empty() && Ui::IsOver(Input::Touches().front().position);
}

// Stored inverted, so that the weather is automatic until the player chooses.
bool IsAutoWeather() { return Preferences::Int("IsAutoWeather") == 0; }
void SetIsAutoWeather(bool automatic) { Preferences::SetInt("IsAutoWeather", automatic ? 0 : 1); }

int WeatherID() { return Preferences::Int("WeatherID", kNoWeatherChosen); }
void SetWeatherID(int id) { Preferences::SetInt("WeatherID", id); }

int GetGameCoins() { return Preferences::Int("GameCoins", kFirstCoins); }

// The sum is made in 64 bits before clamping, so it cannot overflow: 30 coins and -50 give 0. The
// event is raised even when the total stays the same.
void AddGameCoins(int coins) {
  const int64_t total = Clamp<int64_t>(int64_t{GetGameCoins()} + coins, 0, std::numeric_limits<int>::max());
  Preferences::SetInt("GameCoins", static_cast<int>(total));
  OnCoinChange->Raise();
}

// The threshold grows with each showing: 0 after none, then 3, 6 and 10 after one, two and three.
bool CanShowMore() {
  const int shown = *changeMoreShowAdsNumber;
  return *changeMoreNumber >= (shown == 0 ? 0 : (shown + 1) * (shown + 2) / 2);
}

std::vector<std::string> AnimalUrl() { return ReadProductLine().links; }

int GetBuildIndex() {
  const std::vector<std::string> titles = ReadProductLine().titles;
  const auto row = std::ranges::find(titles, Product::Current().name);
  return row == titles.end() ? 0 : static_cast<int>(row - titles.begin());
}

}  // namespace pipkin::PlayerPrefsKey
