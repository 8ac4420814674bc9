/*
 * Plays the app from a test as a person would: it finds elements by name, touches them, waits, and
 * reads back text, pictures and sound. Names become objects, then a screen point checked for
 * anything in the way, and then finger events, with frames run after each step so that the app can
 * respond. Game time passes only while these calls run frames. A step that cannot be done ends in
 * GiveUp, which throws, so code after it can count on the check having passed.
 */
#include "support/play_through.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/audio/audio.h"
#include "platform/audio/microphone.h"
#include "platform/base/files.h"
#include "platform/render/camera.h"
#include "platform/render/rendering.h"
#include "platform/scene/clock.h"
#include "platform/ui/interface.h"

namespace pipkin {
namespace {

using Step = FingerEvent::Step;

// As shares of the screen's shorter side.
constexpr float kSwipeLength = 0.3f;
// From the middle of the screen to each finger, so they start 0.3 apart.
constexpr float kPinchRadius = 0.15f;
// A time, not a share of the screen.
constexpr float kSwipeSeconds = 0.12f;

float ShorterSide() { return static_cast<float>(std::min(Screen::Size().x, Screen::Size().y)); }

void Keep(const std::string& name, std::string_view bytes) {
  const std::filesystem::path file = BuildFolder() + "/play/" + name;
  // The name may hold folders of its own, as "failures/..." does.
  Files::MakeFolder(file.parent_path());
  Files::Replace(file, bytes);
}

// The last part must be the object's own name, and the parts before it may be ancestors at any
// distance: "Hud/Pause" fits a Pause several levels below Hud. If one ancestor of the right name
// fails on the rest of the path, the search goes on above it.
bool AnswersTo(const SceneObject& object, std::string_view path) {
  const size_t slash = path.rfind('/');
  if (slash == path.npos) return object.name == path;
  if (object.name != path.substr(slash + 1)) return false;
  for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
    if (AnswersTo(*above, path.substr(0, slash))) return true;
  }
  return false;
}

void Collect(const std::vector<SceneObject*>& objects, std::string_view path,
             std::vector<SceneObject*>& found) {
  for (SceneObject* object : objects) {
    if (AnswersTo(*object, path)) found.push_back(object);
    Collect(object->Children(), path, found);
  }
}

std::vector<SceneObject*> AllNamed(std::string_view path) {
  std::vector<SceneObject*> found;
  Collect(Scenes::Roots(), path, found);
  return found;
}

// A share of (0, 0) is the rectangle's minimum corner and 0.5 is its middle.
Vec2 Within(const Rect& rect, Vec2 share) { return rect.Min() + rect.Size() * share; }

// Why a tap there would not reach the element; empty when it would.
std::string Hindrance(const SceneObject& element, Vec2 share) {
  const std::optional<Rect> rect = Ui::VisibleRect(element);
  if (!rect) return "is hidden";
  const Vec2 point = Within(*rect, share);
  if (!Rect::Between(Vec2(0.0f), Screen::Size()).Contains(point)) return "is off the screen";
  if (Interface::Current().OverlayCovers(point)) return "is covered by an advert or overlay";
  const std::vector<SceneObject*> hits = Ui::ElementsAt(point);
  // A hit on a child counts too, such as the label on a button.
  const auto own = [&](const SceneObject* hit) { return hit->IsWithin(element); };
  // Also true when nothing at all was hit, so there is a front element to look at below.
  if (std::ranges::none_of(hits, own)) return "takes no hits";
  return own(hits.front()) ? "" : fmt::format("is covered by \"{}\"", hits.front()->name);
}

}  // namespace

// Frames run undrawn. Look turns drawing on just for its picture.
PlayThrough::PlayThrough(AppOptions options) : TestApp(std::move(options)) { Rendering::SetDrawing(false); }

void PlayThrough::Begin(std::string_view scene) {
  Rendering::SetDrawing(false);
  if (!Scenes::LoadNow(scene)) GiveUp(fmt::format("cannot start in \"{}\"", scene));
  RunFrames();
}

void PlayThrough::GiveUp(const std::string& reason) {
  // Put together before the screenshot, which runs frames and could change the scene or its texts.
  const std::string line =
      fmt::format("In \"{}\": {}. The screen reads {}", Scenes::ActiveName(), reason, Texts());
  // There is a current test only while one is running, so GiveUp must be called from within a
  // test.
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  Screenshot(fmt::format("failures/{}.{}", test.test_suite_name(), test.name()));
  throw std::runtime_error(line);
}

void PlayThrough::WaitUntil(std::string_view what, const std::function<bool()>& done, float seconds) {
  const auto done_between_adverts = [&] {
    // Asked before any advert is closed, so a wait for something about the advert itself can
    // succeed.
    if (done()) return true;
    if (Adverts::Covering()) CloseAdvert();
    return false;
  };
  if (!RunUntil(done_between_adverts, seconds))
    GiveUp(fmt::format("waited {} s in vain for {}", seconds, what));
}

void PlayThrough::WaitForScene(std::string_view name, float seconds) {
  WaitUntil(
      fmt::format("the scene \"{}\"", name), [&] { return Scenes::ActiveName() == name; }, seconds);
  // The name can change before the new scene has run, so give it a moment to start.
  RunFrames();
}

void PlayThrough::WaitToSee(std::string_view text, float seconds) {
  WaitUntil(
      fmt::format("the text \"{}\"", text), [&] { return Sees(text); }, seconds);
}

void PlayThrough::CloseAdvert() {
  if (!RunUntil(Adverts::Covering, 1.0f)) GiveUp("no advert came up");
  // Adverts that do not close themselves are tapped in the middle.
  if (!Adverts::Script().closes_itself) Tap(ScreenPoint(Vec2(0.5f)));
  // An advert still up after this is not an error here. WaitUntil comes back and tries again.
  RunUntil([] { return !Adverts::Covering(); }, 0.1f);
}

bool PlayThrough::Shows(std::string_view element) const {
  return std::ranges::any_of(AllNamed(element),
                             [](const SceneObject* one) { return Ui::VisibleRect(*one).has_value(); });
}

bool PlayThrough::CanTap(std::string_view element) const {
  return std::ranges::any_of(AllNamed(element),
                             [](const SceneObject* one) { return Hindrance(*one, Vec2(0.5f)).empty(); });
}

Vec2 PlayThrough::PointOn(std::string_view element, Vec2 share) {
  const std::vector<SceneObject*> named = AllNamed(element);
  if (named.empty()) GiveUp(fmt::format("nothing is named \"{}\"", element));
  // 0 for hidden, 1 for visible but blocked, 2 for ready to tap. Among several of one name, a
  // tappable one wins. If none is, the best of them goes on and its hindrance becomes the reason
  // for giving up.
  const auto promise = [&](const SceneObject* one) {
    return Hindrance(*one, share).empty() + Ui::VisibleRect(*one).has_value();
  };
  return PointOn(*std::ranges::max(named, {}, promise), share);
}

Vec2 PlayThrough::PointOn(const SceneObject& element, Vec2 share) {
  const std::string hindrance = Hindrance(element, share);
  if (!hindrance.empty()) GiveUp(fmt::format("\"{}\" {}", element.name, hindrance));
  return Within(*Ui::VisibleRect(element), share);
}

Vec2 PlayThrough::PointAt(const Vec3& world) {
  if (!Camera::Main()) GiveUp("there is no main camera");
  const Vec3 point = Camera::Main()->WorldToScreen(world);
  const std::string place = fmt::format("({}, {}, {})", world.x, world.y, world.z);
  // A depth of 0 or less is not in front of the camera, even if its x and y fall on the screen.
  if (point.z <= 0.0f || !Rect::Between(Vec2(0.0f), Screen::Size()).Contains(point))
    GiveUp(place + " is out of view");
  if (Ui::IsOver(point)) GiveUp(place + " is behind the interface");
  return point;
}

void PlayThrough::TapText(std::string_view text) {
  const std::vector<Ui::ShownText> shown = Ui::VisibleTexts();
  // The whole label must match, unlike in Sees. Searching from the back picks the last of several
  // equal labels.
  const auto found = std::ranges::find(shown.rbegin(), shown.rend(), text, &Ui::ShownText::text);
  if (found == shown.rend()) GiveUp(fmt::format("no label reads \"{}\"", text));
  // The label often sits inside the control that takes the tap, so look upwards for it. Without
  // one, the text's own middle is tapped.
  const PointerTarget* control = found->element ? found->element->FindInParents<PointerTarget>() : nullptr;
  control ? Tap(control->Owner()) : Tap(found->rect.Centre());
}

void PlayThrough::Hold(Vec2 point, float seconds) {
  Press(point);
  Wait(seconds);
  Lift();
}

void PlayThrough::Drag(Vec2 from, Vec2 to, float seconds) {
  Press(from);
  MoveTo(to, seconds);
  Lift();
}

void PlayThrough::Swipe(Vec2 direction) {
  const Vec2 middle = ScreenPoint(Vec2(0.5f));
  // The direction's length counts: (1, 0) on a screen 1000 across its shorter side moves 300, and
  // (2, 0) twice that.
  Drag(middle, middle + direction * kSwipeLength * ShorterSide(), kSwipeSeconds);
}

void PlayThrough::Pinch(float scale, float degrees, float seconds) {
  // The fingers stay opposite each other about the middle. With a scale of 2 and a shorter side of
  // 1000, each goes from 150 to 300 away. Both are posted before a frame runs, so they move
  // together.
  const auto post = [&](Step step, float progress) {
    const float turn = Radians(degrees * progress);
    const Vec2 arm =
        Vec2(std::cos(turn), std::sin(turn)) * Lerp(1.0f, scale, progress) * kPinchRadius * ShorterSide();
    PostFinger(step, 0, ScreenPoint(Vec2(0.5f)) - arm);
    PostFinger(step, 1, ScreenPoint(Vec2(0.5f)) + arm);
  };
  post(Step::Down, 0.0f);
  RunFrames();
  Glide([&](float progress) { post(Step::Move, progress); }, seconds);
  post(Step::Up, 1.0f);
  RunFrames();
}

void PlayThrough::PostFinger(Step step, int finger, Vec2 point) {
  // MoveTo and Lift start from this place, so a finger has to be pressed before either.
  fingers_[finger] = point;
  Input::Post(FingerEvent{step, point, finger});
}

void PlayThrough::Glide(const std::function<void(float)>& post, float seconds) {
  // At least one frame, so a glide of 0 seconds still arrives.
  const int frames = std::max(RoundToInt(seconds * Clock::kUsualFrameRate), 1);
  // Starts at 1 because the press already stands for progress 0, and ends at exactly 1, so the
  // finger lands on its target.
  for (int frame = 1; frame <= frames; ++frame) {
    post(static_cast<float>(frame) / frames);
    RunFrames();
  }
}

void PlayThrough::Press(Vec2 point, int finger) {
  PostFinger(Step::Down, finger, point);
  RunFrames();
}

void PlayThrough::MoveTo(Vec2 point, float seconds, int finger) {
  // A copy, since each step of the glide overwrites the finger's stored place.
  const Vec2 from = fingers_.at(finger);
  Glide([&](float progress) { PostFinger(Step::Move, finger, Lerp(from, point, progress)); }, seconds);
}

void PlayThrough::Lift(int finger) {
  PostFinger(Step::Up, finger, fingers_.at(finger));
  RunFrames();
}

void PlayThrough::HoldKey(Key key, float seconds) {
  KeyDown(key);
  Wait(seconds);
  KeyUp(key);
}

void PlayThrough::Do(const InputEvent& event) {
  Input::Post(event);
  RunFrames();
}

void PlayThrough::Speak(float seconds, float pitch) {
  // The whole phrase is handed over at once, then time runs for as long as it lasts.
  Microphone::Hear(Babble(seconds, pitch), Audio::kRate);
  Wait(seconds);
}

HeardSound PlayThrough::Listen(float seconds) {
  return ListenWhile([&] { Wait(seconds); });
}

HeardSound PlayThrough::ListenWhile(const std::function<void()>& actions) {
  HeardSound heard;
  // Stands for the listener during this call. Declared after heard, it is destroyed first.
  const Object ear;
  Audio::Mixed().Join(&ear, [&heard](std::span<const float> stereo) {
    // Left and right alternate. Each pair becomes its average: 0.4 and 0.2 give 0.3.
    for (size_t i = 0; i + 1 < stereo.size(); i += 2)
      heard.samples.push_back((stereo[i] + stereo[i + 1]) * 0.5f);
  });
  actions();
  return heard;
}

std::vector<std::string> PlayThrough::Texts() const {
  std::vector<std::string> texts;
  for (Ui::ShownText& shown : Ui::VisibleTexts()) texts.push_back(std::move(shown.text));
  return texts;
}

bool PlayThrough::Sees(std::string_view text) const {
  // A part of a label is enough, but text split over two labels is not found.
  return std::ranges::any_of(Texts(),
                             [&](const std::string& shown) { return shown.find(text) != shown.npos; });
}

std::string PlayThrough::TextOf(std::string_view element) {
  for (const Ui::ShownText& shown : Ui::VisibleTexts()) {
    // Climbs from each visible text, so the name may be that of the label or of a panel or button
    // around it. The first text that fits is returned.
    for (const SceneObject* object = shown.element; object; object = object->Parent()) {
      if (AnswersTo(*object, element)) return shown.text;
    }
  }
  GiveUp(fmt::format("\"{}\" shows no text", element));
}

Image PlayThrough::Look() {
  const bool was_drawing = Rendering::Drawing();
  Rendering::SetDrawing(true);
  // A drawn frame must exist before it can be captured, so taking a picture also moves the game on
  // a little.
  RunFrames();
  Image frame = Rendering::CaptureFrame();
  // Back to what it was, which may have been on.
  Rendering::SetDrawing(was_drawing);
  return frame;
}

Image PlayThrough::Screenshot(const std::string& name) {
  Image frame = Look();
  Keep(name + ".png", frame.EncodePng());
  return frame;
}

void PlayThrough::KeepFile(const std::string& data_file, const std::string& name) const {
  // The name is used as given, so it needs its own extension, unlike a screenshot's.
  Keep(name, Files::Read(DataFolder() + "/" + data_file));
}

}  // namespace pipkin
