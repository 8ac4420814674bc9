/*
 * Gathers weighted samples of clips into one pose and writes it to the objects. Each thing that
 * clips move has a target, looked up once when the puppet is made. Add and AddHeld pile up values
 * and weights there; Show then fills what is lacking from the rest pose, writes the outcome and
 * clears the sums. Targets stand in the order of the repertoire's slots, which is how a clip's
 * tracks find theirs.
 */
#include "platform/animation/puppet.h"

#include <cstring>

#include "platform/base/log.h"
#include "platform/render/renderer.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene_builder.h"

namespace pipkin {
namespace {

using Type = AnimatedProperty::Type;

// 0 for a bool; nothing for a type that clips cannot move.
std::optional<int> FloatsIn(const FieldType* type) {
  if (type == &kFieldType<bool>) return 0;
  if (type == &kFieldType<float>) return 1;
  if (type == &kFieldType<Vec2>) return 2;
  if (type == &kFieldType<Vec3>) return 3;
  if (type == &kFieldType<Vec4> || type == &kFieldType<Color>) return 4;
  return std::nullopt;
}

SceneObject* Below(SceneObject& top, const std::string& name) {
  if (name.empty()) return &top;
  SceneObject* child = top.Child(name);
  return child ? child : top.Descendant(name);
}

}  // namespace

Puppet::Puppet(SceneObject& top, const Repertoire& repertoire) : repertoire_(repertoire) {
  targets_.reserve(repertoire.slots.size());
  for (const auto& [property, model_rest] : repertoire.slots) {
    Target& target = targets_.emplace_back(property.type);
    // A target that cannot be bound still keeps its place, without an object, so that the slots
    // after it stay right.
    if (Bind(target, top, property)) {
      target.shown = target.rest = model_rest.value_or(target.Read());
    } else if (!model_rest) {
      Log::Error("Animator {}: \"{}\" has nothing to move at \"{}\" {} {}", repertoire.graph_name, top.name,
                 property.object, property.component, property.field);
    }
  }
  // Without renderers listed, Unseen is false, so a repertoire with clips from elsewhere is posed
  // whether or not it is in view.
  if (!repertoire.only_model_clips) return;
  for (Renderer* renderer : top.FindAllInChildren<Renderer>(Search::AlsoInactive))
    renderers_.push_back(renderer);
}

bool Puppet::Bind(Target& target, SceneObject& top, const AnimatedProperty& property) {
  SceneObject* object = Below(top, property.object);
  if (object && property.type == Type::Field) {
    Component* component = ComponentNamed(*object, property.component);
    const auto* field = component ? component->Class().Fields(*component).Find(property.field) : nullptr;
    const std::optional<int> floats = field ? FloatsIn(field->type) : std::nullopt;
    if (!floats) return false;
    target.component = component;
    // The offset is applied from the Object base, so the cast to that has to come before the one
    // to bytes.
    target.field = reinterpret_cast<char*>(static_cast<Object*>(component)) + field->offset;
    target.floats = *floats;
  }
  // Set last, since an object marks the target as bound. A field that clips cannot move has
  // returned by now.
  target.object = object;
  return object != nullptr;
}

bool Puppet::Unseen() const {
  bool drawn = false;
  for (const Renderer* renderer : renderers_) {
    if (!renderer || !renderer->InPlay()) continue;
    if (renderer->InView()) return false;
    drawn = true;
  }
  // False when no renderer is in play, so such a puppet goes on being posed.
  return drawn;
}

void Puppet::Add(const Repertoire::Clip& clip, float seconds, float weight) {
  if (weight <= 0.0f) return;
  for (size_t i = 0; i < clip.tracks.size(); ++i)
    targets_[clip.slots[i]].Add(clip.tracks[i].At(seconds), weight);
}

void Puppet::Hold() {
  for (Target& target : targets_) target.held = target.shown;
}

void Puppet::AddHeld(float weight) {
  for (Target& target : targets_) target.Add(target.held, weight);
}

void Puppet::Show() {
  for (Target& target : targets_) {
    // If an arriving clip gives 0.3 and the state being left does not move this target, 0.7 of the
    // rest is added. Weights that already make 1 add nothing.
    target.Add(target.rest, 1.0f - target.weight);
    target.shown = target.type == Type::Rotation ? Normalised(target.sum) : target.sum;
    target.sum = Vec4(0.0f);
    target.weight = 0.0f;
  }
  // Apart from the sums, since activating an object runs hooks that may ask for another pose.
  for (const Target& target : targets_) {
    if (target.object) target.Write(target.shown);
  }
}

void Puppet::Target::Add(const Vec4& value, float share) {
  // A quaternion and its negative are the same rotation. Taking the one on the sum's side keeps
  // the two from cancelling out, while the weight still grows by the plain share.
  const bool long_way = type == Type::Rotation && Dot(sum, value) < 0.0f;
  sum += value * (long_way ? -share : share);
  weight += share;
}

Vec4 Puppet::Target::Read() const {
  Vec4 value(0.0f);
  switch (type) {
    case Type::Position:
      return Vec4(object->LocalPosition(), 0.0f);
    case Type::Rotation:
      return ToVector(object->LocalRotation());
    case Type::Scale:
      return Vec4(object->LocalScale(), 0.0f);
    case Type::Active:
      return Vec4(object->Active());
    case Type::Field:
      if (floats == 0) return Vec4(*static_cast<bool*>(field));
      std::memcpy(&value.x, field, floats * sizeof(float));
  }
  return value;
}

void Puppet::Target::Write(const Vec4& value) const {
  // A bool cannot be half on, so during a fade it flips as the blend passes 0.5.
  const bool on = value.x > 0.5f;
  switch (type) {
    case Type::Position:
      return object->SetLocalPosition(Vec3(value));
    case Type::Rotation:
      // Quat takes w first, where the vector has it last.
      return object->SetLocalRotation(Quat(value.w, value.x, value.y, value.z));
    case Type::Scale:
      return object->SetLocalScale(Vec3(value));
    case Type::Active:
      return object->SetActive(on);
    case Type::Field:
      if (!component) return;
      if (floats == 0) *static_cast<bool*>(field) = on;
      // Copies nothing for a bool, whose count is 0.
      std::memcpy(field, &value.x, floats * sizeof(float));
  }
}

}  // namespace pipkin
