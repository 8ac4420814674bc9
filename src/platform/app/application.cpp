#include "platform/app/application.h"

#include <random>
#include <utility>

#include "platform/animation/animator.h"
#include "platform/app/engine_classes.h"
#include "platform/assets/asset_store.h"
#include "platform/audio/audio_system.h"
#include "platform/base/stopwatch.h"
#include "platform/compute/compute_program.h"
#include "platform/device/host.h"
#include "platform/gpu/gl.h"
#include "platform/gpu/gpu_context.h"
#include "platform/input/input_state.h"
#include "platform/math/random.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/smooth_motion.h"
#include "platform/render/particles.h"
#include "platform/render/render_system.h"
#include "platform/render/rendering.h"
#include "platform/render/virtual_camera.h"
#include "platform/scene/clock.h"
#include "platform/scene/per_run.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/stage.h"
#include "platform/services/advert_service.h"
#include "platform/services/notices.h"
#include "platform/services/preference_store.h"
#include "platform/services/product.h"
#include "platform/ui/interface.h"

namespace pipkin {

// In the order they are made. Scene objects, class-wide state and assets all end before any of them does.
struct Application::Systems {
  explicit Systems(const AppOptions& app_options) : options(app_options) {}

  const AppOptions options;
  AssetStore assets{options.content_folder};
  Stage stage;
  SceneLoader scenes;

  // The device and its services.
  GpuContext gpu{Product::Current().name, Host::FirstSize(options), options.headless};
  InputState input;
  Host host{options, gpu};
  PreferenceStore preferences{host.data_folder};
  AdvertService adverts;

  // Graphics.
  RenderSystem rendering;

  // Sound.
  AudioSystem audio{options};

  // Simulation.
  PhysicsWorld physics;

  // The interface.
  Interface interface;
};

Application::Application(const AppOptions& options) {
  RegisterEngineClasses();
  PerRunValue::ResetAll();
  Random() = RandomGenerator(options.seed ? *options.seed : std::random_device()());
  systems_ = std::make_unique<Systems>(options);
}

Application::~Application() {
  systems_->stage.TellAll([](Component& component) { component.OnAppQuit(); });
  systems_->stage.Clear();
  PerRunValue::ResetAll();
  systems_->assets.Clear();
}

void Application::RunFrame(float real_seconds) {
  Systems& s = *systems_;
  s.host.BeginFrame();
  s.input.BeginFrame(real_seconds);
  s.adverts.BeginFrame();
  SetPaused(Device::Minimised() || Adverts::Covering());
  paused_ ? StandBy() : Play(real_seconds);
  s.preferences.EndFrame(real_seconds);
  s.host.EndFrame();
}

void Application::ShowFrame() {
  GpuContext& gpu = systems_->gpu;
  CountAsDrawing([&] {
    if (systems_->options.headless) return glFinish();
    if (Device::Minimised()) return;
    Rendering::Present(gpu.Size());
    gpu.Swap();
  });
}

double Application::GraphicsSeconds() const { return drawing_seconds_ + ComputeProgram::SecondsSpent(); }

// Kernels that run inside `work` keep their own count.
void Application::CountAsDrawing(const std::function<void()>& work) {
  const Stopwatch watch;
  const double counted = GraphicsSeconds();
  work();
  drawing_seconds_ += watch.Seconds() - (GraphicsSeconds() - counted);
}

void Application::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) == paused) return;
  systems_->stage.TellAll([paused](Component& component) { component.OnAppPause(paused); });
  Audio::SetPaused(paused);
  // A phone may end a paused application without warning.
  if (paused) systems_->preferences.Save();
}

// The interface still hears fingers, so that it lets go of what they held. An advert keeps new ones from it.
void Application::StandBy() {
  Systems& s = *systems_;
  s.interface.RouteTouches(Input::Touches());
  if (!Adverts::Covering()) return;
  s.interface.PaintCanvases();
  DrawNotices();
  CountAsDrawing([&] { s.interface.Draw(); });
}

void Application::Play(float real_seconds) {
  Systems& s = *systems_;
  Clock::BeginFrame(real_seconds);
  s.stage.Settle();
  s.gpu.BeginFrame();

  // Interface events.
  s.interface.RouteTouches(Input::Touches());
  s.interface.RouteRightButton();

  while (Clock::NextPhysicsStep()) StepPhysics();
  SmoothMotion::Show();

  s.stage.Run(Hook::Frame);
  s.stage.Schedule().RunFrame();

  Animator::AdvanceAll();

  s.stage.Run(Hook::LateFrame);
  s.stage.Settle();

  // Virtual cameras and particles.
  VirtualCamera::AdvanceAll();
  ParticleEmitter::AdvanceAll();

  // The pre-render event, drawing and visibility changes.
  CountAsDrawing([&] { s.rendering.RunFrame(); });

  // The canvas, with the immediate-mode pass over it.
  s.interface.PaintCanvases();
  s.stage.Run(Hook::Overlay);
  DrawNotices();
  CountAsDrawing([&] { s.interface.Draw(); });

  s.stage.Schedule().RunEndOfFrame();

  s.audio.EndFrame(Clock::RealFrameTime());

  s.stage.EndFrame();
  s.scenes.EndFrame();
  s.assets.EndFrame();
}

void Application::StepPhysics() {
  Systems& s = *systems_;
  SmoothMotion::BeginStep();
  s.stage.Run(Hook::PhysicsStep);
  s.physics.Step();
  s.stage.Schedule().RunPhysicsStep();
}

}  // namespace pipkin
