#pragma once

#include "platform/scene/roster.h"

namespace pipkin {

// Frames and physics steps keep different time, so whatever moves in steps judders, and a camera that follows
// it shakes the whole view. This shows its object between its last two poses, whether a Body, a CapsuleMover
// or a script moved it. Physics hooks see the true pose; other hooks see the shown one, up to a step behind,
// and a position or rotation that they write becomes the true one.
//
//   SmoothMotion: {}
class SmoothMotion : public EngineComponent {
 public:
  // Driven by the application: before each step's hooks, and after the frame's steps.
  static void BeginStep();
  static void Show();

  void OnEnable() override;
  void OnDisable() override;

 private:
  template <class T>
  struct Track {
    void Hold(const T& value) { before = after = shown = value; }
    // A value that is not the shown one was written by someone else, and holds.
    void Notice(const T& value) {
      if (value != shown) Hold(value);
    }

    T before;
    T after;
    T shown;
  };

  void NoticeWrites();
  void Put(const Vec3& position, const Quat& rotation);

  static inline Roster<SmoothMotion> all_;

  Track<Vec3> position_;
  Track<Quat> rotation_;
  bool stepping_ = false;
};

}  // namespace pipkin
