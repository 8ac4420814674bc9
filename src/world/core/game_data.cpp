/*
 * Finds the scene's settings and prepares the shared services when TheData is created. The static
 * getters all go through TheData::Get and give null in a scene without one.
 */
#include "world/core/game_data.h"

#include "platform/scene/scenes.h"
#include "world/core/object_data.h"
#include "world/core/the_game.h"
#include "world/player/the_audio.h"
#include "world/ui/action_selector.h"
#include "world/ui/the_ui.h"

namespace pipkin::Thornmere {
namespace {

template <class Service>
void ProvideIfMissing(const SceneObject* original) {
  if (original && !Scenes::Find<Service>()) original->Copy();
}

}  // namespace

GameData* GameData::Get() { return TheData::Get() ? TheData::Get()->data : nullptr; }

AssetData* AssetData::Get() { return TheData::Get() ? TheData::Get()->assets : nullptr; }

TheData* TheData::Get() {
  // Covers calls made before OnCreate has set the instance.
  if (!_instance) _instance = Scenes::Find<TheData>();
  return _instance;
}

void TheData::OnCreate() {
  _instance = this;
  // The definitions are loaded before the templates are copied, so that the copies can look them
  // up from the start.
  CraftData::Load();
  ItemData::Load();
  ConstructionData::Load();
  PlantData::Load();
  CharacterData::Load();
  SpawnData::Load();

  if (!assets) return;
  ProvideIfMissing<TheUI>(TheGame::IsMobile() ? assets->ui_canvas_mobile : assets->ui_canvas);
  ProvideIfMissing<TheAudio>(assets->audio_manager);
  ProvideIfMissing<ActionSelector>(assets->action_selector);
}

}  // namespace pipkin::Thornmere
