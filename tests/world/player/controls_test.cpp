/*
 * Plays keys, gamepad, mouse, touch and wheel into a running scene and checks what the controls,
 * the camera and the sound channels make of them. Begin() enters a scene with the camera 10 up and
 * 10 back and runs a frame; a test then sends events and reads the outcome off the controls, the
 * camera or the character. Keys, fingers and sticks stay as they were last set, so a later check
 * often rests on an earlier input. The waits give timed or smoothed motion room to finish.
 */
#include "platform/assets/assets.h"
#include "platform/audio/audio.h"
#include "platform/audio/sound_source.h"
#include "platform/input/input.h"
#include "world/objects/selectable.h"
#include "world/player/player_controls.h"
#include "world/player/player_controls_mouse.h"
#include "world/player/player_test.h"
#include "world/player/the_audio.h"
#include "world/player/the_camera.h"

namespace pipkin::Thornmere {
namespace {

using testing::ElementsAre;

class Controls : public PlayerTest {
 protected:
  // The camera text lands inside the TheCamera map, so it must be flow-style YAML such as
  // "smooth_camera: false". Left empty, it leaves a trailing comma behind, which YAML allows.
  void Begin(const std::string& camera = "", const std::string& objects = "") {
    Enter(objects,
          "Managers: {ControllerInputWrap: {}}\nCamera: {tag: MainCamera, TheCamera: {follow_offset: "
          "[0, 10, -10], freelook_speed_x: 90, freelook_speed_y: 90, " +
              camera + "}}");
    RunFrames();
  }
  static PlayerControls& Keys() { return *PlayerControls::Get(); }
  static PlayerControlsMouse& Mouse() { return *PlayerControlsMouse::Get(); }
  static Vec2 Middle() { return ScreenPoint(Vec2(0.5f)); }
  static float Yaw() { return TurnBetween(0.0f, ToEuler(TheCamera::Get()->GetRotation()).y); }
  Vec3 CameraOffset() const { return Named("Camera").Position() - Here(); }

  // Notes the names of the pointer's events as they come.
  void Eavesdrop() {
    for (const auto& [name, event] : {std::pair{"floor", &Mouse().onClickFloor},
                                      {"long", &Mouse().onLongClick},
                                      {"hold", &Mouse().onHold},
                                      {"release", &Mouse().onRelease}}) {
      // A name is kept only if it differs from the one before, so an event that repeats counts
      // once and the list shows the order of changes. The listener outlives this loop and
      // therefore holds its own copy of the name.
      event->Join(nullptr, [this, name = name](const Vec3&) {
        if (heard.empty() || heard.back() != name) heard.push_back(name);
      });
    }
  }
  std::vector<std::string> heard;
};

TEST_F(Controls, OppositeKeysCancelAndAHeldArrowCountsOnce) {
  Begin();
  KeyDown(Key::W);
  KeyDown(Key::S);
  EXPECT_FALSE(Keys().IsMoving());

  // W and S are still down here. The second push shows that letting go arms the arrow again;
  // within one push the press is seen before the frame and is gone after it, though the key is
  // still held.
  for (int push = 0; push < 2; ++push) {
    KeyDown(Key::Left);
    EXPECT_TRUE(Keys().IsUIPressLeft() && Keys().IsMenuPressLeft());
    RunFrames();
    EXPECT_FALSE(Keys().IsUIPressAny() || Keys().IsMenuPressLeft());
    KeyUp(Key::Left);
  }
}

TEST_F(Controls, TheGamepadCountsOnlyInGamepadMode) {
  Begin("freelook_mode: Never");
  Do(GamepadEvent{Control::LeftStickY, 0.6f});
  EXPECT_FALSE(Keys().IsMoving() || PlayerControls::IsAnyGamePad());

  Keys().gamepad_controls = true;
  Do(GamepadEvent{Control::RightBumper, 1.0f});
  EXPECT_TRUE(Keys().IsPressAttack());
  Do(GamepadEvent{Control::PadX, -1.0f});
  // The bumper has not been let go, but its press counts only once and is spent by the next event.
  EXPECT_FALSE(Keys().IsPressAttack());
  EXPECT_EQ(Keys().GetUIMove(), Vec2(-1.0f, 0.0f));
  EXPECT_EQ(Keys().GetMenuMove(), Vec2(-2.0f, 0.0f));
  Do(GamepadEvent{Control::LeftTrigger, 0.5f});
  EXPECT_EQ(Keys().GetRotateCam(), -0.5f);
  // Back to zero, or the camera would go on turning and take the direction of the walk below with
  // it.
  Do(GamepadEvent{Control::LeftTrigger, 0.0f});

  // With the camera fixed, the right stick turns the character, which goes on walking.
  Do(GamepadEvent{Control::RightStickX, 1.0f});
  Wait(1.0f);
  EXPECT_THAT(Player().GetFacing(), IsNear(kRight, 0.05f));
  // The left stick has been at 0.6 since the first event of this test, and 0.6 of the full speed
  // of 4 is 2.4.
  EXPECT_THAT(Player().GetMove(), IsNear(kForward * 2.4f, 0.1f));
}

TEST_F(Controls, AStillPressBecomesALongClickAndAMovingOneAHold) {
  Begin();
  Eavesdrop();
  // The long click falls due somewhere between 0.4 and 0.9 seconds. Emptying the list after each
  // gesture keeps its events apart from those of the next.
  Hold(Middle(), 0.4f);
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("floor", "release"));
  Hold(Middle(), 0.9f);
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("floor", "long", "hold", "release"));
  Drag(Middle(), Middle() + 40.0f, 0.9f);
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("floor", "hold", "release"));
}

TEST_F(Controls, APressOnTheInterfaceNeitherClicksNorSteers) {
  Begin("", "- {Canvas: {}, children: [{template: ui/panel, UiRect: {size: 60}}]}");
  Eavesdrop();
  Press(Middle());
  // The pointer ends well outside the panel of size 60, so what counts is where the press began,
  // not where the finger is now.
  MoveTo(Middle() + 150.0f, 0.1f);
  EXPECT_FALSE(Mouse().IsJoystickActive());
  EXPECT_THAT(heard, testing::IsEmpty());
}

TEST_F(Controls, ATapTakesTheClickableObjectNearestTheFloorPoint) {
  // The line of sight from (0, 10, -10) to the tapped point (0, 0, 2) passes z = -1 at height 2.5,
  // inside the canopy's sphere, so the canopy is hit first. The stump still wins, being 0.5 from
  // the point against about 4.2 for the canopy. The grass lies right on the point but cannot be
  // selected. The stump's collider sits on a child and still counts for it.
  Begin("", R"(
- {name: Canopy, position: [0, 3, -1], Selectable: {}, SphereCollider: {radius: 1}}
- {name: Stump, position: [0, 0, 2.5], Selectable: {}, children: [{SphereCollider: {radius: 1}}]}
- {name: Grass, position: [0, 0, 2], Selectable: {type: CantSelect}, SphereCollider: {radius: 1}}
)");
  std::vector<std::string> clicked;
  Mouse().onClickObject.Join(nullptr, [&](Selectable* object, const Vec3& point) {
    clicked.push_back(object->Owner().name);
    EXPECT_THAT(point, IsNear(kForward * 2.0f, 0.05f));
  });
  TapWorld(kForward * 2.0f);
  EXPECT_THAT(clicked, ElementsAre("Stump"));
  EXPECT_TRUE(Mouse().IsInRaycast(&Get<Selectable>("Canopy")));
}

TEST_F(Controls, ADragIsAJoystickUntilASecondFingerComesDown) {
  Begin();
  const float height = static_cast<float>(Screen::Size().y);
  Press(Middle());
  // A hundredth of the screen height is too little to count as a drag. At 0.04 the stick is half
  // out, giving 2 of the speed of 4, and at 0.2 it is capped at 1.
  MoveTo(Middle() + Vec2(0.01f * height, 0.0f));
  EXPECT_FALSE(Mouse().IsJoystickActive());
  MoveTo(Middle() + Vec2(0.04f * height, 0.0f));
  Wait(1.0f);
  EXPECT_THAT(Player().GetMove(), IsNear(kRight * 2.0f, 0.01f));
  MoveTo(Middle() + Vec2(0.2f * height, 0.0f));
  EXPECT_EQ(Mouse().GetJoystickDir(), Vec2(1.0f, 0.0f));

  Press(Middle(), 1);
  EXPECT_FALSE(Mouse().IsJoystickActive());
  EXPECT_EQ(Mouse().GetTouchZoom(), 0.0f);
  // The first finger rests 0.2 of the height to the right. The gap shrinks from 0.2 to 0.1, hence
  // a zoom of -0.1, and the line between the fingers swings by 90 degrees, for which the reading
  // is 45.
  MoveTo(Middle() + Vec2(0.2f, -0.1f) * height, 0.0f, 1);
  EXPECT_NEAR(Mouse().GetTouchZoom(), -0.1f, 0.001f);
  EXPECT_EQ(Mouse().GetTouchRotate(), 45.0f);
}

TEST_F(Controls, AFingerThatIsStillDownFromTheLastSceneSteersFromWhereItRests) {
  Begin();
  Press(Middle());
  // The second scene starts with the finger still down, and its resting place becomes the centre
  // from which the joystick is measured.
  Begin();
  EXPECT_FALSE(Mouse().IsJoystickActive());
  MoveTo(Middle() - Vec2(100.0f, 0.0f));
  EXPECT_EQ(Mouse().GetJoystickDir(), Vec2(-1.0f, 0.0f));
}

TEST_F(Controls, TheCameraTurnsAndZoomsWithinItsLimits) {
  Begin("inverted_rotate: true");
  HoldKey(Key::Q, 1.0f);
  Do(WheelEvent{5.0f});
  Wait(1.5f);
  EXPECT_NEAR(Yaw(), 90.0f, 3.0f);
  // The offset (0, 10, -10) turned by 90 degrees is (-10, 10, 0), and the nearest zoom halves it.
  // The wheel turned the other way ends at double, a height of 20.
  EXPECT_THAT(CameraOffset(), IsNear(Vec3(-5.0f, 5.0f, 0.0f), 0.3f));

  Do(WheelEvent{-9.0f});
  Wait(1.5f);
  EXPECT_NEAR(CameraOffset().y, 20.0f, 0.05f);
  EXPECT_THAT(TheCamera::Get()->GetTargetPos(), IsNear(Here(), 0.05f));

  const float yaw = Yaw();
  Pinch(1.0f, 45.0f);
  Wait(1.0f);
  EXPECT_NEAR(Yaw() - yaw, 10.0f, 1.5f);
}

TEST_F(Controls, FreeLookTakesTheCursorAndRefusesToTipOver) {
  Begin("smooth_camera: false");
  Do(MouseButtonEvent{MouseButton::Right, true});
  EXPECT_TRUE(Input::CursorLocked());
  Do(LockedMotionEvent{{50.0f, 0.0f}});
  EXPECT_NEAR(Yaw(), 10.0f, 0.01f);
  // The upward part would tip the camera over, and the whole motion is refused with it: the
  // sideways 50, which turned the camera by 10 degrees before, adds nothing now.
  Do(LockedMotionEvent{{50.0f, -200.0f}});
  EXPECT_NEAR(Yaw(), 10.0f, 0.01f);
  Do(MouseButtonEvent{MouseButton::Right, false});
  EXPECT_FALSE(Input::CursorLocked());

  Begin("freelook_mode: Toggle");
  Do(MouseButtonEvent{MouseButton::Right, true});
  Do(MouseButtonEvent{MouseButton::Right, false});
  EXPECT_TRUE(TheCamera::Get()->IsFreeRotation());
  Begin();
  EXPECT_FALSE(Input::CursorLocked());
}

TEST_F(Controls, AShakeIsSmallAndEnds) {
  Begin("smooth_camera: false");
  const Vec3 at_rest = CameraOffset();
  TheCamera::Get()->Shake();
  RunFrames();
  EXPECT_THAT(Distance(CameraOffset(), at_rest), testing::AllOf(testing::Gt(0.01f), testing::Lt(0.06f)));
  Wait(0.6f);
  EXPECT_THAT(CameraOffset(), IsNear(at_rest, 0.001f));
}

TEST_F(Controls, ACameraWithoutSpeedStaysWhereItIs) {
  Begin("move_speed: 0");
  const Vec3 before = Named("Camera").Position();
  HoldKey(Key::W, 0.5f);
  EXPECT_EQ(Named("Camera").Position(), before);
}

TEST_F(Controls, ThoseWhoAreGoneHearNothingMoreOfThePointer) {
  Begin("freelook_mode: Toggle", "- {name: Stump, position: [0, 0, 2], Selectable: {}, SphereCollider: {}}");
  int selections = 0;
  Get<Selectable>("Stump").onSelect.Join(nullptr, [&] { ++selections; });
  TapWorld(kForward * 2.0f);
  Player().Owner().Destroy();
  // Only the component goes. The camera object stays, so the second tap still has a view to be
  // aimed through.
  TheCamera::Get()->Remove();
  RunFrames();

  TapWorld(kForward * 2.0f);
  Do(MouseButtonEvent{MouseButton::Right, true});
  EXPECT_EQ(selections, 1);
  EXPECT_FALSE(Input::CursorLocked());
}

TEST_F(Controls, ChannelsPlayAtFullVolumeWithoutASavedGame) {
  // Without the managers and the player no saved data is loaded, which the assertion below makes
  // sure of before the volumes are read.
  AddScene("Bare", "- {TheAudio: {}}", "Managers: !remove\nPlayer: !remove");
  Visit("Bare");
  ASSERT_EQ(PlayerData::Get(), nullptr);
  TheAudio::SFX("item", Assets::Load<SoundClip>("world/chop"), 0.5f);
  TheAudio::Get()->RefreshVolume();
  EXPECT_EQ(TheAudio::Get()->GetChannel("item")->volume, 0.5f);
  EXPECT_EQ(Audio::Volume(), 1.0f);
}

TEST_F(Controls, ChannelsCutOffOrGiveWayAndFollowTheSavedVolumes) {
  Enter();
  TheAudio& audio = *TheAudio::Get();
  SoundClip* chop = Assets::Load<SoundClip>("world/chop");
  SoundClip* tune = Assets::Load<SoundClip>("world/music");

  audio.PlaySFX("", chop);
  audio.PlaySFX("item", nullptr);
  EXPECT_FALSE(audio.DoesChannelExist("item") || audio.DoesChannelExist(""));
  audio.PlaySFX("item", chop);
  audio.PlaySFX("item", tune);
  // The last argument makes this sound give way to the one already playing, whereas the tune
  // before it cut the chop off.
  audio.PlaySFX("item", chop, 0.5f, false);
  EXPECT_EQ(audio.GetChannel("item")->clip, tune);

  audio.PlayMusic("tune", tune);
  Wait(0.5f);
  // Asking for the music that is already playing must not start it over, so its position keeps
  // counting from the first call.
  audio.PlayMusic("tune", tune);
  EXPECT_GT(audio.GetMusicChannel("tune")->Position(), 0.3f);

  Saved().master_volume = 0.9f;
  Saved().sfx_volume = 0.5f;
  Saved().music_volume = 0.25f;
  audio.RefreshVolume();
  EXPECT_FLOAT_EQ(Audio::Volume(), 0.9f);
  // A saved volume scales the channel's own share: 0.5 of 0.5 is 0.25 here, and 0.25 of 0.4 is 0.1
  // for the music. The master volume is not multiplied in but goes to Audio::Volume().
  EXPECT_FLOAT_EQ(audio.GetChannel("item")->volume, 0.25f);
  EXPECT_FLOAT_EQ(audio.GetMusicChannel("tune")->volume, 0.1f);
  TheAudio::Stop("tune");
  EXPECT_FALSE(audio.IsMusicPlaying("tune"));
}

}  // namespace
}  // namespace pipkin::Thornmere
