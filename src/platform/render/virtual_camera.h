#pragma once

#include "platform/render/clear_view.h"

namespace pipkin {

// A viewpoint that moves its own object after its targets. It draws nothing: a CameraDirector shows it.
//
//   VirtualCamera: {follow: Animal, look_at: Animal, follow_offset: [0, 1.5, -4], look_offset: [0, 0.5, 0]}
//
// Given obstacles in `sight`, it keeps what it looks at in sight as a ClearView does: it comes in front of
// whatever solid on those layers stands in the way, or rises over it, and goes back out gently once the way
// is clear.
//
//   VirtualCamera: {follow: Animal, look_at: Animal, sight: {obstacles: [Default], closest_share: 0.35}}
class VirtualCamera : public EngineComponent {
 public:
  // Whether `follow_offset` turns with the yaw of what is followed.
  enum class Frame { Heading, World };

  // Without them, it keeps its position and its rotation.
  Ref<SceneObject> follow;
  Ref<SceneObject> look_at;
  Vec3 follow_offset{0.0f, 1.0f, -4.0f};
  Vec3 look_offset;  // Turns with `look_at`.
  Frame offset_frame = Frame::Heading;
  // Seconds to catch up with nearly all of a move and of a turn.
  float damping = 0.0f;
  float turn_damping = 0.0f;
  float field_of_view = 40.0f;
  int priority = 0;
  ClearView::Settings sight;  // With no obstacles, it goes through everything.
  SERIALISED(follow, look_at, follow_offset, look_offset, offset_frame, damping, turn_damping, field_of_view,
             priority, sight);

  // The next frame skips the damping, as it does for a new target.
  void Snap() { followed_ = nullptr; }

  // Once a frame, after the late hooks: moves all of them, and then the directors' cameras.
  static void AdvanceAll();

  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual void Advance(float seconds);

 private:
  friend class CameraMixer;

  Vec3 LookPoint() const;

  Ref<SceneObject> followed_;
  Vec3 anchor_;
  float heading_ = 0.0f;
  ClearView clear_view_;
};

// A viewpoint between those of its direct children, by weight. Inactive ones count for nothing, and with no
// weight at all it stays as it is.
//
//   {name: Rig, CameraMixer: {weights: [20, 0]}, children: [{VirtualCamera: {}}, {VirtualCamera: {}}]}
class CameraMixer : public VirtualCamera {
 public:
  std::vector<float> weights;  // In the children's order; a missing one is 0.
  SERIALISED_AFTER(VirtualCamera, weights);

  float Weight(int child) const;
  void SetWeight(int child, float weight);

 protected:
  void Advance(float seconds) override;
};

// Beside a Camera, gives it the viewpoint of highest priority; of equals, the one enabled last.
//
//   {name: Camera, tag: MainCamera, Camera: {}, CameraDirector: {blend_seconds: 1}}
class CameraDirector : public EngineComponent {
 public:
  float blend_seconds = 1.0f;  // When another viewpoint takes over.
  SERIALISED(blend_seconds);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class VirtualCamera;

  void Show(VirtualCamera& live, float seconds);

  Ref<VirtualCamera> live_;
  Vec3 from_position_;
  Quat from_rotation_;
  float from_field_ = 0.0f;
  float blended_ = 1.0f;
};

}  // namespace pipkin
