#pragma once

#include "platform/scene/scene_object.h"

namespace pipkin::Thornmere::WorldGen {

// Hides that the island is made of polygons. After each build of the WorldGenerator on its object it paints
// one picture of the whole ground, in which biomes melt into each other and shores curve. Floors and sea show
// it through shaders/world/island.glsl; a biome's colour is the "_Color" of its floor material.
class IslandPainter : public Component {
 public:
  // How far beyond the walls the coast runs, at the least and at the most.
  float narrowest_beach = 0.3f;
  float widest_beach = 2.6f;
  float meander = 3.0f;   // How far a biome's colour strays over its border.
  float dapple = 0.045f;  // The share by which patches of ground are lighter or darker.
  SERIALISED(narrowest_beach, widest_beach, meander, dapple);

  void OnCreate() override;

 private:
  void Paint();
};

}  // namespace pipkin::Thornmere::WorldGen
