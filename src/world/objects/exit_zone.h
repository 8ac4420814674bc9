#pragma once

#include "platform/scene/roster.h"

namespace pipkin::Thornmere {

// A trigger that leads to another scene, and the place where players from elsewhere arrive.
class ExitZone : public Component {
 public:
  std::string scene;
  int go_to_index = 0;  // The `entry_index` to arrive at over there.
  int entry_index = 1;
  Vec3 entry_offset;  // Arrivals stand this far from it, outside its trigger, and face that way.
  SERIALISED(scene, go_to_index, entry_index, entry_offset);

  // By `entry_index`, or null.
  static ExitZone* GetIndex(int index);

  void EnterZone();

  void OnCreate() override { exit_list.Join(this); }
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  static inline Roster<ExitZone> exit_list;

  float timer = 0.0f;  // Its age in seconds.
};

}  // namespace pipkin::Thornmere
