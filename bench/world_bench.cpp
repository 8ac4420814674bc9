/*
 * Measures a frame of a running world filled from a few small templates. The objects stand in a
 * square grid whose side grows with their number, which keeps the spacing the same at each size.
 */
#include <benchmark/benchmark.h>

#include "world/core/unique_id.h"
#include "world/support/test_world.h"

namespace pipkin::Thornmere {
namespace {

constexpr float kSpacing = 3.0f;
constexpr int kObjectsPerCreature = 50;

// Each template builds on thing, directly or through rock, so each copy has the UniqueID that the
// set-up looks up.
constexpr const char* kTemplates = R"(
thing: {Selectable: {}, UniqueID: {}, TooltipTarget: {}, MeshRenderer: {mesh: sphere}}
rock: {template: test/thing, Destructible: {}, SphereCollider: {}}
stick: {template: test/thing, Item: {}, SphereCollider: {trigger: true}}
bush: {template: test/rock, Buildable: {}, Plant: {fruit: {id: berry}, fruit_grow_time: 9}}
rabbit:
  template: test/thing
  Body: {gravity: false, freeze_rotation: true}
  SmoothMotion: {}
  CapsuleCollider: {centre: [0, 0.4, 0], radius: 0.3, height: 0.8, friction: 0}
  Destructible: {}
  Character: {attack_enabled: false}
  AnimalWild: {behavior: Escape, wander_interval: 3})";

// One frame's logic in a world of that many objects, always equally dense, with the player in the middle.
void WorldFrame(benchmark::State& state) {
  TestWorld world;
  world.AddTemplates(kTemplates);
  world.Enter("- {TheRender: {}}", "Floor: {BoxCollider: {size: [400, 1, 400]}}");

  const int count = static_cast<int>(state.range());
  const int in_row = CeilToInt(std::sqrt(static_cast<float>(count)));
  const char* const props[] = {"test/rock", "test/stick", "test/bush"};
  for (int i = 0; i < count; ++i) {
    // Centres the grid on the origin: 1,000 objects make rows of 32, from -46.5 to 46.5, and
    // 10,000 make rows of 100, up to 148.5, within the floor's 200.
    const Vec3 place = Vec3(i % in_row - in_row / 2 + 0.5f, 0.0f, i / in_row - in_row / 2 + 0.5f) * kSpacing;
    const char* name = i % kObjectsPerCreature == 0 ? "test/rabbit" : props[i % std::size(props)];
    Scenes::Template(name)->Copy(place, kNoRotation)->Find<UniqueID>()->GenerateUID();
  }
  // Runs untimed, so that the first frames after the set-up are not measured.
  world.RunSeconds(2.0f);
  for (auto _ : state) world.RunFrames();
}
BENCHMARK(WorldFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pipkin::Thornmere
