/*
 * Enters the interface's classes and some of their methods with the platform's registration, each
 * under a text name. RegisterInterfaceClasses is the way in and runs four groups: panels, widgets,
 * effects, and the operations that can be called by name.
 */
#include "world/ui/classes.h"

#include "platform/animation/animator.h"
#include "platform/audio/sound_clip.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/scene/registration.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"
#include "world/core/craft_data.h"
#include "world/objects/destructible.h"
#include "world/objects/selectable.h"
#include "world/ui/action_selector.h"
#include "world/ui/craft_info_panel.h"
#include "world/ui/craft_panel.h"
#include "world/ui/grass_patch.h"
#include "world/ui/hud_widgets.h"
#include "world/ui/item_markers.h"
#include "world/ui/key_controls_ui.h"
#include "world/ui/menu_button.h"
#include "world/ui/mixing_panel.h"
#include "world/ui/pause_panel.h"
#include "world/ui/progress_bar.h"
#include "world/ui/read_panel.h"
#include "world/ui/scene_effects.h"
#include "world/ui/the_ui.h"
#include "world/ui/tooltip_ui.h"
#include "world/ui/world_gauges.h"

namespace pipkin::Thornmere {
namespace {

// ActionSelector and ActionSelectorUI are entered, but not their common base ActionMenu: it has
// pure virtual methods, so no object of it can be made. A new panel needs a line here and its
// header among the includes.
void RegisterPanels() {
  Register<TheUI>("TheUI");
  Register<UIPanel>("UIPanel");
  Register<UISlotPanel>("UISlotPanel");
  Register<ItemSlotPanel>("ItemSlotPanel");
  Register<ActionSelector>("ActionSelector");
  Register<ActionSelectorUI>("ActionSelectorUI");
  Register<BagPanel>("BagPanel");
  Register<BlackPanel>("BlackPanel");
  Register<CraftInfoPanel>("CraftInfoPanel");
  Register<CraftPanel>("CraftPanel");
  Register<CraftSubPanel>("CraftSubPanel");
  Register<EquipPanel>("EquipPanel");
  Register<GameOverPanel>("GameOverPanel");
  Register<InventoryPanel>("InventoryPanel");
  Register<MixingPanel>("MixingPanel");
  Register<PausePanel>("PausePanel");
  Register<PlayerUI>("PlayerUI");
  Register<ReadPanel>("ReadPanel");
  Register<StoragePanel>("StoragePanel");
  Register<TooltipUI>("TooltipUI");
}

// Slots and buttons come first, then the gauges and other displays. None of these has a method
// among the operations below.
void RegisterWidgets() {
  Register<UISlot>("UISlot");
  Register<ActionSelectorButton>("ActionSelectorButton");
  Register<CategorySlot>("CategorySlot");
  Register<EquipSlotUI>("EquipSlotUI");
  Register<ItemSlot>("ItemSlot");
  Register<MenuButton>("MenuButton");

  Register<ActionProgress>("ActionProgress");
  Register<AttributeBar>("AttributeBar");
  Register<FrameRate>("FrameRate");
  Register<HPBar>("HPBar");
  Register<JoystickMobile>("JoystickMobile");
  Register<KeyControlsUI>("KeyControlsUI");
  // The one name in these lists that is not simply the class's own; whatever refers to this class
  // by name has to use the longer form.
  Register<ProgressBar>("Thornmere.ProgressBar");
  Register<StayOnScreen>("StayOnScreen");
  Register<TimeClockUI>("TimeClockUI");
}

// Of this group, PlayAudioAnim alone also has methods entered in RegisterOperations.
void RegisterEffects() {
  Register<CameraFX>("CameraFX");
  Register<ChestAnim>("ChestAnim");
  Register<GrassCircle>("GrassCircle");
  Register<GrassMesh>("GrassMesh");
  Register<ItemAnimFX>("ItemAnimFX");
  Register<ItemDragFX>("ItemDragFX");
  Register<ItemMergeFX>("ItemMergeFX");
  Register<ItemSelectedFX>("ItemSelectedFX");
  Register<ItemTakeFX>("ItemTakeFX");
  Register<PlayAudioAnim>("PlayAudioAnim");
  Register<SpawnFX>("SpawnFX");
  Register<SpriteShadow>("SpriteShadow");
  Register<TransparentBehindFX>("TransparentBehindFX");
}

// Ties a text name to a pointer to a member. The text does not follow the C++ name, so when a
// method is renamed the string should stay as it is, unless whatever refers to it changes too. A
// pointer to a virtual method still calls the override of the object at hand, so one entry for a
// base class can serve the classes derived from it.
void RegisterOperations() {
  RegisterOperation("Show", &UIPanel::Show);
  RegisterOperation("Hide", &UIPanel::Hide);
  RegisterOperation("Toggle", &UIPanel::Toggle);
  RegisterOperation("OnClickPause", &TheUI::OnClickPause);
  RegisterOperation("OnClickCraft", &PlayerUI::OnClickCraft);
  // The same name as in the line above, for another class: a name is not unique by itself, and the
  // class of the pointer tells the two apart.
  RegisterOperation("OnClickCraft", &CraftInfoPanel::OnClickCraft);
  RegisterOperation("OnClickMix", &MixingPanel::OnClickMix);
  RegisterOperation("OnClickSave", &PausePanel::OnClickSave);
  RegisterOperation("OnClickMusicToggle", &PausePanel::OnClickMusicToggle);
  // GameMenuPanel is not among the classes entered above; only these three of its methods are.
  RegisterOperation("OnClickLoad", &GameMenuPanel::OnClickLoad);
  RegisterOperation("OnClickNew", &GameMenuPanel::OnClickNew);
  RegisterOperation("OnClickExit", &GameMenuPanel::OnClickExit);
  RegisterOperation("ClickOK", &ReadPanel::ClickOK);
  RegisterOperation("PlaySound", &PlayAudioAnim::PlaySound);
  RegisterOperation("PlayMusic", &PlayAudioAnim::PlayMusic);
  RegisterOperation("SetChannel", &PlayAudioAnim::SetChannel);
  RegisterOperation("SetVolume", &PlayAudioAnim::SetVolume);
}

}  // namespace

// The four groups are local to this file, so a class or an operation added to one of them is
// entered through this call and needs no declaration elsewhere.
void RegisterInterfaceClasses() {
  RegisterPanels();
  RegisterWidgets();
  RegisterEffects();
  RegisterOperations();
}

}  // namespace pipkin::Thornmere
