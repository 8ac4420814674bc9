#include "platform/physics/physics.h"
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

// Its look point is (0, 1, 0) and it wants to stand 6 behind. Between them are the animal's own ears, a gate
// that is a trigger, a friend on a layer that it does not avoid and, once it goes up, a wall.
class KeepingInSight : public testing::Test {
 protected:
  KeepingInSight() {
    app.LoadScene(R"(
children:
  - name: Animal
    CapsuleCollider: {centre: [0, 0.5, 0], radius: 0.3, height: 1}
    children: [{name: Ears, position: [0, 1, -1], SphereCollider: {radius: 0.3}}]
  - {name: Gate, position: [0, 1.5, -2], BoxCollider: {size: [4, 4, 0.2], trigger: true}}
  - {name: Friend, layer: 31, position: [0, 1, -3], SphereCollider: {radius: 0.5}}
  - {name: Wall, active: false, static: true, position: [0, 1.5, -4], BoxCollider: {size: [4, 4, 0.4]}}
  - {name: Ledge, active: false, static: true, position: [0, 0.6, -3.5], BoxCollider: {size: [4, 1.2, 3]}}
  - name: Viewpoint
    VirtualCamera: {follow: Animal, look_at: Animal, follow_offset: [0, 1, -6], look_offset: [0, 1, 0],
                    sight: {obstacles: [0], clearance: 0.25, closest_share: 0.2}})");
    app.RunFrames();
  }
  Vec3 Seen() const { return app.Named("Viewpoint").Position(); }
  // Whether a ball a little narrower than its clearance would pass from the look point to where it stands.
  bool SeesPastTheWall(std::string_view wall = "Wall") const {
    const Vec3 look = app.Named("Animal").Position() + kUp;
    const auto hit = Physics::CastSphere({look, Seen() - look}, 0.24f, Distance(look, Seen()));
    return !hit || hit->HitObject().name != wall;
  }

  TestApp app;
};

TEST_F(KeepingInSight, AWallBetweenBringsItInAtOnceAndItEasesOutWhenTheWayIsClear) {
  EXPECT_LT(Distance(Seen(), {0, 1, -6}), 0.001f) << "it looks past the trigger, the friend and the ears";
  SceneObject& wall = app.Named("Wall");
  wall.SetActive(true);
  app.RunFrames();
  EXPECT_LT(Distance(Seen(), {0, 1, -3.55f}), 0.01f) << "its clearance in front of the wall";

  wall.SetActive(false);
  app.RunSeconds(0.2f);
  EXPECT_LT(Seen().z, -3.8f);
  EXPECT_GT(Seen().z, -5.5f) << "it goes out gently";
  app.RunSeconds(2.0f);
  EXPECT_LT(Distance(Seen(), {0, 1, -6}), 0.01f);

  wall.SetActive(true);
  wall.SetPosition({0.0f, 1.5f, -2.5f});
  app.RunFrames();
  EXPECT_TRUE(SeesPastTheWall()) << "a wall that was moved in counts at once";
  EXPECT_NEAR(Seen().z, -2.05f, 0.01f);
}

TEST_F(KeepingInSight, AgainstAWallItRisesRatherThanComeCloserThanItMay) {
  SceneObject& wall = app.Named("Wall");
  wall.SetActive(true);
  wall.SetPosition({0.0f, 1.5f, -0.6f});  // Its face 0.4 behind the look point.
  app.RunFrames();
  EXPECT_TRUE(SeesPastTheWall()) << "at once";
  app.RunSeconds(0.3f);
  EXPECT_TRUE(SeesPastTheWall());
  EXPECT_GE(Distance(Seen(), {0, 1, 0}), 1.19f) << "a fifth of the way";
  EXPECT_GT(Seen().y, 1.9f) << "it looks down from above";
  EXPECT_GT(Seen().z, -0.16f) << "and is not inside the wall";

  // Walking on away from the wall takes it back down behind, on the near side of the wall.
  app.Named("Animal").SetPosition({0.0f, 0.0f, 3.0f});
  app.RunSeconds(0.2f);
  EXPECT_GT(Seen().y, 1.3f) << "it comes down gently";
  app.RunSeconds(2.0f);
  EXPECT_TRUE(SeesPastTheWall());
  EXPECT_LT(Distance(Seen(), {0, 1, -0.15f}), 0.02f);
}

// A ledge a little higher than the look point, behind the animal as it backs up to it: the nearer the
// animal, the higher the camera has to be to see over it.
TEST_F(KeepingInSight, NearingALedgeItRisesOverItWithoutComingIn) {
  app.Named("Viewpoint").Find<VirtualCamera>()->sight.closest_share = 0.7f;
  app.Named("Ledge").SetActive(true);
  SceneObject& animal = app.Named("Animal");
  float nearest = kInfinity;
  float highest = 0.0f;
  for (float z = 0.0f; z > -1.6f; z -= 2.0f / 45.0f) {
    animal.SetPosition({0.0f, 0.0f, z});
    app.RunFrames();
    nearest = std::min(nearest, Distance(Seen(), animal.Position() + kUp));
    highest = std::max(highest, Seen().y);
    EXPECT_TRUE(SeesPastTheWall("Ledge")) << "with the animal at z " << z;
  }
  EXPECT_GT(nearest, 0.69f * 6.0f);
  EXPECT_GT(highest, 3.0f);
}

}  // namespace
}  // namespace pipkin
