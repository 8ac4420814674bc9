#pragma once

#include "platform/assets/assets.h"
#include "platform/scene/scene_object.h"
#include "world/core/enumerations.h"

namespace pipkin {
class SoundClip;
}

namespace pipkin::Thornmere {

// The open world's settings. Content calls it "Thornmere.GameData".
class GameData : public Asset {
 public:
  // That of the scene's TheData, or null.
  static GameData* Get();

  float game_time_mult = 24.0f;  // Game hours in a real hour.

  float day_light_dir_intensity = 1.0f;
  float day_light_ambient_intensity = 1.0f;
  float night_light_dir_intensity = 0.2f;
  float night_light_ambient_intensity = 0.5f;
  bool rotate_shadows = true;

  // How TheRender puts far objects to sleep.
  float optim_refresh_rate = 0.5f;         // Seconds between passes.
  float optim_distance_multiplier = 1.0f;  // On each object's own range.
  float optim_facing_offset = 10.0f;       // Ranges are measured from this far ahead of the camera's target.
  // Not only their scripts. Waking one reveals it, even if hidden.
  bool optim_turn_off_whole_objects = false;

  std::vector<Ref<SoundClip>> music_playlist;

  SERIALISED(game_time_mult, day_light_dir_intensity, day_light_ambient_intensity, night_light_dir_intensity,
             night_light_ambient_intensity, rotate_shadows, optim_refresh_rate, optim_distance_multiplier,
             optim_facing_offset, optim_turn_off_whole_objects, music_playlist);
};

// The templates that all of the open world shares. Any may be missing.
class AssetData : public Asset {
 public:
  // That of the scene's TheData, or null.
  static AssetData* Get();

  Ref<SceneObject> ui_canvas;
  Ref<SceneObject> ui_canvas_mobile;
  Ref<SceneObject> audio_manager;
  Ref<SceneObject> action_selector;
  Ref<SceneObject> action_progress;
  Ref<SceneObject> item_take_fx;
  Ref<SceneObject> item_select_fx;
  Ref<SceneObject> item_drag_fx;
  Ref<SceneObject> item_merge_fx;
  SERIALISED(ui_canvas, ui_canvas_mobile, audio_manager, action_selector, action_progress, item_take_fx,
             item_select_fx, item_drag_fx, item_merge_fx);
};

class WeatherData : public Asset {
 public:
  std::string id;
  float probability = 1.0f;  // Its weight in the daily draw.
  WeatherEffect effect = WeatherEffect::None;
  Ref<SceneObject> weather_fx;
  float light_mult = 1.0f;
  SERIALISED(id, probability, effect, weather_fx, light_mult);
};

// Gives a scene its settings, lists the definitions, and adds the interface, the sound channels and the
// action menu where the scene has none of its own.
class TheData : public Component {
 public:
  static constexpr HookOrder kHookOrder{.create = -10};

  static TheData* Get();

  Ref<GameData> data;
  Ref<AssetData> assets;
  SERIALISED(data, assets);

  void OnCreate() override;

 private:
  static inline Ref<TheData> _instance;
};

}  // namespace pipkin::Thornmere
