#pragma once

#include "platform/math/vector.h"
#include "platform/scene/object.h"
#include "platform/scene/serialised.h"

namespace pipkin {
class Texture;
}

namespace pipkin::TuftwickGroomingTool {

// How strands move and what they bump into.
struct VerletSimulationSettings {
  bool enableMovement = true;
  int constraintIterations = 18;
  Vec3 gravity{0.0f, -0.3f, 0.0f};
  float drag = 0.5f;  // The share of its speed that a node loses in a step.
  // How quickly a strand springs back to its groomed shape, per second.
  float stiffnessRoot = 30.0f;
  float stiffnessTip = 5.0f;
  bool collideWithSourceMesh = true;
  float colliderSkinWidth = 0.01f;
  int sdfColliderResolution = 15;  // Cells along the x of the mesh's bounds.
  float gridAllocationMultiplier = 1.0f;
  float extraPaddingInCells = 0.9f;  // On each side, as a share of the resolution.
  bool useForwardCollision = true;
  // A root never leaves the skin. This also holds the node after it, so the strand sets out as it was
  // groomed.
  bool isFirstNodeFixed = false;
  bool isUnsupportedSDFPlatform = false;
  SERIALISED(enableMovement, constraintIterations, gravity, drag, stiffnessRoot, stiffnessTip,
             collideWithSourceMesh, colliderSkinWidth, sdfColliderResolution, gridAllocationMultiplier,
             extraPaddingInCells, useForwardCollision, isFirstNodeFixed, isUnsupportedSDFPlatform);

  bool isSDFCollisionEnabled() const { return enableMovement && !isUnsupportedSDFPlatform; }
  bool isVerletColliderEnabled() const { return collideWithSourceMesh && isSDFCollisionEnabled(); }
  VerletSimulationSettings Clone() const { return *this; }
};

// Only strands that move feel it.
struct WindProperties {
  float gustFrequency = 0.2f;
  float windStrength = 0.002f;
  float windDirectionDegree = 90.0f;  // A yaw: 90 blows toward +x.
  Ref<Texture> windTex;
  SERIALISED(gustFrequency, windStrength, windDirectionDegree, windTex);

  // The pattern of gusts: `windTex`, which is given the usual one when it has none.
  Texture* getWindTexture();
};

struct FurRendererSettings {
  bool IsCreateMeshPass = false;
  // 1 lights a strand as the skin below it, which looks softest.
  float sourceMeshNormalToStrandNormalPercent = 0.0f;
  bool isAlphaSortingEnabled = false;
  // Needs level of detail or sorting too.
  bool isFrustumCullingEnabled = false;
  // Leaves the triangles to whoever culls by occlusion: only sorting still rewrites them.
  bool isOcclusionCullingEnabled = false;
  bool enableLod = true;
  bool enableLodInEditMode = false;
  WindProperties windProperties;
  VerletSimulationSettings verletSimulationSettings;
  // Steps by the physics step's time instead of the frame's.
  bool runPhysicsInFixedUpdate = false;
  bool perLayerMotionSettings = false;
  bool perLayerNormals = false;
  SERIALISED(sourceMeshNormalToStrandNormalPercent, isAlphaSortingEnabled, isFrustumCullingEnabled,
             isOcclusionCullingEnabled, enableLod, enableLodInEditMode, windProperties,
             verletSimulationSettings, runPhysicsInFixedUpdate, perLayerMotionSettings, perLayerNormals);

  bool IsFrustumCullingEnabled() const { return !IsCreateMeshPass && isFrustumCullingEnabled; }
  bool IsLodEnabled() const { return !IsCreateMeshPass && enableLod; }
};

}  // namespace pipkin::TuftwickGroomingTool
