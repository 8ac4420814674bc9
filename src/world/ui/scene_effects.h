#pragma once

#include "platform/scene/roster.h"

namespace pipkin {
class Material;
class MeshRenderer;
class SoundClip;
}  // namespace pipkin

// Touches that make the world easier to see and hear. None changes the game.
namespace pipkin::Thornmere {

class Selectable;

// Turns its object see-through while it stands between the camera and the player.
class TransparentBehindFX : public Component {
 public:
  static std::vector<TransparentBehindFX*> GetAll() { return see_list.All(); }

  float opacity = 0.5f;
  float distance = 5.0f;       // From the point that the camera follows.
  float refresh_rate = 0.25f;  // Seconds.
  SERIALISED(opacity, distance, refresh_rate);

  void UpdateSlow();
  void SetMaterial(bool transparent);

  void OnCreate() override;
  void OnFrame() override;

 private:
  // Both lists go by material slot, and are null where there is no colour to fade.
  struct Render {
    Ref<MeshRenderer> renderer;
    std::vector<Ref<Material>> materials;
    std::vector<Ref<Material>> materials_transparent;
  };

  Material* FadedCopy(const Material& material) const;

  static inline Roster<TransparentBehindFX> see_list;

  Ref<Selectable> select;
  std::vector<Render> renders;
  float timer = 0.0f;
};

// On the model of an equipped item: shows `fx` while the wearer plays the animation `anim`.
class ItemAnimFX : public Component {
 public:
  std::string anim;
  Ref<SceneObject> fx;
  SERIALISED(anim, fx);

  void OnAnim(const std::string& played, float duration);

  void OnStart() override;

 private:
  Routine RunFX(float duration);
};

// Holds a container's lid open while a panel shows its contents. The hinge is the x axis of the lid's parent.
class ChestAnim : public Component {
 public:
  Ref<SceneObject> chest_lid;
  Ref<SceneObject> chest_lid_outline;
  SERIALISED(chest_lid, chest_lid_outline);

  void OnStart() override;
  void OnFrame() override;

 private:
  Ref<Selectable> select;
  Quat start_rot;
};

// Carries its object, and the effects below it, along with the view.
class CameraFX : public Component {
 public:
  void OnFrame() override;
};

// Lets shadows fall on its object's renderer.
class SpriteShadow : public Component {
 public:
  void OnStart() override;
};

class SpawnFX : public Component {
 public:
  float lifetime = 5.0f;  // Seconds until its object is destroyed.
  SERIALISED(lifetime);

  void OnStart() override { Owner().DestroyAfter(lifetime); }
};

// Lets the events of a clip play sounds on a named channel.
class PlayAudioAnim : public Component {
 public:
  std::string channel = "animation";
  float volume = 0.8f;
  SERIALISED(channel, volume);

  void PlaySound(SoundClip* clip);
  // In a loop.
  void PlayMusic(SoundClip* clip);
  void SetChannel(const std::string& name) { channel = name; }
  void SetVolume(float value) { volume = value; }
};

}  // namespace pipkin::Thornmere
