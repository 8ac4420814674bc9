/*
 * Takes the animal out for a walk and checks its movement, the camera behind it and whatever it
 * meets in the garden. A small fixture on top of the home one switches to walking, measures pace
 * and walks until something happens. Many tests put the animal at a chosen spot and heading first,
 * so that a short walk is enough to reach a friend, a fence or a rabbit. Several end by switching
 * back to talking, to show that nothing of the walk is left behind.
 */
#include <set>

#include "app/home/at_home.h"
#include "app/home/audio_manager.h"
#include "app/home/wildlife.h"
#include "app/shell/fade_in.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/virtual_camera.h"
#include "platform/services/sharing.h"

namespace pipkin {
namespace {

using testing::ElementsAre;

// Adds walking to the home fixture. Pace and WalkUntil let go of the key they press, so one
// measurement does not run into the next.
class Walking : public AtHome {
 protected:
  void SetOut(std::string_view scene = "MainScene") {
    Arrive(scene);
    Switch("Walk");
  }
  // Units a second along +z.
  float Pace(Key key) {
    play.KeyDown(key);
    // The first 0.2 seconds are left out of the measurement, so that gathering speed does not
    // lower the pace.
    play.Wait(0.2f);
    const float from = Animal().Position().z;
    play.Wait(1.0f);
    const float pace = Animal().Position().z - from;
    play.KeyUp(key);
    return pace;
  }
  // Gives up after five seconds, so the animal has to be placed close to its goal and facing it.
  void WalkUntil(std::string_view what, const std::function<bool()>& done) {
    play.KeyDown(Key::W);
    play.WaitUntil(what, done, 5.0f);
    play.KeyUp(Key::W);
  }
  // Looks at direct children only and keeps their order, so an ElementsAre check covers the order
  // as well.
  std::vector<std::string> ActiveBelow(std::string_view parent) {
    std::vector<std::string> names;
    for (const SceneObject* child : play.Named(parent).Children()) {
      if (child->Active()) names.push_back(child->name);
    }
    return names;
  }
};

TEST_F(Walking, OutIntoTheGardenAndBackToTalking) {
  play.Start();
  play.WaitForScene("MainScene");
  WaitUntilReady();
  play.Tap("Walk");
  play.Wait(0.49f);
  EXPECT_GT(FadeIn::Instance->t, 0.9f);
  play.Wait(0.6f);
  EXPECT_EQ(FadeIn::Instance->t, 0.0f);
  EXPECT_TRUE(Adverts::BannerShowing(BannerAdvert::Edge::Top));
  EXPECT_FALSE(Adverts::BannerShowing(BannerAdvert::Edge::Bottom));
  EXPECT_GT(play.Listen(0.5f).Loudness(), 0.005f);
  EXPECT_THAT(ActiveBelow("Friends"), ElementsAre("Friend_1", "Friend_2"));
  play.Screenshot("home/walk");

  // While walking, neither a voice nor a poke may bring a reaction.
  play.Speak();
  PokeHead();
  play.Wait(0.3f);
  EXPECT_EQ(Pose(), "Idle");

  // This press is not lifted, and W is added to it, before the switch to talking. The position
  // checks afterwards show that held controls no longer move the animal.
  play.Press(play.PointOn("Stick", {0.5f, 0.95f}), 1);
  play.Wait(1.0f);
  EXPECT_NEAR(Animal().Position().z, 1.0f, 0.1f);
  play.KeyDown(Key::W);
  Switch("Talk");
  EXPECT_THAT(ActiveBelow("Friends"), ElementsAre());
  WaitUntilReady();
  const Vec3 stopped = Animal().Position();
  EXPECT_EQ(play.Listen(0.3f).Peak(), 0.0f);
  EXPECT_GT(Answer().SecondsLouderThan(), 0.7f) << "though the stick was held through the switch";
  EXPECT_LT(Distance(Animal().Position(), stopped), 0.01f);

  TapInMenu("ResetPosition");
  play.Wait(0.2f);
  EXPECT_LT(Length(Animal().Position()), 0.01f);

  play.Relaunch();
  SetOut();
  // After the relaunch the other pair of friends is out, so the choice of pair has to outlast the
  // session.
  EXPECT_THAT(ActiveBelow("Friends"), ElementsAre("Friend_3", "Friend_4"));
}

TEST_F(Walking, ItRunsBacksTurnsAndJumps) {
  SetOut();
  const SoundSource& foot = *play.Named("Step").Find<SoundSource>();
  // A pitch held through a whole step counts once. At least three show that it varies, and at most
  // six that it does not change with every frame, which would give dozens.
  std::set<float> pitches;
  play.KeyDown(Key::W);
  for (int frame = 0; frame < 90; ++frame, play.RunFrames()) {
    if (foot.Playing()) pitches.insert(foot.pitch);
  }
  EXPECT_GE(pitches.size(), 3u) << "each step has a pitch of its own";
  EXPECT_LE(pitches.size(), 6u);

  // W has been down since the steps were counted. Pace releases it at the end, so the backward run
  // starts with no other key held.
  EXPECT_NEAR(Pace(Key::W), 1.0f, 0.02f);
  EXPECT_NEAR(Pace(Key::S), -0.15f, 0.02f);
  // The button stays pressed during the measurement and doubles the pace from 1.0 to 2.0.
  play.Press(play.PointOn("Sprint"));
  EXPECT_NEAR(Pace(Key::W), 2.0f, 0.03f);
  play.Lift();
  play.HoldKey(Key::D, 1.0f);
  EXPECT_NEAR(ToEuler(Animal().Rotation()).y, 126.0f, 6.0f);

  play.Tap("Jump");
  float top = 0.0f;
  // Eighty frames cover the whole jump: the highest point is kept along the way, and by the end
  // the pose must be Idle again.
  for (int frame = 0; frame < 80; ++frame, play.RunFrames()) {
    top = std::max(top, Animal().Position().y);
    if (frame == 12) play.Screenshot("home/jump");
  }
  EXPECT_NEAR(top, 1.5f, 0.08f);
  EXPECT_EQ(Pose(), "Idle");

  PutAnimal({0.0f, 0.0f, -4.5f}, 180.0f);
  play.KeyDown(Key::Space);
  // Facing 180 degrees it heads for -z. Three seconds at a pace of 1.0 would take it from -4.5 to
  // -7.5, so staying above -6 is the work of the fence, even with jump held down.
  play.HoldKey(Key::W, 3.0f);
  play.KeyUp(Key::Space);
  play.Wait(1.5f);
  EXPECT_GT(Animal().Position().z, -6.0f) << "the fence holds";
  EXPECT_NEAR(Animal().Position().y, 0.0f, 0.02f) << "and it does not hang there";
  Switch("Talk");
  EXPECT_GT(Camera::Main()->Owner().Position().z, -6.0f) << "nor come between it and the talking camera";
}

TEST_F(Walking, TheCameraKeepsItInSightByFencesHedgesAndTrees) {
  SetOut();
  const VirtualCamera& view = *play.Named("WalkCamera").Find<VirtualCamera>();
  const auto look = [&] { return Animal().Position() + view.look_offset; };
  const auto apart = [&] { return Distance(Camera::Main()->Owner().Position(), look()); };
  // The full distance between the camera and the point it looks at, against which every obstacle
  // below is measured.
  const float usual = Length(view.follow_offset - view.look_offset);
  // From the visitor in front of it, on to the apple tree's far side, along the hedge, back to the fence.
  PutAnimal(play.Named("Friend_1").Position() + kForward * 2.0f);
  play.Wait(1.5f);
  EXPECT_NEAR(apart(), usual, 0.01f) << "a friend is no obstacle";
  struct Spot {
    const char* name;
    Vec3 place;
    float yaw;
  };
  for (const Spot& spot :
       {Spot{"tree", {-0.6f, 0.0f, 16.0f}, 90.0f}, Spot{"hedge", {-11.0f, 0.0f, 8.0f}, 90.0f},
        Spot{"fence", {3.0f, 0.0f, -5.4f}, 0.0f}}) {
    PutAnimal(spot.place, spot.yaw);
    play.Wait(1.5f);
    const Vec3 eye = Camera::Main()->Owner().Position();
    // Nothing solid may lie between the camera and the point it looks at. The animal itself is
    // left out, as it stands around that point, and so are triggers.
    EXPECT_FALSE(
        Physics::CastRay({eye, look() - eye}, apart(), {.triggers = Triggers::Ignore, .except = &Animal()}))
        << spot.name;
    // The camera has to come closer than usual to clear the obstacle, but no closer than its set
    // share of the usual distance, give or take 0.05.
    EXPECT_GT(apart(), view.sight.closest_share * usual - 0.05f) << spot.name;
    EXPECT_LT(apart(), usual) << spot.name;
  }
  play.Screenshot("home/walk_by_the_fence");
  PutAnimal({3.0f, 0.0f, 0.0f});
  play.Wait(2.0f);
  EXPECT_NEAR(apart(), usual, 0.01f) << "in the open it is back where it was";
}

TEST_F(Walking, AFriendOffersItsGameOnceInTenSeconds) {
  OpenShop();
  // A meeting time already in the preferences must not hold back the meeting below.
  Preferences::SetFloat("MeetTimeFriend_1", 500.0f);
  SetOut();
  play.Wait(7.0f);
  PutAnimal(play.Named("Friend_1").Position() + kBack * 2.0f);
  WalkUntil("the meeting", [&] { return play.Shows("MeetingPanel"); });
  play.Wait(0.3f);
  play.Screenshot("home/meeting");
  play.Tap("MeetingPanel/Store");
  EXPECT_THAT(Sharing::OpenedLinks(), ElementsAre("https://shop.test/1"));
  play.Tap("MeetingPanel/Close");
  // The second approach starts nearer, one unit away, and comes well within ten seconds of the
  // first, so reaching the friend must not open the panel again.
  PutAnimal(play.Named("Friend_1").Position() + kBack);
  play.HoldKey(Key::W, 0.7f);
  EXPECT_FALSE(play.Shows("MeetingPanel"));
}

TEST_F(Walking, TheBrowserShowsEveryAnimalButOurOwn) {
  OpenShop();
  SetOut();
  Switch("BackButton/More");
  EXPECT_FALSE(Animal().FindInChildren<SkinnedRenderer>()->Enabled());
  play.Screenshot("home/browser");
  // Four animals go round in a ring, which is why Bramble closes the list. The fifth tap on Next
  // leads to Misty, and two taps on Previous go back over Bramble to Minty, the fourth, whose link
  // ends in 4.
  for (const char* name : {"Bramble", "Misty", "Clover", "Minty", "Bramble"}) {
    EXPECT_THAT(ActiveBelow("Stage"), ElementsAre(name));
    play.Tap("Next");
  }
  play.Tap("Previous");
  play.Tap("Previous");
  EXPECT_TRUE(play.Sees("Minty"));
  play.Tap("MorePanel/Store");
  EXPECT_THAT(Sharing::OpenedLinks(), ElementsAre("https://shop.test/4"));

  Switch("MorePanel/Close");
  EXPECT_THAT(ActiveBelow("Stage"), ElementsAre());
  EXPECT_TRUE(Animal().FindInChildren<SkinnedRenderer>()->Enabled());
  // Closing the browser has to give back the controls as well as the animal.
  EXPECT_NEAR(Pace(Key::W), 1.0f, 0.02f);
  Switch("Talk");
  play.Wait(1.0f);
  PokeHead();
  play.Wait(0.2f);
  EXPECT_EQ(Pose(), "touchHead");
}

TEST_F(Walking, ARideOnTheTrolley) {
  SetOut();
  PutAnimal({0.5f, 0.0f, 10.0f});
  // The trolley comes round in its own time, so the wait is allowed up to 40 seconds.
  play.WaitUntil(
      "the trolley", [&] { return play.Shows("GetOn"); }, 40.0f);
  play.Wait(1.0f);
  play.Screenshot("home/trolley_stop");
  play.Tap("GetOn");
  const Vec3 boarded = Animal().Position();
  play.Wait(4.0f);
  // On board the animal is a child of what carries it and sits at a fixed place there, so its
  // local position stays exact while the world position moves.
  EXPECT_EQ(Animal().LocalPosition(), Vec3(0.0f, 1.5f, 0.0f));
  // The product is the distance covered in the direction it faces. Riding backwards would make it
  // negative, and sideways close to zero.
  EXPECT_GT(Dot(Animal().Forward(), Animal().Position() - boarded), 2.0f) << "it faces the way it goes";
  for (const char* control : {"Stick", "Jump", "Talk", "GetOn"}) EXPECT_FALSE(play.Shows(control)) << control;
  play.Screenshot("home/trolley");

  play.Tap("GetOff");
  play.Wait(4.0f);
  // Getting off has to restore the old parent, or the animal would go on travelling with the
  // trolley.
  EXPECT_EQ(Animal().Parent()->name, "Pipkin");
  EXPECT_NEAR(Animal().Position().y, 0.0f, 0.02f);
  EXPECT_TRUE(play.CanTap("Stick") && play.CanTap("Talk"));
  EXPECT_FALSE(play.Shows("GetOn"));
}

TEST_F(Walking, WildlifeWandersFlinchesAndIsParkedOutOfSight) {
  // After a change of animal, which wildlife must notice.
  Arrive("MainScene2");
  TapInMenu("ChooseAnimal");
  play.Tap("Second");
  Switch("Walk");
  EXPECT_FALSE(Animal().Child("Touch")->FindInChildren<Collider>()->Enabled());
  SceneObject& rabbit = *play.Named("Warren").Child("Wild");
  // Held by reference, so the conditions below see each change of state as it happens.
  const AIState& state = rabbit.Find<AnimalsAI>()->CurrentState;
  play.WaitUntil("a stroll", [&] { return state == AIState::Move; });
  EXPECT_THAT(rabbit.Find<NavAgent>()->speed, testing::AnyOf(5.0f, 2.5f));
  const Vec3 from = rabbit.Position();
  play.WaitUntil("a rest", [&] { return state == AIState::Idle; });
  EXPECT_GT(Distance(from, rabbit.Position()), 0.5f);

  // Placed one unit behind the rabbit and at ground level, so that walking along +z runs into it.
  PutAnimal(Flat(rabbit.Position()) + kBack);
  WalkUntil("a bump", [&] { return state == AIState::Hit; });
  play.Wait(0.3f);
  EXPECT_EQ(state, AIState::Hit);
  EXPECT_TRUE(rabbit.Find<Animator>()->State().Is("Get_Hit"));
  EXPECT_TRUE(AudioManager::Instance->AudioSet->Playing());
  play.Screenshot("home/bump");
  play.WaitUntil(
      "calm", [&] { return state == AIState::Idle; }, 1.0f);

  // Facing 270 degrees turns the view away from the warren.
  PutAnimal({-8.0f, 0.0f, 0.0f}, 270.0f);
  play.WaitUntil("a lost view", [&] { return state == AIState::Invisible; });
  // The count starts when the rabbit becomes Invisible, and it is switched off only five seconds
  // later.
  EXPECT_NEAR(Timed([&] { play.WaitUntil("parking", [&] { return !rabbit.Active(); }); }), 5.0f, 0.1f);
  // Turning back towards the warren must wake the rabbit within a second, calm and not in the
  // state it was parked in.
  PutAnimal(kZero, 45.0f);
  play.Wait(1.0f);
  EXPECT_TRUE(rabbit.Active());
  EXPECT_EQ(state, AIState::Idle);
}

}  // namespace
}  // namespace pipkin
