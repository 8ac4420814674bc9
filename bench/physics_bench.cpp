/*
 * Times physics steps, a ground ray and navigation over one dense world of static props. Each
 * benchmark calls MakeIsland in a fresh TestApp before its loop, so building the world is not
 * timed. What moves is set up in the benchmark itself and stays within the island however many
 * iterations are run.
 */
#include <benchmark/benchmark.h>

#include "platform/navigation/nav_surface.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/capsule_mover.h"
#include "platform/physics/physics_world.h"
#include "support/test_app.h"

namespace pipkin {
namespace {

constexpr int kPropsInRow = 70;
constexpr float kPropSpacing = 3.0f;

SceneObject* Place(const Vec3& position) {
  SceneObject* object = SceneObject::Create("object");
  object->SetPosition(position);
  return object;
}

// 210 units square, with 4,900 trunks and triggers.
void MakeIsland() {
  const float side = kPropsInRow * kPropSpacing;
  SceneObject* ground = Place({side / 2.0f, -0.5f, side / 2.0f});
  ground->is_static = true;
  ground->Add<BoxCollider>()->SetSize({side, 1.0f, side});
  for (int i = 0; i < kPropsInRow * kPropsInRow; ++i) {
    // Fills the square row by row: i = 75 is column 5 of row 1, at (15, 0, 3).
    SceneObject* prop = Place(Vec3(i % kPropsInRow, 0.0f, i / kPropsInRow) * kPropSpacing);
    prop->is_static = true;
    // Each third prop is solid and the other two are triggers, so both kinds lie all over the
    // island.
    prop->Add<CapsuleCollider>()->SetTrigger(i % 3 != 0);
  }
}

void StepWithWalkers(benchmark::State& state) {
  TestApp app;
  MakeIsland();
  for (int i = 0; i < state.range(); ++i) {
    // Walkers stand 3.1 apart and props 3, so each starts at a different offset from the trunks.
    // The fiftieth is at x = 172.4, still on the ground.
    SceneObject* walker = Place({20.5f + i * 3.1f, 1.0f, 100.5f});
    walker->Add<CapsuleCollider>();
    walker->Add<Body>()->freeze_rotation = true;
  }
  float heading = 0.0f;
  for (auto _ : state) {
    // The velocity is set anew before each step, and the heading turns by one degree, so the
    // walkers go round instead of leaving the island. With no walkers this does nothing, and the
    // static world alone is measured.
    for (Body* body : Body::all.All()) body->velocity = FromEuler(0.0f, heading, 0.0f) * kForward * 4.0f;
    heading = Wrap(heading + 1.0f, 360.0f);
    PhysicsWorld::Current().Step();
  }
}
BENCHMARK(StepWithWalkers)->Arg(0)->Arg(50)->Unit(benchmark::kMicrosecond);

void StepWithMoverAndSpinningCoins(benchmark::State& state) {
  TestApp app;
  MakeIsland();
  CapsuleMover* mover = Place({1.5f, 1.05f, 1.5f})->Add<CapsuleMover>();
  std::vector<SceneObject*> coins;
  for (int i = 0; i < 300; ++i) {
    coins.emplace_back(Place({1.5f, 1.0f, i * 0.7f}))->Add<BoxCollider>()->SetTrigger(true);
  }
  for (auto _ : state) {
    for (SceneObject* coin : coins) coin->Turn(FromEuler(0.0f, 3.0f, 0.0f));
    // The mover gains 0.4 a step along the line of coins, and is set back 198 once past 200,
    // before the ground ends at 210.
    if (mover->Owner().Position().z > 200.0f) mover->Owner().Move(kBack * 198.0f);
    mover->Move({0.0f, -0.008f, 0.4f});
    PhysicsWorld::Current().Step();
  }
}
BENCHMARK(StepWithMoverAndSpinningCoins)->Unit(benchmark::kMicrosecond);

void GroundRay(benchmark::State& state) {
  TestApp app;
  MakeIsland();
  // Starts halfway between the props at 99 and 102, one unit above the ground, so a length of 2
  // reaches it.
  for (auto _ : state) benchmark::DoNotOptimize(Physics::CastRay({{100.5f, 1.0f, 100.5f}, kDown}, 2.0f));
}
BENCHMARK(GroundRay);

void BuildNavigation(benchmark::State& state) {
  TestApp app;
  MakeIsland();
  NavSurface* surface = Place(kZero)->Add<NavSurface>();
  for (auto _ : state) surface->Build();
}
BENCHMARK(BuildNavigation)->Unit(benchmark::kMillisecond)->UseRealTime();

void FindPathAmongTrees(benchmark::State& state) {
  TestApp app;
  MakeIsland();
  Place(kZero)->Add<NavSurface>();
  for (auto _ : state) benchmark::DoNotOptimize(Navigation::FindPath({50.5f, 0, 50.5f}, {80.5f, 0, 70.5f}));
}
BENCHMARK(FindPathAmongTrees)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pipkin
