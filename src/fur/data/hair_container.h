#pragma once

#include <memory>
#include <vector>

#include "fur/data/card_mesh_properties.h"
#include "fur/data/extensions.h"
#include "platform/assets/assets.h"
#include "platform/scene/scene_object.h"

namespace pipkin {
class GpuBuffer;
}

namespace pipkin::TuftwickGroomingTool {

class MeshBaker;

struct HairStrandPoint;

// One point of a curve, laid out as kernels read it.
struct HairStrandPointStruct {
  HairStrandPoint convertToSObject() const;

  // Of the strand's root on its triangle; for unskinned hair, the point's own position.
  Vec3 barycentricCoordinate;
  Vec3 triangleIndices;
  // From the root, in the skin's frame there.
  Vec3 rotationDiffFromNormal;
  float distanceToRoot = 0.0f;
  Vec2 uv;
  SERIALISED(barycentricCoordinate, triangleIndices, rotationDiffFromNormal, distanceToRoot, uv);
};

// The record as it stands, so a list of points is uploaded without conversion.
struct HairStrandPoint : HairStrandPointStruct {
  HairStrandPointStruct convertToStruct() const { return *this; }
};
static_assert(sizeof(HairStrandPointStruct) == 48 && sizeof(HairStrandPoint) == 48);

// Hair given as curves that all have the same number of points.
class HairContainer : public Asset {
 public:
  // Strand after strand, each from its root.
  std::vector<HairStrandPoint> hairStrandPoints;
  int pointsPerStrand = 0;
  int id = Extensions::newId();
  float objectScaleAtSkinning = 0.0f;
  // The width from the root at 0 to the tip at 1.
  Curve shapeCurve = taperingCurve();
  float strandsWidth = 0.0005f;
  bool isSkinned = true;
  SERIALISED(hairStrandPoints, pointsPerStrand, id, objectScaleAtSkinning, shapeCurve, strandsWidth,
             isSkinned);

  // Ties curves, given in world space, to the target's mesh in its present pose.
  static std::unique_ptr<HairContainer> createFromAlembicAndSkin(const std::vector<Vec3>& curvePoints,
                                                                 int strandPointsCount, SceneObject& target);
  // For curves in their object's own space.
  static std::unique_ptr<HairContainer> createFromAlembicWithoutSkinning(const std::vector<Vec3>& positions,
                                                                         int strandPointsCount,
                                                                         const std::vector<Vec2>& uvs);
  // One that has baked the target's present pose.
  static std::unique_ptr<MeshBaker> createMeshBaker(SceneObject& target);

  // 0 unless a strand has at least two points.
  int strandCount() const;
  // The width at each point of a strand. It fills the buffer it is given, or else a new one.
  std::unique_ptr<GpuBuffer> createShapeBuffer(std::unique_ptr<GpuBuffer> strandShapeBuffer) const;
  void regenerateID() { id = Extensions::newId(); }
};

// Remembers on an object how its curves were brought in.
class AlembicSetupHelper : public Component {
 public:
  Ref<SceneObject> source;
  bool dontSkin = false;
  SERIALISED(source, dontSkin);
};

}  // namespace pipkin::TuftwickGroomingTool
