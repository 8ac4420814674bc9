/*
 * Lets a simple automatic player run for minutes at a time, to show that the track can be passed,
 * that scenes stay light to draw, and that objects and memory do not pile up. Play calls Steer
 * until its time is over, and Steer surveys the three lanes with LookDown before it chooses one
 * action. Each path through Steer either holds a key briefly or runs a frame, so the game moves on
 * with every call. A crash ends only Play itself, which is why the tests wrap it in
 * ASSERT_NO_FATAL_FAILURE.
 */
#include <malloc.h>

#include "platform/physics/physics.h"
#include "platform/render/rendering.h"
#include "runner/runner_test.h"

namespace pipkin::runner {
namespace {

// A simple player with the arrow keys: it takes the lane that stays open longest, and jumps or rolls what it
// can.
class LongRun : public RunnerTest {
 protected:
  static constexpr float kSight = 34.0f;

  // Distances run from the player to the near side of an obstacle. They turn negative once that
  // side is passed, and kSight means that nothing was seen.
  struct Outlook {
    float open = kSight;  // To the first thing that can only be dodged.
    float jump = kSight;
    float roll = kSight;
    bool ramp_beside = false;

    float Nearest() const { return std::min({open, jump, roll}); }
    // An obstacle that can be jumped or rolled under lowers a lane's worth without ruling it out.
    // With open at 34 and a hurdle at 10 the lane is worth 26, while an empty lane is worth 34.
    float Worth() const { return std::min(open, Nearest() + 16.0f); }
  };

  static Outlook LookDown(int lane) {
    Outlook outlook;
    constexpr float kBehind = 11.0f;  // A train alongside begins this far back.
    // The upper ray is needed for bars that hang above 1.0, since the lower one passes beneath
    // them.
    for (const float height : {0.5f, 1.7f}) {
      const Ray ray{{static_cast<float>(lane - 1) * kLane, height, Place().z - kBehind}, kForward};
      for (const RayHit& hit : Physics::CastRayThrough(ray, kBehind + kSight)) {
        const Bounds box = hit.collider->WorldBounds();
        const float ahead = box.min.z - Place().z;
        if (box.max.z < Place().z - 0.6f) continue;
        if (hit.HitObject().name == "Slope") {
          outlook.ramp_beside = ahead < 3.0f;
          // This leaves only the current ray. The other height is still cast and may set
          // ramp_beside again.
          break;
        }
        if (hit.HitObject().tag.empty() || hit.HitObject().tag == "Player") continue;
        const bool moves = hit.HitObject().tag == "Attacker" || hit.HitObject().tag == "MoveCar";
        // A still box from 0 to 1.2 can be jumped, one from 1.1 to 2 can be rolled under, and one
        // from 0 to 3 has to be dodged, as does whatever moves.
        float& nearest = moves              ? outlook.open
                         : box.max.y < 1.3f ? outlook.jump
                         : box.min.y > 1.0f ? outlook.roll
                                            : outlook.open;
        // Moving things come to meet the player, so one 20 ahead counts as 10.
        nearest = std::min(nearest, moves ? ahead * 0.5f : ahead);
      }
    }
    return outlook;
  }

  void Steer() {
    const int lane = static_cast<int>(Runner().currentLane);
    const std::array outlooks{LookDown(0), LookDown(1), LookDown(2)};
    const Outlook& own = outlooks[lane];
    // Ground covered in a second: speed 8 gives 64 / 5 = 12.8. The factors below are therefore
    // seconds of warning, and 0.4 means a jump about 5.1 units ahead.
    const float pace = Runner().speed * Runner().speed / 5.0f;
    // Holds the lane on or just before a ramp, and on the roof of something whose front is already
    // behind.
    if (own.ramp_beside || (Place().y > 3.4f && Place().y < 3.7f && own.open < 0.0f)) return play.RunFrames();
    if (own.jump > 0.0f && own.jump < pace * 0.4f && Place().y < 1.0f) return Flick(Key::Space);
    if (own.roll > 0.0f && own.roll < pace * 0.3f && !rolled.Running()) {
      // The empty routine is a half-second timer that keeps Down from being pressed again during
      // the roll.
      rolled = Runner().After(0.5f, [] {});
      return Flick(Key::Down);
    }
    int best = lane;
    for (const int other : {1, 0, 2}) {
      // A lane must be better by more than 1, which stops the player from swaying between lanes of
      // nearly equal worth.
      if (outlooks[other].Worth() > outlooks[best].Worth() + 1.0f) best = other;
    }
    // Lanes are changed one at a time. On the way from 0 to 2 it is lane 1 that has to be clear.
    const Outlook& next = outlooks[best < lane ? lane - 1 : best > lane ? lane + 1 : lane];
    const bool safe = !next.ramp_beside && next.Nearest() > pace * (Place().y < 1.0f ? 0.3f : 0.9f);
    best != lane&& safe ? Flick(best < lane ? Key::Left : Key::Right) : play.RunFrames();
  }
  void Flick(Key key) { play.HoldKey(key, 0.03f); }

  // Steers for that much real time, and fails at a crash.
  void Play(float seconds) {
    for (const float end = Clock::RealNow() + seconds; Clock::RealNow() < end;) {
      Steer();
      if (!*Quib_IngameUiControl::isGameEnd) continue;
      play.Screenshot("failures/long_run");
      const SceneObject* hit = Runner().lastHitObj;
      FAIL() << "crashed at z " << Place().z << " into "
             << (hit ? hit->name + " of " + hit->Root().name : "barrels");
    }
  }

  RoutineHandle rolled;
};

TEST_F(LongRun, EachLevelIsAPlaceOfItsOwnAndLightToDraw) {
  Preferences::SetInt("tutorials", 2);
  for (const std::string scene : {kFirstLevelScene, "Scene_OneWayRoadForest", "Scene_OneWayRoad"}) {
    play.Start(scene);
    ASSERT_NO_FATAL_FAILURE(Play(8.0f));
    // After the opening 8 s the pictures fall at about 11, 20, 29 and 38 s of the run.
    for (int view = 1; view <= 4; ++view) {
      ASSERT_NO_FATAL_FAILURE(Play(view == 1 ? 3.0f : 9.0f));
      play.Screenshot(fmt::format("runner/{}_{}", scene, view));
      EXPECT_LT(Rendering::TriangleCount(), 18000);
    }
  }
}

TEST_F(LongRun, AfterAContinueTheTrackBringsObstaclesThatCanBePassed) {
  Preferences::SetInt("TotalCoins", 50);
  StartClearRun();
  CrashInto("rail_blocker");
  play.Wait(0.5f);
  play.Tap("Offer/Pay");
  ASSERT_NO_FATAL_FAILURE(Play(90.0f));
  EXPECT_FALSE(Scenes::FindAllTagged("Obstacle").empty());
  EXPECT_GT(Runner().Coin, 0);
}

TEST_F(LongRun, TenMinutesCanBeSurvivedAndLeaveNothingBehind) {
  Preferences::SetInt("tutorials", 2);
  play.Start(kFirstLevelScene);
  // A flight's coins come and go, so it is the fewest objects of each minute that must stay level.
  std::vector<int> fewest;
  std::vector<size_t> kilobytes;
  for (int minute = 0; minute < 10; ++minute) {
    fewest.push_back(std::numeric_limits<int>::max());
    for (int sample = 0; sample < 6; ++sample) {
      ASSERT_NO_FATAL_FAILURE(Play(10.0f));
      fewest.back() = std::min(fewest.back(), Scenes::ObjectCount());
    }
    // Bytes of heap in use, turned into kilobytes once a minute.
    kilobytes.push_back(mallinfo2().uordblks / 1024);
  }
  EXPECT_EQ(Clock::Scale(), 1.4f);
  EXPECT_GT(Runner().Coin, 1000);
  // The second minute is the measure, so that what the first one loads does not count as growth.
  EXPECT_LT(fewest.back(), fewest[1] + 150) << testing::PrintToString(fewest);
  EXPECT_LT(kilobytes.back(), kilobytes[1] + 2048) << testing::PrintToString(kilobytes);
}

}  // namespace
}  // namespace pipkin::runner
