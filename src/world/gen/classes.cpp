/*
 * Registers the generators, their biome assets and the components they work with, each under a
 * string equal to its class name.
 */
#include "world/gen/classes.h"

#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/scene/registration.h"
#include "world/core/action.h"
#include "world/core/craft_data.h"
#include "world/gen/biome_generator.h"
#include "world/gen/island_painter.h"
#include "world/gen/world_generator.h"

namespace pipkin::Thornmere {

void RegisterGeneratorClasses() {
  using namespace WorldGen;
  // The strings do not follow the C++ names: renaming a class leaves its registered name as it
  // was.
  Register<BiomeData>("BiomeData");
  Register<BiomeGenerator>("BiomeGenerator");
  Register<BiomeSpawnData>("BiomeSpawnData");
  Register<BiomeZone>("BiomeZone");
  Register<IslandPainter>("IslandPainter");
  Register<WorldGenerator>("WorldGenerator");
  Register<WorldGenObject>("WorldGenObject");
}

}  // namespace pipkin::Thornmere
