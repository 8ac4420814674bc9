#pragma once

#include "fur/authoring/strand_groom.h"
#include "fur/data/hair_strand.h"

namespace pipkin {
class SkinnedRenderer;
}

namespace pipkin::TuftwickGroomingTool {

// How a strand on an upright animal is groomed. The model paints its colour and, in the alpha, its length. It
// lies away from the nose, and along the tail toward the tip.
StrandGroom styledGroom(const HairStrand& strand, const SkinnedRenderer& body);

}  // namespace pipkin::TuftwickGroomingTool
