#pragma once

#include "bake/models/model.h"
#include "platform/base/data_node.h"

namespace pipkin::bake {

// Samples every clip of a recipe's `clips` whose name does not begin with an underscore.
std::vector<ModelClip> ReadClips(const DataNode& clips, const Model& model);

// The pose in which a map of tracks starts.
Pose ReadPose(const DataNode& tracks, const Model& model);

}  // namespace pipkin::bake
