/*
 * Declares the components behind the menu's panels, which hold references to the objects they show
 * and hide. Buttons reach them through handlers that take a name, and MainMenuScreens adds the
 * Escape key on top. What they have in common is static: currentScreen says which screen is up,
 * and levelName keeps the chosen level, so neither needs a reference from one component to
 * another.
 */
#pragma once

#include <string>

#include "platform/scene/per_run.h"
#include "platform/scene/scene_object.h"

// The screens of the runner's own menu. Each takes its buttons by name and ignores names it does not know.
namespace pipkin::runner {

// Knows which screen is up, and where the back key leads from it.
class MainMenuScreens : public Component {
 public:
  // The order matters: OnFrame compares currentScreen with Missions as the upper bound, so a
  // screen added after Missions would ignore Escape.
  enum class MenuScreens {
    mainmenu,
    playerSelectionMenu,
    ControlselectionMenu,
    CredtsMenu,
    ByPopupMenu,
    UnSufficentCoinsMenu,
    LevelSelectionMenu,
    StoreMenu,
    ExitDeclined,
    Missions
  };
  // Reset to mainmenu whenever a MainMenuScreens component starts.
  static inline PerRun<MenuScreens> currentScreen;

  Ref<SceneObject> MainMenuParent, LoadingMenuParent, ByPopupMenuParent, UnSufficentCoinsMenuParent;
  // Unlike the other five, TotalCoinsParent is not touched by HideAll; OnFrame shows it when
  // Escape leads back from ControlselectionMenu.
  Ref<SceneObject> StoreMenuParent, TotalCoinsParent;
  SERIALISED(MainMenuParent, LoadingMenuParent, ByPopupMenuParent, UnSufficentCoinsMenuParent,
             StoreMenuParent, TotalCoinsParent);

  // For the buttons that open a screen.
  void SetScreen(MenuScreens screen) { *currentScreen = screen; }

 private:
  void OnStart() override;
  void OnFrame() override;
  void HideAll();
};

class ControlSelection : public Component {
 public:
  Ref<SceneObject> LoadingMenuParent, ControlSelectionParent, TotalCoinsParent, LevelSelectionParent;
  SERIALISED(LoadingMenuParent, ControlSelectionParent, TotalCoinsParent, LevelSelectionParent);

  void OnButtonClic(std::string ButtonName);
};

class CreditsMenu : public Component {
 public:
  Ref<SceneObject> CreditsMenuParent, MainMenuParent;
  SERIALISED(CreditsMenuParent, MainMenuParent);

  void OnButtonClick(std::string ButtonName);
};

class ExitParent : public Component {
 public:
  Ref<SceneObject> exitParent, mainMenuParent, totalCoinsParent;
  SERIALISED(exitParent, mainMenuParent, totalCoinsParent);

  void OnButtonClick(std::string ButtonName);
};

class levelSelection : public Component {
 public:
  // Written by OnButtonClick when one of the three level buttons is pressed; "BACK" leaves the
  // earlier choice in place.
  static inline PerRun<std::string> levelName;

  Ref<SceneObject> LevelSelectionParent;
  SERIALISED(LevelSelectionParent);

  void OnButtonClick(std::string ButtonName);
};

class UnsufficentCoinsForPlayerselection : public Component {
 public:
  Ref<SceneObject> UnsufficentCoinsForPlayerselectionMenu, MainPanel;
  SERIALISED(UnsufficentCoinsForPlayerselectionMenu, MainPanel);

  void OnButtonClick(std::string ButtonName);
};

class UnsufficentCoinsMenu : public Component {
 public:
  Ref<SceneObject> MainPanel, UnsufficentMenu;
  SERIALISED(MainPanel, UnsufficentMenu);

  void OnButtonClick(std::string ButtonName);
};

// Advertises the maker's other games.
class MorePanelController : public Component {
 public:
  Ref<SceneObject> MorePanel;
  SERIALISED(MorePanel);

  void OpenMorePanel();
  void closeMorePanel();
  // "1" to "8".
  void clickPanelContent(std::string name);

 private:
  // Builds the link from the product's store prefix and the package id; if either is empty, the
  // link is empty too.
  static void openMarket(const std::string& package_id);
};

}  // namespace pipkin::runner
