#pragma once

#include "bake/models/mesher.h"

namespace pipkin::bake {

// A closed net with its cheapest edges collapsed until `triangles` are left or no edge can go. It stays
// closed.
Net Simplified(Net net, int triangles);

}  // namespace pipkin::bake
