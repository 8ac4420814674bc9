#pragma once

#include "platform/math/color.h"
#include "platform/scene/scene_object.h"

namespace pipkin {
class Canvas;
class Material;
class SoundClip;
class UiGroup;
class UiRect;
}  // namespace pipkin

namespace pipkin::Thornmere {

class GameOverPanel;
class PausePanel;

// The root of the open world's interface, on the object of its canvas. That canvas stands in front of the
// camera, so that every slot has a place in the world for an icon to fly to.
class TheUI : public Component {
 public:
  static TheUI* Get() { return _instance; }

  Ref<UiGroup> gameplay_ui;
  Ref<PausePanel> pause_panel;
  Ref<GameOverPanel> game_over_panel;
  // When set, given to every image and to every text.
  Ref<Material> ui_material;
  Ref<Material> text_material;
  Ref<SoundClip> ui_sound;
  // Laid over food that is about to spoil, and over food that is on its way.
  Color filter_red;
  Color filter_yellow;
  SERIALISED(gameplay_ui, pause_panel, game_over_panel, ui_material, text_material, ui_sound, filter_red,
             filter_yellow);

  void OnClickPause();
  void ShowGameOver();

  // A panel is open that keeps taps from the objects of the world.
  bool IsBlockingPanelOpened() const;
  // The pause or the game-over panel.
  bool IsFullPanelOpened() const;
  bool IsMenuOpened() const { return IsFullPanelOpened(); }

  // In canvas units, from the centre of the canvas or from the pivot of `localRect`.
  Vec2 ScreenPointToCanvasPos(Vec2 pixel) const;
  Vec2 ScreenPointToCanvasPos(Vec2 pixel, const UiRect& localRect) const;
  Vec2 WorldToCanvasPos(const Vec3& world) const;

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void CreateMarkers() const;
  void KeepFocusOnPausePanel() const;

  static inline Ref<TheUI> _instance;

  Ref<Canvas> canvas;
};

}  // namespace pipkin::Thornmere
