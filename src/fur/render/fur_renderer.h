#pragma once

#include "fur/data/fur_settings.h"
#include "fur/render/strand_renderer.h"

namespace pipkin::TuftwickGroomingTool {

class CullAndSortController;
class FurContainer;
class FurRebuild;
class HairStrandLayer;
class VerletSimulation;

// Which of a fur renderer's groups of settings a tool shows unfolded.
struct HeadersExpanded {
  bool isMainExpanded = true;
  bool isMovementExpanded = false;
  bool isNormalExpanded = false;
  bool isStrandShapeExpanded = false;
  bool isWindExpanded = false;
  bool isColliderExpanded = false;
  bool isLodExpanded = false;
  SERIALISED(isMainExpanded, isMovementExpanded, isNormalExpanded, isStrandShapeExpanded, isWindExpanded,
             isColliderExpanded, isLodExpanded);
};

// Grows fur on its object's mesh. Each frame, kernels turn every strand of the asset into a card, and no
// vertex passes through the processor. docs/FUR.md has the whole course.
//
//   FurRenderer: {furContainer: fur/pipkin, material: fur/coat, sphereColliders: [], capsuleColliders: []}
class FurRenderer : public StrandRenderer {
 public:
  // Above this many vertices, sorting draws a warning.
  static constexpr int PerformanceWarningPolyCount = 128000;

  FurRenderer();
  ~FurRenderer() override;

  Ref<FurContainer> furContainer;
  FurRendererSettings furRendererSettings;
  // Ends the name of the material that it takes when it has none.
  std::string materialPostfix = "Strands";
  // Shows how much each strand feels the wind. Every rebuild forgets `windMaterial`.
  bool drawWindContribution = false;
  Ref<Material> windMaterial;
  HeadersExpanded headerExpanded;
  // Otherwise its kernels rest while drawing is switched off.
  bool movesUndrawn = false;
  SERIALISED_AFTER(StrandRenderer, furContainer, furRendererSettings, materialPostfix, drawWindContribution,
                   windMaterial, headerExpanded, movesUndrawn);

  // Set during the one update whose vertices are exported: at rest, in the mesh's own space and in full
  // detail.
  bool IsCreateMeshPass = false;
  // The asset's id when the fur was last built.
  int currentFurContainerID = 0;
  // For display. Both are empty when there is none.
  std::string activeLodCameraName;
  std::string activeLodName;
  // Absent while the fur has no triangles.
  std::unique_ptr<CullAndSortController> cullAndSortController;

  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;

  void initialize();
  void clearResources();
  // At once. The asset's `recreateAll` instead makes a large fur's new buffers over the next frames, while
  // the fur that is there stays as it was last drawn.
  void recreateAll();
  bool isRebuilding() const { return rebuild != nullptr; }
  // For a copy of another renderer: rebuilds it once the frame is over.
  Routine recreateOnObjectDuplication();
  // After its fields have been edited: gives it an empty asset if it has none, and listens to the one it has.
  void validate();

  // The first frame builds the fur anyway.
  void forceUpdateOnStart() {}

  void recreateMaterial();
  void loadDefaultMaterial();

  // One frame's work. It runs by itself before each frame is drawn.
  void updateAndRenderFur();
  void updateLod();
  bool isReadyToRender();
  bool areResourcesReadyToRender() const;
  // Rebuilds for an asset whose id has changed, and removes the tool that was grooming the old one.
  void checkForNewFurContainer();

  bool atLeastOneLayerHasMotionEnabled() const;
  float getNormalPercent(const HairStrandLayer& layer) const;
  // Null for a layer that stands still.
  const VerletSimulationSettings* getCurrentVerletSettings(const HairStrandLayer& layer) const;
  Material* getMaterial() const { return drawWindContribution ? windMaterial : material; }
  int getVerticesCount() const { return verticesCount; }
  int getTrianglesCount() const;
  static bool isNotPaused();

 private:
  const VerletSimulationSettings& motionSettings() const override;
  void beginFrameRendering() { updateAndRenderFur(); }
  void listenTo(FurContainer* asset);
  void initialize(FurRebuild* madeAhead);
  // All but the baked body.
  void clearFur();
  void retireFur();
  void recreateSoon();
  // False while a rebuild is still being made, which takes this frame's share of the work.
  bool advanceRebuild();
  bool isCulled() const;
  bool isWatched() const;
  void growFur(const Camera& camera);
  void passCommonValuesToCs(const Camera& camera);
  void dispatchStrandsKernel(const Camera& camera, bool hasBodyField);
  void bindClumps(const HairStrandLayer& layer);
  void drawSorted();

  std::unique_ptr<ComputeProgram> computeShader;
  int updateFurMeshKernel = 0;
  int updateClumpsKernel = 0;
  std::unique_ptr<VerletSimulation> verletSimulation;
  int verticesCount = 0;
  // An export has left the vertices in the mesh's own space. They are put back even while the game is paused.
  bool holdsExport = false;
  // The asset that it listens to and whose buffers it will release.
  Ref<FurContainer> builtContainer;
  std::unique_ptr<FurRebuild> rebuild;
  // What a rebuild has replaced, still to be released.
  std::vector<std::shared_ptr<const void>> retired;
};

}  // namespace pipkin::TuftwickGroomingTool
