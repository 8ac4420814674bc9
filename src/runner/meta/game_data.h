#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/per_run.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/showing.h"

namespace pipkin::runner {

// What the runner's scenes share until the application ends.
struct GameData {
  static inline PerRun<bool> Sound_state{true};
  static inline PerRun<bool> Music_state{true};
  // The price of a continue.
  static constexpr int Coin_relive = 50;
  static inline PerRun<int> restartGameNum;
  static inline PerRun<int> clickSelectScene;
  static inline PerRun<bool> loadInternalAds;

  // Takes the two switches from the preferences.
  static void LoadSwitches();
};

// The `runner` section of settings/build.yaml.
struct RunnerSettings {
  static const RunnerSettings& Current();

  // What a shared message says before the link to the store.
  std::string share_opening;
  std::string social_page;
  // Package ids, for the pages 1 to 8 of the panel of other games.
  std::vector<std::string> promoted_packages;
  // For developers: holding D in the store erases every preference.
  bool store_reset_key = false;
  SERIALISED(share_opening, social_page, promoted_packages, store_reset_key);
};

// The preferences that more than one class knows. Players' devices hold them, so the spellings stay.
namespace Stored {

inline constexpr char kCoins[] = "TotalCoins";
inline constexpr char kMissionReward[] = "AddMissionCoins";
inline constexpr char kBestDistance[] = "BestDistance";
inline constexpr char kSoundOn[] = "SoundOn";
inline constexpr char kMusicOn[] = "MusicOn";

// What the store has made of each power-up.
inline constexpr char kMagnetStrength[] = "MagnetCount_Ingame";
inline constexpr char kMultiplierStrength[] = "MultiplierCount_Ingame";
inline constexpr char kFlyStrength[] = "FlyPower_Ingame";
inline constexpr char kJumpStrength[] = "JumpPower_Ingame";

// What is left to do of the missions. A run counts them down, past zero too.
inline constexpr char kCoinsLeft[] = "MissionCoinsCount";
inline constexpr char kMagnetsLeft[] = "MissionMagnetPowerCount";
inline constexpr char kJetPacksLeft[] = "MissionFlyPowerCount";
inline constexpr char kMultipliersLeft[] = "Mission2XPowerCount";
inline constexpr char kShoesLeft[] = "MissionJumpPowerCount";
inline constexpr char kJumpsLeft[] = "MissionJumpCount";
inline constexpr char kRollsLeft[] = "MissionRoll/SlideCount";
inline constexpr char kBarrelsLeft[] = "MissionDestroyBarrelCount";
inline constexpr char kPotsLeft[] = "MissionDestroyPotsCount";

// An animal's own level of "Magnet", "Multi", "Fly" or "Jump".
std::string Upgrade(int animal, std::string_view power);

void Add(std::string_view key, int amount, int fallback = 0);
inline void CountDown(std::string_view key) { Add(key, -1); }

}  // namespace Stored

inline constexpr char kChapterScene[] = "SelectScene";
inline constexpr char kFirstLevelScene[] = "Scene_TrainWayRunner_Block";

// The runner tells things apart by a word in their tag or name.
inline bool Contains(std::string_view text, std::string_view word) { return text.find(word) != text.npos; }

using Objects = std::vector<Ref<SceneObject>>;
inline void SetAllShown(const Objects& list, bool shown) {
  for (SceneObject* object : list) SetShown(object, shown);
}
inline void ShowFirst(const Objects& list, int count) {
  for (int i = 0; i < count && i < std::ssize(list); ++i) Show(list[i]);
}
// Any entry but the last `spared` ones; the first when that leaves none.
SceneObject* DrawFrom(const Objects& list, int spared = 0);

}  // namespace pipkin::runner
