#pragma once

#include "runner/meta/advert_viewer.h"
#include "runner/meta/game_data.h"

namespace pipkin::runner {

// One animal's upgrades of the four power-ups. The first level of each is earned by a video, the rest are
// bought. Buttons name a power as "Magnet", "Multi", "Fly" or "Jump".
class PlayerAttributes : public AdvertViewer {
 public:
  int PlayerTag = 0;
  // One object for each level.
  Objects magnetFill, multiplierFill, flyFill, JumpFill;
  Ref<SceneObject> magnetBuy, multiplierBuy, flyBuy, JumpBuy;
  Ref<SceneObject> magnetFree, multiplierFree, flyFree, JumpFree;
  Ref<SceneObject> UnSufficentCoins;
  SERIALISED(PlayerTag, magnetFill, multiplierFill, flyFill, JumpFill, magnetBuy, multiplierBuy, flyBuy,
             JumpBuy, magnetFree, multiplierFree, flyFree, JumpFree, UnSufficentCoins);

  int magnetLevel = 0, multiplierLevel = 0, flyLevel = 0, JumpLevel = 0;

  void BuyButtonClicked(std::string str) { BuyNamed(str, false); }
  void FreeVideoClicked(std::string str);

  void BuyMagnet(bool IsVideo) { Buy(Magnet(), IsVideo); }
  void BuyMulti(bool IsVideo) { Buy(Multiplier(), IsVideo); }
  void BuyFly(bool IsVideo) { Buy(Fly(), IsVideo); }
  void BuyJump(bool IsVideo) { Buy(Jump(), IsVideo); }

  void InitUI();
  void UpdateMagnet() { Display(Magnet()); }
  void UpdateMultiplier() { Display(Multiplier()); }
  void UpdateFly() { Display(Fly()); }
  void UpdateJump() { Display(Jump()); }

 private:
  struct Power {
    std::string_view name;
    int& level;
    const Objects& fills;
    SceneObject* buy_button;
    SceneObject* free_button;
  };
  Power Magnet() { return {"Magnet", magnetLevel, magnetFill, magnetBuy, magnetFree}; }
  Power Multiplier() { return {"Multi", multiplierLevel, multiplierFill, multiplierBuy, multiplierFree}; }
  Power Fly() { return {"Fly", flyLevel, flyFill, flyBuy, flyFree}; }
  Power Jump() { return {"Jump", JumpLevel, JumpFill, JumpBuy, JumpFree}; }

  void OnEnable() override { InitUI(); }
  // Even a skipped video earns the level.
  void OnVideoOver(bool) override { BuyNamed(rewardStr, true); }

  void BuyNamed(std::string_view name, bool IsVideo);
  void Buy(const Power& power, bool IsVideo);
  static void Display(const Power& power);

  // The power that the video on show is for.
  std::string rewardStr;
};

}  // namespace pipkin::runner
