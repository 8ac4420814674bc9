#pragma once

#include "platform/animation/repertoire.h"
#include "platform/scene/scene_object.h"

namespace pipkin {

class Renderer;

// The objects and fields that one animator moves, found once. A pose is built up from weighted clips and then
// shown; whatever weight a property lacks goes to its resting value.
class Puppet {
 public:
  // What a written clip names but `top` lacks is logged.
  Puppet(SceneObject& top, const Repertoire& repertoire);

  const Repertoire& Clips() const { return repertoire_; }
  // Whether posing it would be wasted: it is drawn, but no camera saw it.
  bool Unseen() const;

  void Add(const Repertoire::Clip& clip, float seconds, float weight);
  // Remembers the pose last shown, for AddHeld.
  void Hold();
  void AddHeld(float weight);
  void Show();

 private:
  struct Target {
    AnimatedProperty::Type type;
    Ref<SceneObject> object;
    // For a field: its floats, or with a count of 0 its bool.
    Ref<Component> component;
    void* field = nullptr;
    int floats = 0;

    Vec4 rest{0.0f};
    Vec4 shown{0.0f};
    Vec4 held{0.0f};
    Vec4 sum{0.0f};
    float weight = 0.0f;

    void Add(const Vec4& value, float share);
    Vec4 Read() const;
    void Write(const Vec4& value) const;
  };

  static bool Bind(Target& target, SceneObject& top, const AnimatedProperty& property);

  const Repertoire& repertoire_;
  std::vector<Target> targets_;
  std::vector<Ref<Renderer>> renderers_;
};

}  // namespace pipkin
