#include "platform/render/camera.h"
#include "platform/render/particles.h"
#include "platform/render/virtual_camera.h"
#include "platform/scene/clock.h"
#include "support/test_app.h"

namespace pipkin {
namespace {

TEST(Particles, EachIsSeenBornAndDyingOnceAndAFinishedEffectRemovesItself) {
  TestApp app;
  app.LoadScene(
      "children: [{name: Puff, ParticleEmitter: {burst: 7, duration: 0.1, life: [0.2, 0.6], when_done: "
      "Destroy}}]");
  const Ref<ParticleEmitter> puff = app.Named("Puff").Find<ParticleEmitter>();
  int born = 0;
  int dying = 0;
  EXPECT_TRUE(app.RunUntil([&] {
    if (!puff) return true;
    for (const Particle& particle : puff->Particles()) {
      born += particle.age < Clock::FrameTime();
      dying += particle.LifeLeft() < Clock::FrameTime();
    }
    return false;
  }));
  EXPECT_EQ(std::pair(born, dying), std::pair(7, 7));
}

TEST(VirtualCameras, TheCameraStandsBetweenViewpointsByWeight) {
  TestApp app;
  app.LoadScene(R"(
children:
  - {name: Camera, tag: MainCamera, Camera: {}, CameraDirector: {blend_seconds: 0}}
  - {name: Animal, position: [5, 0, 0], rotation: [0, 90, 0]}
  - name: Rig
    CameraMixer: {weights: [20, 0]}
    children:
      - VirtualCamera: {follow: Animal, look_at: Animal, follow_offset: [0, 0, -2]}
      - VirtualCamera: {follow: Animal, look_at: Animal, follow_offset: [0, 0, -6]})");
  const SceneObject& camera = app.Named("Camera");
  app.RunFrames();
  EXPECT_LT(Distance(camera.Position(), {3, 0, 0}), 0.001f);
  app.Named("Rig").Find<CameraMixer>()->SetWeight(1, 60.0f);
  app.RunFrames();
  EXPECT_LT(Distance(camera.Position(), kZero), 0.001f);
  EXPECT_LT(AngleBetween(camera.Forward(), kRight), 0.1f);
}

}  // namespace
}  // namespace pipkin
