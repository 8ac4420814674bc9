/*
 * Sets up the root of the interface and ties it to the game's pause state. At creation it hands
 * out the shared materials, and at the start it gives the canvas its camera and adds the item
 * markers. In each frame the pause panel is first made to match the game, and only then may a
 * pause press change the game. The position helpers all end in the same conversion from screen
 * pixels to a rectangle's local units.
 */
#include "world/ui/the_ui.h"

#include "platform/base/log.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphics.h"
#include "world/core/game_data.h"
#include "world/core/the_game.h"
#include "world/player/player_controls.h"
#include "world/player/the_audio.h"
#include "world/player/the_camera.h"
#include "world/ui/container_panels.h"
#include "world/ui/item_markers.h"
#include "world/ui/pause_panel.h"
#include "world/ui/player_ui.h"
#include "world/ui/read_panel.h"

namespace pipkin::Thornmere {
namespace {

template <class Graphic>
void GiveMaterial(const SceneObject& root, Material* material) {
  // Null leaves each graphic with the material it already has.
  if (!material) return;
  for (Graphic* graphic : root.FindAllInChildren<Graphic>()) graphic->material = material;
}

}  // namespace

void TheUI::OnCreate() {
  _instance = this;
  canvas = Sibling<Canvas>();
  // Reaches only the graphics that exist at this moment; those added later are not given the
  // material.
  GiveMaterial<UiImage>(Owner(), ui_material);
  GiveMaterial<UiText>(Owner(), text_material);
}

void TheUI::OnStart() {
  if (canvas) canvas->camera = TheCamera::GetCamera();
  CreateMarkers();
  if (!Owner().FindInChildren<PlayerUI>()) {
    Log::Error("The PlayerUI script is missing from the gameplay tab of the interface template");
  }
}

void TheUI::CreateMarkers() const {
  const AssetData* assets = AssetData::Get();
  if (!assets) return;
  const auto create = [this](const SceneObject* marker) {
    if (marker) marker->Copy(Owner().Position(), kNoRotation);
  };
  // A marker that already exists is not made twice, and mobile gets none for selection.
  if (!TheGame::IsMobile() && !ItemSelectedFX::Get()) create(assets->item_select_fx);
  if (!ItemDragFX::Get()) create(assets->item_drag_fx);
}

void TheUI::OnFrame() {
  TheGame* game = TheGame::Get();
  if (!game || !pause_panel) return;
  // SetVisible acts only on a difference, so calling it in each frame does not start the fade
  // anew. A press handled below reaches the panel's visibility in the next frame.
  pause_panel->SetVisible(game->IsPausedByPlayer());
  for (const PlayerControls* controls : PlayerControls::GetAll()) {
    if (controls->IsPressPause()) game->IsPausedByPlayer() ? game->Unpause() : game->Pause();
  }
  KeepFocusOnPausePanel();
}

void TheUI::KeepFocusOnPausePanel() const {
  // Relies on OnFrame having checked both the game and the panel. The state is read again because
  // a press may just have changed it.
  const bool paused = TheGame::Get()->IsPausedByPlayer();
  if (pause_panel->IsFocused()) {
    if (!paused) UISlotPanel::UnfocusAll();
  } else if (paused && PlayerControls::IsAnyGamePad()) {
    // Repeated in each paused frame, so the panel regains the focus if another one has taken it.
    pause_panel->Focus();
  }
}

void TheUI::OnClickPause() {
  if (TheGame* game = TheGame::Get()) game->IsPaused() ? game->Unpause() : game->Pause();
  TheAudio::SFX("UI", ui_sound, TheAudio::kEffectVolume);
}

void TheUI::ShowGameOver() {
  // Selections are dropped on every player's display, even when there is no panel to show.
  for (PlayerUI* display : PlayerUI::GetAll()) display->CancelSelection();
  if (game_over_panel) game_over_panel->Show();
}

bool TheUI::IsBlockingPanelOpened() const {
  return StoragePanel::IsAnyVisible() || ReadPanel::IsAnyVisible() || IsFullPanelOpened();
}

bool TheUI::IsFullPanelOpened() const {
  return (pause_panel && pause_panel->IsVisible()) || (game_over_panel && game_over_panel->IsVisible());
}

Vec2 TheUI::ScreenPointToCanvasPos(Vec2 pixel) const { return Ui::ScreenToLocal(Owner(), pixel); }

Vec2 TheUI::ScreenPointToCanvasPos(Vec2 pixel, const UiRect& localRect) const {
  return Ui::ScreenToLocal(localRect.Owner(), pixel);
}

Vec2 TheUI::WorldToCanvasPos(const Vec3& world) const {
  const Camera* camera = TheCamera::GetCamera();
  // Without a camera the world coordinates themselves are passed on as the pixel.
  return ScreenPointToCanvasPos(Vec2(camera ? camera->WorldToScreen(world) : world));
}

}  // namespace pipkin::Thornmere
