/*
 * Moves the player between the menu's panels by hiding one object and showing another. Button
 * handlers compare the name they are given and swap panels, while MainMenuScreens polls the Escape
 * key each frame and decides from currentScreen where it leads. That static is the link between
 * them: handlers that change what Escape should do write it as well as swapping the panels.
 */
#include "runner/meta/menu_screens.h"

#include <charconv>

#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/services/product.h"
#include "platform/services/sharing.h"
#include "runner/meta/game_data.h"
#include "runner/meta/sound_controller.h"

namespace pipkin::runner {
namespace {

using enum MainMenuScreens::MenuScreens;

constexpr int kPromotedGames = 8;

void Swap(SceneObject* leaving, SceneObject* coming) {
  PlayClick();
  Hide(leaving);
  Show(coming);
}

// Back at mainmenu, the next Escape quits the application instead of closing a panel.
void DismissNotice(SceneObject* notice, SceneObject* panel) {
  Swap(notice, panel);
  *MainMenuScreens::currentScreen = mainmenu;
}

}  // namespace

void MainMenuScreens::OnStart() {
  *currentScreen = mainmenu;
  HideAll();
  Show(MainMenuParent);
}

void MainMenuScreens::OnFrame() {
  if (!Input::Pressed(Key::Escape) || *currentScreen > Missions) return;
  // Leaves before HideAll, so the menu is still up when quitting is requested.
  if (*currentScreen == mainmenu) return Device::Quit();
  HideAll();
  if (*currentScreen == ControlselectionMenu) {
    *currentScreen = LevelSelectionMenu;
    Show(TotalCoinsParent);
  } else if (*currentScreen == LevelSelectionMenu) {
    *currentScreen = playerSelectionMenu;
  } else if (*currentScreen != ByPopupMenu) {
    Show(MainMenuParent);
  }
}

// TotalCoinsParent is not in the list, so it keeps whatever state it had.
void MainMenuScreens::HideAll() {
  SetAllShown(
      {MainMenuParent, LoadingMenuParent, ByPopupMenuParent, UnSufficentCoinsMenuParent, StoreMenuParent},
      false);
}

void ControlSelection::OnButtonClic(std::string ButtonName) {
  if (ButtonName == "AccelarationMode" || ButtonName == "ButtonMode") {
    Swap(ControlSelectionParent, LoadingMenuParent);
    Hide(TotalCoinsParent);
  } else if (ButtonName == "Back") {
    Swap(ControlSelectionParent, LevelSelectionParent);
  }
}

void CreditsMenu::OnButtonClick(std::string ButtonName) {
  if (ButtonName == "Back") Swap(CreditsMenuParent, MainMenuParent);
}

// After "No" the screen is ExitDeclined, not mainmenu, so Escape then shows the main menu and does
// not quit.
void ExitParent::OnButtonClick(std::string ButtonName) {
  if (ButtonName == "Yes") {
    PlayClick();
    Device::Quit();
  } else if (ButtonName == "No") {
    Swap(exitParent, mainMenuParent);
    Show(totalCoinsParent);
    *MainMenuScreens::currentScreen = ExitDeclined;
  }
}

void levelSelection::OnButtonClick(std::string ButtonName) {
  constexpr std::pair<std::string_view, std::string_view> kLevels[] = {
      {"Level1", "GamePlay"}, {"Level2", "cityGameplay"}, {"Level3", "NightGameplay"}};
  // No panel is named to take the place of this one.
  if (ButtonName == "BACK") return Swap(LevelSelectionParent, nullptr);
  for (const auto& [button, level] : kLevels) {
    if (button != ButtonName) continue;
    *levelName = level;
    *MainMenuScreens::currentScreen = ControlselectionMenu;
    Swap(LevelSelectionParent, nullptr);
  }
}

void UnsufficentCoinsForPlayerselection::OnButtonClick(std::string ButtonName) {
  if (ButtonName == "ok") DismissNotice(UnsufficentCoinsForPlayerselectionMenu, MainPanel);
}

void UnsufficentCoinsMenu::OnButtonClick(std::string ButtonName) {
  if (ButtonName == "Ok") DismissNotice(UnsufficentMenu, MainPanel);
}

void MorePanelController::OpenMorePanel() { Show(MorePanel); }
void MorePanelController::closeMorePanel() { Hide(MorePanel); }

void MorePanelController::clickPanelContent(std::string name) {
  const std::vector<std::string>& packages = RunnerSettings::Current().promoted_packages;
  const char* end = name.data() + name.size();
  int number = 0;
  // The whole name must be a number: "3x" stops early and is dropped. An empty or overflowing name
  // leaves number at 0, which the range check below rejects.
  if (std::from_chars(name.data(), end, number).ptr != end) return;
  if (number < 1 || number > kPromotedGames) return;
  // Pages count from 1 and the list from 0, so "1" takes packages[0]. With three packages
  // configured, "5" passes an empty id.
  openMarket(number <= std::ssize(packages) ? packages[number - 1] : "");
}

void MorePanelController::openMarket(const std::string& package_id) {
  const std::string& prefix = Product::Current().store_link_prefix;
  Sharing::OpenLink(prefix.empty() || package_id.empty() ? "" : prefix + package_id);
}

}  // namespace pipkin::runner
