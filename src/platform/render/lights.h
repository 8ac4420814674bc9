#pragma once

#include "platform/math/color.h"
#include "platform/scene/scene_object.h"

namespace pipkin {

class Material;

// Shines along its object's +z. Of several in play, the first lights the scene.
//
//   {name: Sun, rotation: [50, -30, 0], Sun: {shadow_distance: 25}}
class Sun : public EngineComponent {
 public:
  // Null when none is in play.
  static Sun* Current();

  Color color = Color::Hex(0xfff3df);
  float intensity = 1.0f;
  float shadow_strength = 1.0f;  // 0 saves drawing the shadows.
  // How far from the camera shadows reach. Shorter is sharper and quicker: just past the subject is best.
  float shadow_distance = 30.0f;
  SERIALISED(color, intensity, shadow_strength, shadow_distance);

  void OnEnable() override;
  void OnDisable() override;
};

// A fire or a torch, without shadows. A camera uses the kMostInView nearest of those it can see.
class PointLight : public EngineComponent {
 public:
  static constexpr int kMostInView = 4;

  Color color = Color::Hex(0xffb866);
  float intensity = 1.0f;
  float range = 6.0f;
  SERIALISED(color, intensity, range);

  void OnEnable() override;
  void OnDisable() override;
};

// A scene's ambient light, fog and sky. A scene without one has these defaults.
//
//   Atmosphere: {fog_start: 30, fog_end: 90, fog_color: "#cfe8f5"}
class Atmosphere : public EngineComponent {
 public:
  // The first in play; one is added to the scene when there is none.
  static Atmosphere& Current();

  // The light on what faces up and on what faces down.
  Color ambient_sky = Color::Hex(0xbcc6dc);
  Color ambient_ground = Color::Hex(0xa8968a);
  float ambient_intensity = 1.0f;

  // Metres from the camera. There is no fog unless it ends beyond its start.
  float fog_start = 0.0f;
  float fog_end = 0.0f;
  Color fog_color = Color::Hex(0xd6ecf7);

  // Drawn behind everything; without one, common/sky, which rises from the fog's colour.
  Ref<Material> sky;
  SERIALISED(ambient_sky, ambient_ground, ambient_intensity, fog_start, fog_end, fog_color, sky);

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace pipkin
