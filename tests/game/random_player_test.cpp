// PIPKIN_RANDOM_SECONDS and PIPKIN_RANDOM_SEED make a longer or another run of it. PIPKIN_RANDOM_TRACE names
// a file that gets a line at every change of scene and every minute of play: the seconds played, the scene,
// the kilobytes in use, the time scale, the resident kilobytes (once the allocator has handed back the free
// memory it keeps) and the graphics buffers (with their kilobytes), textures and programs alive.
// PIPKIN_RANDOM_DRAW=1 draws every frame, as the game does.

#include <malloc.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/device/device.h"
#include "platform/gpu/gpu_census.h"
#include "platform/math/random.h"
#include "platform/render/rendering.h"
#include "platform/scene/clock.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "support/play_through.h"
#include "support/test_app.h"

namespace pipkin {
namespace {

int FromEnvironment(const char* name, int usual) {
  const char* given = std::getenv(name);
  return given ? std::atoi(given) : usual;
}

int64_t ResidentKilobytes() {
  std::ifstream statm("/proc/self/statm");
  int64_t size = 0;
  int64_t resident = 0;
  statm >> size >> resident;
  return resident * sysconf(_SC_PAGESIZE) / 1024;
}

// Does anything at all, as a toddler would.
class RandomPlayer {
 public:
  RandomPlayer(PlayThrough& play, int seed) : play_(play), random_(seed) {}

  void Act() {
    const int choice = random_.Int(0, 100);
    if (choice < 25) return TapAControl();
    if (choice < 45) return play_.Tap(Anywhere());
    if (choice < 50) return play_.Hold(Anywhere(), random_.Float(0.1f, 1.0f));
    if (choice < 62) return play_.Drag(Anywhere(), Anywhere(), random_.Float(0.05f, 0.6f));
    if (choice < 65) return play_.Pinch(random_.Float(0.5f, 2.0f), random_.Float(-90.0f, 90.0f));
    if (choice < 85) return play_.HoldKey(random_.Pick(kKeys), random_.Float(0.0f, 0.5f));
    if (choice < 88) return ClickRight();
    if (choice < 90) return play_.Speak(random_.Float(0.2f, 1.5f));
    if (choice < 92) return Minimise();
    if (choice < 93) return void(play_.Look());
    play_.Wait(random_.Float(0.2f, 2.0f));
  }

 private:
  static constexpr Key kKeys[] = {Key::W,      Key::A,      Key::S,      Key::D,         Key::Q,
                                  Key::E,      Key::Up,     Key::Down,   Key::Left,      Key::Right,
                                  Key::Space,  Key::Return, Key::Escape, Key::LeftShift, Key::LeftControl,
                                  Key::Digit1, Key::Digit2, Key::Comma,  Key::Period,    Key::R,
                                  Key::G,      Key::F9};

  Vec2 Anywhere() { return PlayThrough::ScreenPoint({random_.Float(), random_.Float()}); }

  void TapAControl() {
    std::vector<Vec2> places;
    for (const PointerTarget* target : Scenes::FindAll<PointerTarget>()) {
      if (const std::optional<Rect> rect = Ui::VisibleRect(target->Owner())) places.push_back(rect->Centre());
    }
    play_.Tap(places.empty() ? Anywhere() : random_.Pick(places));
  }

  void ClickRight() {
    play_.Do(FingerEvent{FingerEvent::Step::Move, Anywhere()});
    play_.Do(MouseButtonEvent{MouseButton::Right, true});
    play_.Do(MouseButtonEvent{MouseButton::Right, false});
  }

  void Minimise() {
    Device::PretendMinimised(true);
    play_.RunFrames(2);
    Device::PretendMinimised(false);
    play_.RunFrames();
  }

  PlayThrough& play_;
  RandomGenerator random_;
};

std::vector<std::string> ShippedScenes() {
  std::vector<std::string> names;
  const auto folder = std::filesystem::path(BuildFolder()) / "content/scenes";
  for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
    if (file.is_regular_file()) names.push_back(file.path().stem());
  }
  std::ranges::sort(names);
  return names;
}

class AnyScene : public testing::TestWithParam<std::string> {};

TEST_P(AnyScene, SurvivesARandomPlayer) {
  constexpr float kSecondsAway = 8.0f;
  constexpr float kTraceSeconds = 60.0f;
  const int seed = FromEnvironment("PIPKIN_RANDOM_SEED", 1);
  const int seconds = FromEnvironment("PIPKIN_RANDOM_SECONDS", 30);
  std::ofstream trace;
  if (const char* path = std::getenv("PIPKIN_RANDOM_TRACE")) trace.open(path);
  PlayThrough play({.size = Int2(240, 400), .seed = seed});
  play.Start("StartScene");
  RandomPlayer player(play, seed);
  if (std::getenv("PIPKIN_RANDOM_DRAW")) Rendering::SetDrawing(true);
  size_t memory_at_half_time = 0;
  std::string scene;
  float scale_before = 1.0f;
  float next_trace = 0.0f;
  for (float last_there = -kInfinity; Clock::RealNow() < seconds; player.Act()) {
    const bool changed = Scenes::ActiveName() != scene;
    // Every way out of a paused screen starts time again.
    EXPECT_FALSE(changed && scale_before == 0.0f && Clock::Scale() == 0.0f)
        << scene << " led to " << Scenes::ActiveName() << " with time standing still";
    scene = Scenes::ActiveName();
    if (trace.is_open() && (changed || Clock::RealNow() >= next_trace)) {
      const GpuCensus& gpu = GpuCensus::Live();
      malloc_trim(0);
      trace << fmt::format("{:.1f} {} {} {:g} {} {} {} {} {}", Clock::RealNow(), scene,
                           mallinfo2().uordblks / 1024, Clock::Scale(), ResidentKilobytes(), gpu.buffers,
                           gpu.buffer_bytes / 1024, gpu.textures, gpu.programs)
            << std::endl;
      if (Clock::RealNow() >= next_trace) next_trace += kTraceSeconds;
    }
    if (scene == GetParam()) last_there = Clock::RealNow();
    if (Clock::RealNow() - last_there > kSecondsAway) {
      // No player can jump back, so it does what the ways out of a paused screen do.
      Clock::SetScale(1.0f);
      Scenes::Load(GetParam());
    }
    scale_before = Clock::Scale();
    if (Clock::RealNow() < seconds / 2) memory_at_half_time = mallinfo2().uordblks;
  }
  RecordProperty("kilobytes_at_half_time", static_cast<int>(memory_at_half_time / 1024));
  RecordProperty("kilobytes_at_end", static_cast<int>(mallinfo2().uordblks / 1024));
}

INSTANTIATE_TEST_SUITE_P(Shipped, AnyScene, testing::ValuesIn(ShippedScenes()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace pipkin
