/*
 * Times saving, loading and world generation, each on its own. The saved-game benchmarks share
 * GameWith, which makes a game of a chosen number of records, and their two sizes show how the
 * cost grows. The partition needs no scene, while building the whole island runs inside a started
 * one.
 */
#include "support/play_through.h"
#include "world/core/player_data.h"
#include "world/core/save_format.h"
#include "world/gen/voronoi.h"
#include "world/gen/world_generator.h"

namespace pipkin::Thornmere {
namespace {

PlayerData GameWith(int records) {
  PlayerData game;
  // The position changes with i, so the records are not all alike.
  for (int i = 0; i < records; ++i) game.AddConstruction("tent", "WorldIsle", Vec3(i), kNoRotation, 1.0f);
  return game;
}

void EncodeSavedGame(benchmark::State& state) {
  const PlayerData game = GameWith(state.range());
  for (auto _ : state) benchmark::DoNotOptimize(EncodeGame(game));
}
BENCHMARK(EncodeSavedGame)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void DecodeSavedGame(benchmark::State& state) {
  // Encoded once, before the loop, so only decoding is timed.
  const std::string bytes = EncodeGame(GameWith(state.range()));
  for (auto _ : state) benchmark::DoNotOptimize(DecodeGame(bytes));
}
BENCHMARK(DecodeSavedGame)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void PartitionIsland(benchmark::State& state) {
  RandomGenerator random;
  for (auto _ : state) benchmark::DoNotOptimize(WorldGen::Voronoi::Generate(200.0f, 100.0f, random));
}
BENCHMARK(PartitionIsland)->Unit(benchmark::kMillisecond);

// The shipped biomes, with objects and navigation mesh, by map size, zones and attempts: shipped, then
// default.
void BuildIsland(benchmark::State& state) {
  PlayThrough play;
  play.Start("WorldIsle");
  // Used without a check, so the scene has to be started first.
  WorldGen::WorldGenerator& generator = *WorldGen::WorldGenerator::Get();
  // These replace the scene's own settings, in the order of Args: {60, 24, 300} is size 60, 24
  // zones and 300 attempts.
  generator.map_size = state.range(0);
  generator.nb_zones = state.range(1);
  generator.iterations = state.range(2);
  for (auto _ : state) generator.GenerateRandomWorld();
}
BENCHMARK(BuildIsland)->Args({60, 24, 300})->Args({200, 100, 1000})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pipkin::Thornmere
