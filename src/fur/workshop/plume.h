#pragma once

#include "platform/scene/scene_object.h"

namespace pipkin::TuftwickGroomingTool {

// Gives the HairRenderer beside it curves that spring from one spot and arch over like a fountain.
class Plume : public Component {
 public:
  int strands = 50;
  int pointsPerStrand = 20;
  // In the object's own space: the spot, the way the hair sets out, and how far its tips fall short of that.
  Vec3 root;
  Vec3 reach = kUp;
  Vec3 droop;
  // The radius at the roots and at the tips.
  float rootSpread = 0.02f;
  float tipSpread = 0.2f;
  float strandsWidth = 0.003f;
  // Ties it to the object's mesh.
  bool skinned = false;
  SERIALISED(strands, pointsPerStrand, root, reach, droop, rootSpread, tipSpread, strandsWidth, skinned);

  void OnStart() override;

 private:
  std::vector<Vec3> curves() const;
};

}  // namespace pipkin::TuftwickGroomingTool
