#pragma once

#include "bake/sounds/score.h"
#include "bake/sounds/signal.h"
#include "platform/math/random.h"

namespace pipkin::bake {

// The keys of a layer that describe its tone.
extern const Keys kToneKeys;

// A wave through its filters and envelope, at the stroke's pitch and length. It peaks at 1.
Signal MakeTone(const DataNode& layer, const Stroke& stroke, RandomGenerator& random);

}  // namespace pipkin::bake
