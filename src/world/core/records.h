#pragma once

#include <cstdint>
#include <string>

#include "platform/math/vector.h"
#include "platform/scene/serialised.h"

// Makes a struct part of the saved game: the file holds these fields under these names, in this order. A
// field that a file lacks keeps the value it is constructed with.
#define SAVED(Record, ...)                                        \
  static constexpr const char* kSavedName = "Thornmere." #Record; \
  SERIALISED(__VA_ARGS__)

// What the saved game remembers of objects that were not placed by a scene's author. Each is kept under its
// `uid`, the id of its object, and comes back only in its own `scene`.
namespace pipkin::Thornmere {

struct Vector3Data : Vec3 {
  Vector3Data() = default;
  Vector3Data(float x, float y, float z) : Vec3(x, y, z) {}
  Vector3Data(const Vec3& vector) : Vec3(vector) {}

  std::string ToString() const;

  SAVED(Vector3Data, x, y, z);
};

// All zero until it is set, which is not a rotation.
struct QuaternionData : Quat {
  QuaternionData() : QuaternionData(0.0f, 0.0f, 0.0f, 0.0f) {}
  QuaternionData(float x, float y, float z, float w) : Quat(w, x, y, z) {}
  QuaternionData(const Quat& rotation) : Quat(rotation) {}

  std::string ToString() const;

  SAVED(QuaternionData, x, y, z, w);
};

struct DateTime {
  static DateTime Now();

  bool operator==(const DateTime&) const = default;

  // Ten-millionths of a second since the year 1 began. The top two bits are 2 for a local time.
  uint64_t bits = 0;
};

// Whether a stored position lies where play could have put it. No scene reaches a hundred kilometres out,
// and a file that says so was damaged or edited.
inline bool IsWithinReach(const Vec3& pos) {
  constexpr float kFarthest = 100'000.0f;
  return std::abs(pos.x) <= kFarthest && std::abs(pos.y) <= kFarthest && std::abs(pos.z) <= kFarthest;
}

struct DroppedItemData {
  std::string uid;
  std::string item_id;
  std::string scene;
  Vector3Data pos;
  int quantity = 0;
  float durability = 0.0f;
  SAVED(DroppedItemData, uid, item_id, scene, pos, quantity, durability);
};

struct BuiltConstructionData {
  std::string uid;
  std::string construction_id;
  std::string scene;
  Vector3Data pos;
  QuaternionData rot;
  float durability = 0.0f;
  SAVED(BuiltConstructionData, uid, construction_id, scene, pos, rot, durability);
};

struct SowedPlantData {
  std::string uid;
  std::string plant_id;
  std::string scene;
  Vector3Data pos;
  QuaternionData rot;
  int growth_stage = 0;
  SAVED(SowedPlantData, uid, plant_id, scene, pos, rot, growth_stage);
};

struct TrainedCharacterData {
  std::string uid;
  std::string character_id;
  std::string scene;
  Vector3Data pos;
  QuaternionData rot;
  SAVED(TrainedCharacterData, uid, character_id, scene, pos, rot);
};

struct SpawnedData {
  std::string id;  // Of its SpawnData.
  std::string uid;
  std::string scene;
  Vector3Data pos;
  QuaternionData rot;
  float scale = 0.0f;
  SAVED(SpawnedData, id, uid, scene, pos, rot, scale);
};

// Where a creature that was placed by a scene's author has got to.
struct SceneObjectData {
  std::string uid;
  std::string scene;
  Vector3Data pos;
  QuaternionData rot;
  SAVED(SceneObjectData, uid, scene, pos, rot);
};

struct RegrowthData {
  std::string data_id;  // Of the definition that grows back.
  std::string uid;
  std::string scene;
  Vector3Data pos;
  QuaternionData rot;
  float scale = 0.0f;
  float time = 0.0f;  // Game hours left.
  float probability = 0.0f;
  SAVED(RegrowthData, data_id, uid, scene, pos, rot, scale, time, probability);
};

}  // namespace pipkin::Thornmere
