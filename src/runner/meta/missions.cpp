/*
 * Drives the chain of missions entirely from preferences. A run counts the counters down; each
 * frame OnFrame reads them back, writes the three labels and, once all three tasks are done,
 * stores the reward, sets the counters for the next mission and raises the level. A flag for each
 * task links this to the banners: ShowTasks marks it open while something is left, and
 * TakeAnnouncement marks it announced once its counter has run out. OnStart must have set the
 * first targets before the level means anything.
 */
#include "runner/meta/missions.h"

#include "platform/base/log.h"
#include "platform/services/preferences.h"
#include "runner/meta/game_data.h"
#include "runner/meta/sound_controller.h"

namespace pipkin::runner {
namespace {

using namespace Stored;

constexpr char kLevel[] = "Mission";
constexpr char kBegun[] = "startDailes";
// The values of a task's flag.
constexpr int kOpen = 1;
// Stays until ShowTasks finds the counter above zero again and reopens the flag, so a later
// mission on the same counter can have its own banner.
constexpr int kAnnounced = 2;

struct Task {
  const char* counter;
  const char* open_text;  // What is left follows it.
  const char* done_text;
  const char* flag;
  // Used when the counter has no stored value. With 0 a missing counter counts as done; with 30 it
  // counts as 30 left.
  int unset_counter = 0;
};

struct Target {
  const char* counter;
  int count;
};

struct Mission {
  Task tasks[3];
  int reward;
  // Must cover the three counters that the next mission's tasks read. One left out would keep its
  // old value, and at zero or below that task would count as done at once.
  std::vector<Target> next_targets;
};

const std::vector<Target> kFirstTargets{{kCoinsLeft, 3000}, {kMagnetsLeft, 20}, {kJumpsLeft, 100}};

// A text's number need not be its target. Tasks flagged "LeftSwipe" or "RightSwipe" get no banner.
const Mission kMissions[] = {
    {{{kCoinsLeft, "Collect 3000 coins, Left ", "Collect 3000 coins", "CollectCoins"},
      {kMagnetsLeft, "Collect  20 Magnet, Left ", "Collect 20 Magnet", "LeftSwipe"},
      {kJumpsLeft, "Jump 200 times, Left ", "Jump 200 times", "JumpCount"}},
     100,
     {{kCoinsLeft, 5000}, {kMagnetsLeft, 30}, {kJetPacksLeft, 20}}},
    {{{kJetPacksLeft, "Collect 20 Jet Pack, Left ", "Collect 20 Jet Pack", "RightSwipe"},
      {kMagnetsLeft, "Collect 30 Magnet ", "Collect 30 Magnet", "LeftSwipe", 30},
      {kCoinsLeft, "Collect 5000 coins, Left ", "Collect 5000 coins", "CollectCoins"}},
     500,
     {{kCoinsLeft, 7000}, {kJumpsLeft, 300}, {kJetPacksLeft, 30}}},
    {{{kCoinsLeft, "Collect 7000 coins, Left ", "Collect 7000 coins", "CollectCoins"},
      {kJetPacksLeft, "Collect 30 Jet Pack, Left ", "Collect 30 Jet Pack ", "LeftSwipe"},
      {kJumpsLeft, "Jump 300 times, Left ", "Jump 300 times", "JumpCount"}},
     1000,
     {{kCoinsLeft, 9000}, {kMagnetsLeft, 20}, {kBarrelsLeft, 20}}},
    {{{kMagnetsLeft, "Collect 20 Magnet , Left ", "Collect 20 Magnet", "MagnerPower"},
      {kBarrelsLeft, "Destroy 20 Barrels, Left ", "Destroy 20 Barrels", "Barrel"},
      {kCoinsLeft, "Collect 9000 coins, Left ", "Collect 9000 coins", "CollectCoins"}},
     1500,
     {{kMagnetsLeft, 40}, {kMultipliersLeft, 60}, {kShoesLeft, 20}}},
    {{{kMagnetsLeft, "Collect 40 Magnet, Left ", "Collect 40 Magnet ", "MagnerPower"},
      {kShoesLeft, "Collect 20 Jump Powers, Left ", "Collect 20 Jump Powers", "JumpPower"},
      {kMultipliersLeft, "Collect 60 2X Powers, Left ", "Collect 60 2X Powers", "2XPower"}},
     2000,
     {{kCoinsLeft, 12000}, {kShoesLeft, 40}, {kRollsLeft, 20}}},
    {{{kCoinsLeft, "Collect 12000 coins, Left ", "Collect 12000 coins", "CollectCoins"},
      {kRollsLeft, "Roll/Slide 20 times, Left ", "Roll/Slide 20 times", "Roll/Slide"},
      {kShoesLeft, "Collect 40 Jump,Left ", "Collect 40 Jump ", "JumpPower"}},
     2500,
     {{kMagnetsLeft, 40}, {kJetPacksLeft, 60}, {kMultipliersLeft, 80}}},
    {{{kMagnetsLeft, "Collect  20 Magnet, Left ", "Collect  20 Magnet", "LeftSwipe"},
      {kJetPacksLeft, "Collect 60 Jet Pack, Left ", "Collect 60 Jet Pack", "FlyPower"},
      {kMultipliersLeft, "Collect 80 2X Powers,Left ", "Collect 80 2X Powers", "2XPower"}},
     3000,
     {{kRollsLeft, 60}, {kBarrelsLeft, 80}, {kPotsLeft, 100}}},
    {{{kRollsLeft, "Roll/Slide 60 times, Left ", "Roll/Slide 60 times", "Roll/Slide"},
      {kBarrelsLeft, "Destroy 80 Barrels, Left ", "Destroy 80 Barrels", "Barrel"},
      {kPotsLeft, "Destroy 80 Pots, Left ", "Destroy 80 Pots", "Pots"}},
     3500,
     {{kJetPacksLeft, 40}, {kMagnetsLeft, 50}, {kPotsLeft, 200}}},
    {{{kJetPacksLeft, "Collect 20 Jet Pack Powers, Left ", "Collect 20 Jet Pack Powers", "LeftSwipe"},
      {kMagnetsLeft, "Collect 30 MagnetPowers ", "Collect 30 MagnetPowers", "RightSwipe", 30},
      {kPotsLeft, "Destroy 200 Pots, Left ", "Destroy 200 Pots", "Pots"}},
     4000,
     {{kCoinsLeft, 20000}, {kBarrelsLeft, 120}, {kPotsLeft, 400}}},
    {{{kCoinsLeft, "Collect 20000 coins, Left ", "Collect 20000 coins", "CollectCoins"},
      {kBarrelsLeft, "Destroy  120 Barrels, Left ", "Destroy  120 Barrels", "Barrel"},
      {kPotsLeft, "Destroy 400 Pots, Left ", "Destroy 400 Pots", "Pots"}},
     5000,
     {}},
};
// Levels count from 1, so this is also the last valid level. Finishing it stores 11, which ends
// the chain.
constexpr int kLastLevel = std::size(kMissions);

// Counter and flag must both match a task's, spelling included, or the banner never finds that
// flag open.
struct Banner {
  const char* counter;
  const char* flag;
  const char* text;
};

constexpr Banner kBanners[] = {
    {kCoinsLeft, "CollectCoins", "Collect Coins Completed"},
    {kMagnetsLeft, "MagnerPower", "Collect Magnet Power Completed"},
    {kJetPacksLeft, "FlyPower", "Collect JetPack Power Completed"},
    {kMultipliersLeft, "2XPower", "Collect Coin Multiplier Power Completed"},
    {kShoesLeft, "JumpPower", "Collect Extra Jump Power Completed"},
    {kRollsLeft, "Roll/Slide", "Slide and Roll Completed"},
    {kBarrelsLeft, "Barrel", "Destroy Barrels Completed"},
    {kPotsLeft, "Pots", "Destroy Pots Completed"},
    {kJumpsLeft, "JumpCount", "Jump Completed"},
};

void Aim(const std::vector<Target>& targets) {
  for (const auto& [counter, count] : targets) Preferences::SetInt(counter, count);
}

}  // namespace

void Missions::OnStart() {
  Static = this;
  // Only the first start on a device sets targets and moves the level from 0 to 1. Later starts
  // find the mark and keep the progress.
  if (Preferences::Int(kBegun) <= 0) {
    Aim(kFirstTargets);
    Add(kLevel, 1);
    Add(kBegun, 1);
  }
  Hide(task1_Tickmark);
}

void Missions::OnFrame() {
  // Goes on to the next level in the same frame, so the labels never stay on a finished mission.
  // It stops at the first level with a task still open.
  for (int level = Preferences::Int(kLevel); level >= 1 && level <= kLastLevel && ShowTasks(level); ++level) {
    Complete(level);
  }
}

bool Missions::ShowTasks(int level) {
  UiText* const labels[] = {task1, task2, task3};
  SceneObject* const ticks[] = {task1_Tickmark, task2_Tickmark, task3_Tickmark};
  bool all_done = true;
  // Does not stop at an open task, because every label needs its text.
  for (int slot = 0; slot < 3; ++slot) {
    const Task& task = kMissions[level - 1].tasks[slot];
    // Runs count past zero, so anything below 1 is done. With 1200 left, the first task reads
    // "Collect 3000 coins, Left 1200".
    if (const int left = Preferences::Int(task.counter, task.unset_counter); left >= 1) {
      labels[slot]->text = task.open_text + std::to_string(left);
      Preferences::SetInt(task.flag, kOpen);
      all_done = false;
    } else {
      // The flag is left alone here: still open, it tells TakeAnnouncement that the banner is due.
      labels[slot]->text = task.done_text;
      Show(ticks[slot]);
      if (level == 1 && slot == 1) Log::Info("Swipe Left at missions");
    }
  }
  return all_done;
}

// Finishing mission 1 stores a reward of 100, sets coins to 5000, magnets to 30 and jet packs to
// 20, and makes the level 2.
void Missions::Complete(int level) {
  const Mission& mission = kMissions[level - 1];
  // Replaces the stored reward; it does not add to it.
  Preferences::SetInt(kMissionReward, mission.reward);
  Aim(mission.next_targets);
  Preferences::SetInt(kLevel, level + 1);
  // The ticks are cleared for the next mission's tasks. After the last mission they stay.
  if (level < kLastLevel) SetAllShown({task1_Tickmark, task2_Tickmark, task3_Tickmark}, false);
}

void Missions::OnButtonClick(std::string ButtonName) {
  if (ButtonName != "Close") return;
  PlayClick();
  Hide(MissionParent);
  Show(mainMenuParent);
}

// Gives one banner a call, in table order. If coins and magnets both run out, the first call
// returns the coins banner and the next one the magnets.
std::optional<std::string_view> Missions::TakeAnnouncement() {
  for (const auto& [counter, flag, text] : kBanners) {
    if (Preferences::Int(counter) > 0 || Preferences::Int(flag) != kOpen) continue;
    Preferences::SetInt(flag, kAnnounced);
    return text;
  }
  return std::nullopt;
}

}  // namespace pipkin::runner
