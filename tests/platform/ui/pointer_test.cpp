/*
 * Drives the interface with touches and checks which element hears what, and in which order. Most
 * tests hand whole frames of touches straight to Interface through Frame, while the right button
 * test posts input events and runs the app. Listener writes down the events it gets, and the later
 * tests watch buttons, sticks, toggles and sliders instead. The interface remembers presses
 * between frames, so each Frame call builds on the ones before it.
 */
#include <gmock/gmock.h>

#include "platform/input/input_event.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"
#include "platform/ui/interface.h"
#include "platform/ui/overlay.h"
#include "support/test_app.h"

namespace pipkin {
namespace {

constexpr Vec2 kCentre{240, 400};
constexpr Vec2 kOutside{5, 5};

class Listener : public PointerTarget {
 public:
  // Reading also clears the record, so each check covers only what came since the last one.
  std::string Heard() { return std::exchange(heard_, ""); }

  void OnPointerDown(const Pointer&) override { heard_ += "down "; }
  void OnPointerDrag(const Pointer&) override { heard_ += "drag "; }
  void OnPointerUp(const Pointer&) override { heard_ += "up "; }
  void OnPointerClick(const Pointer&) override { heard_ += "click "; }
  void OnPointerLost(const Pointer&) override { heard_ += "lost "; }
  void OnPointerEnter(const Pointer&) override { heard_ += "enter "; }
  void OnPointerExit(const Pointer&) override { heard_ += "exit "; }

 private:
  std::string heard_;
};

class Pointers : public testing::Test {
 protected:
  void Show(const std::string& elements) {
    // The elements go into a one-line YAML list, so several are passed as one string with commas
    // between them.
    app.LoadScene("children: [{name: Canvas, Canvas: {}, children: [" + elements + "]}]");
  }
  // The list is the full state of the fingers for that frame: one that was down and is missing
  // from it counts as lost. The two flags at the end of a touch say that it began and that it
  // ended.
  void Frame(std::vector<Touch> touches) { Interface::Current().RouteTouches(touches); }
  // The finger comes and goes within one frame, which still has to give the full run of events of
  // a click.
  void Tap(Vec2 at) { Frame({{0, at, {}, true, true}}); }
  void Tap(std::string_view name) { Tap(Ui::VisibleRect(app.Named(name))->Centre()); }

  TestApp app;
};

TEST_F(Pointers, APressBubblesAndStaysWithItsTarget) {
  // The small child in the middle takes the hit but has no listener, so the press has to climb to
  // Slot.
  Show("{name: Slot, UiRect: {}, UiImage: {}, children: [{UiRect: {size: 20}, UiImage: {}}]}");
  SceneObject& slot = app.Named("Slot");
  Listener& listener = *slot.Add<Listener>();

  Tap(kCentre);
  EXPECT_EQ(listener.Heard(), "enter down up click exit ");

  Frame({{0, kCentre, {}, true}});
  // Thirty pixels up and across leaves the child, which reaches only ten from the centre, but not
  // Slot, so no exit is heard.
  Frame({{0, kCentre + 30.0f}});
  EXPECT_EQ(listener.Heard(), "enter down drag ");
  // Switched off and on between two frames, which no frame sees, so the press is kept.
  slot.SetActive(false);
  slot.SetActive(true);
  Frame({{0, kOutside, {}, false, true}});
  // The target goes on hearing the finger outside it, but letting go there is no click.
  EXPECT_EQ(listener.Heard(), "exit drag up ");

  Frame({{0, kCentre, {}, true}});
  slot.SetActive(false);
  Frame({{0, kCentre}});
  slot.SetActive(true);
  Frame({{0, kCentre, {}, false, true}});
  // This time a frame does see the slot switched off, so the press is lost. When the slot returns,
  // the finger enters it, but lifting brings neither up nor click, as there was no new press.
  EXPECT_EQ(listener.Heard(), "enter down lost enter exit ");

  Frame({{0, kCentre, {}, true}});
  Frame({});
  EXPECT_EQ(listener.Heard(), "enter down lost exit ");
}

TEST_F(Pointers, TheRightButtonReachesOnlyThoseWhoAskForIt) {
  Show("{name: Slot, UiRect: {}, UiImage: {}}");
  Listener& plain = *app.Named("Slot").Add<Listener>();
  // Both listeners sit on the same object, so only the flag below can account for the difference
  // in what they hear.
  Listener& keen = *app.Named("Slot").Add<Listener>();
  keen.hears_right_button = true;

  // A button event carries no position, so the pointer has to be moved over the slot first.
  Input::Post(FingerEvent{FingerEvent::Step::Move, kCentre});
  for (bool down : {true, false}) {
    Input::Post(MouseButtonEvent{MouseButton::Right, down});
    app.RunFrames(2);
  }
  EXPECT_EQ(keen.Heard(), "enter down up click exit ");
  EXPECT_EQ(plain.Heard(), "");
}

TEST_F(Pointers, ACanvasInTheWorldGoesOnTopByItsOrderAndObeysGroupsAboveIt) {
  app.LoadScene(R"(children:
    - {tag: MainCamera, position: [0, 0, -5], Camera: {}}
    - {name: Screen, Canvas: {}, UiImage: {}}
    - {name: Holder, UiGroup: {}, children: [{name: Sign, Canvas: {mode: InWorld, size: 1}, UiImage: {}}]})");
  // Hits are listed from the top down, so the front one is what a press would reach.
  const auto topmost = [] { return Ui::ElementsAt(kCentre).front()->name; };
  // With equal orders the screen's canvas lies over the one in the world, until a higher order
  // lifts the sign.
  EXPECT_EQ(topmost(), "Screen");
  app.Named("Sign").Find<Canvas>()->order = 1;
  EXPECT_EQ(topmost(), "Sign");
  app.Named("Holder").Find<UiGroup>()->takes_hits = false;
  // The group is on the object above the canvas, and it still takes the whole canvas out of the
  // hits.
  EXPECT_EQ(topmost(), "Screen");
}

TEST_F(Pointers, AButtonWorksBesideAHeldStickUnlessSwitchedOffOrCovered) {
  Show(R"({name: Stick, template: ui/stick}, {name: Lamp, active: false},
          {name: Go, template: ui/round_button, UiButton: {on_click: {target: Lamp, call: SetActive, with: true}}})");
  UiButton& button = *app.Named("Go").Find<UiButton>();
  const UiStick& stick = *app.Named("Stick").Find<UiStick>();
  int clicks = 0;
  button.clicked.Join(nullptr, [&] { ++clicks; });

  // The stick's middle is at (100, 100) and it leans fully at 50 pixels, so 25 pixels up give 0.5.
  // The 300 pixels to the side further down are held to 1.
  Frame({{0, {100, 125}, {}, true}});
  EXPECT_EQ(stick.Lean(), Vec2(0, 0.5f));
  // A second finger taps the button while the first one holds the stick. This is the one click
  // counted at the end.
  Frame({{0, {400, 100}}, {1, kCentre, {}, true, true}});
  EXPECT_EQ(stick.Lean(), Vec2(1, 0));
  EXPECT_TRUE(app.Named("Lamp").Active());
  Frame({{0, {400, 100}, {}, false, true}});
  EXPECT_EQ(stick.Lean(), Vec2(0));

  button.interactable = false;
  Tap(kCentre);
  button.interactable = true;
  // The panel covers the whole screen, so the next tap belongs to the overlay and not to the
  // button beneath.
  Overlay::Solid({0, 0, 480, 800});
  Tap(kCentre);
  // The overlay button whose rectangle holds the tapped point (240, 400) reports the press, the
  // one in the corner does not.
  EXPECT_TRUE(Overlay::Button({200, 380, 80, 40}, "Close"));
  EXPECT_FALSE(Overlay::Button({0, 0, 80, 40}, "Other"));
  EXPECT_EQ(clicks, 1);
}

TEST_F(Pointers, TogglesAndSlidersReportRealChangesOnly) {
  Show(R"({UiToggleGroup: {}, UiLayout: {}, children: [{name: A, template: ui/choice, UiToggle: {on: true}},
          {name: B, template: ui/choice}, {name: S, template: ui/slider, UiSlider: {min: -10, max: 10, whole_numbers: true}}]})");
  std::string changes;
  for (const char* name : {"A", "B"}) {
    app.Named(name).Find<UiToggle>()->changed.Join(
        nullptr, [&, name](bool on) { changes += fmt::format("{}{:d} ", name, on); });
  }
  UiSlider& slider = *app.Named("S").Find<UiSlider>();
  slider.changed.Join(nullptr, [&](float value) { changes += fmt::format("{} ", value); });

  // Tapping A changes nothing, since the chosen toggle of a group stays on. B then turns A off
  // before itself on, and its second tap is silent. The slider's middle is 0, which it already
  // holds.
  for (const char* name : {"A", "B", "B", "S"}) Tap(name);
  Tap(Ui::LocalToScreen(slider.Owner(), {60, 0}));
  // 5.2 rounds to the 5 it already has, so nothing is reported, while 99 is cut to the maximum of
  // 10 and is.
  slider.SetValue(5.2f);
  slider.SetValue(99);
  EXPECT_EQ(changes, "A0 B1 5 10 ");
  EXPECT_FALSE(app.Named("A").Child("Chosen")->Active());
  EXPECT_EQ(slider.bar->fill, 1.0f);
}

}  // namespace
}  // namespace pipkin
