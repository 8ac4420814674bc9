#pragma once

#include "world/creatures/mind.h"

namespace pipkin::Thornmere {

class AnimalWild;
class PlayerCharacter;

// Makes a creature a mount. While it is ridden its AnimalWild rests, and the rider's controls steer it.
class AnimalRide : public Mind {
 public:
  float ride_speed = 5.0f;
  Ref<SceneObject> ride_root;  // The seat.
  bool use_navmesh = true;     // While it is ridden.
  SERIALISED(ride_speed, ride_root, use_navmesh);

  // The dead and the ridden too.
  static std::vector<AnimalRide*> GetAll() { return animal_list.All(); }
  static AnimalRide* GetNearest(const Vec3& pos, float range) { return animal_list.Nearest(pos, range); }

  // The animal's side of a ride, for PlayerCharacterRide to call. A second rider is refused.
  void SetRider(PlayerCharacter& player);
  void StopRide();
  // Ends the ride on both sides.
  void RemoveRider();
  void StopMove();

  Vec3 GetRideRoot() const { return (ride_root ? *ride_root : Owner()).Position(); }
  Vec3 GetMove() const;
  Vec3 GetFacing() const;

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void ListenToPointer();
  void Steer();
  void ShowGait();

  static inline Roster<AnimalRide> animal_list;

  Ref<AnimalWild> wild;
  Ref<PlayerCharacter> rider;
  // The character's own settings, for when the ride is over.
  float regular_speed = 0.0f;
  bool default_avoid = false;
  bool default_navmesh = false;
};

}  // namespace pipkin::Thornmere
