#pragma once

#include <functional>
#include <optional>

#include "fur/authoring/painter_properties.h"
#include "fur/authoring/undo_recorder.h"
#include "fur/data/fur_mesh_creator.h"
#include "fur/render/mesh_baker.h"

namespace pipkin {
struct RayHit;
}

namespace pipkin::TuftwickGroomingTool {

class AddStrandsCoroutine;
class FurContainer;
class FurRenderer;
struct HairStrand;
struct PointOnMesh;

// What a pass without a brush is told.
inline constexpr MeshProperties ZERO_RAY_HIT{};

// One step of the brush, in world space.
struct BrushStroke {
  BrushKind brushMenuType = BrushKind::None;
  MeshProperties hit = ZERO_RAY_HIT;
  Vec3 previousMouseHitPoint;
  Vec3 clickStartHitPoint;
  bool isSmoothPass = false;
};

// The grooming tool: it edits the fur of the FurRenderer beside it through a groom asset, and does nothing
// without both.
//
// Strokes change GPU buffers only, and every rebuild starts from the assets' arrays. So whoever hosts the
// tool calls `copyBuffersToNative` when a stroke is over.
class FurCreator : public Component {
 public:
  FurCreator();
  ~FurCreator() override;

  Ref<GroomContainer> groomContainer;
  // Those of the groom asset when absent.
  Ref<PainterProperties> painterProperties;
  SERIALISED(groomContainer, painterProperties);

  UndoRecorder undoRecorder;
  // Spares the first placement a pause.
  bool IsFirstLoad = false;
  bool IsFurStrandsProgressVisible = false;
  // Asks the next frame for a groom pass.
  bool needsUpdate = false;
  std::function<void(const std::string&)> showToastMessage;
  // The export that is being set up.
  std::optional<FurMeshCreator> furMeshCreator;

  void OnFrame() override;
  void OnDisable() override;
  // For a tool that has just been added: shortly, places the active layer's strands unless it has some.
  void reset();

  // Null when there is none.
  FurRenderer* getFurRenderer() const;
  FurContainer* getFurContainer() const;
  // These two need a groom asset.
  GroomLayer& getActiveLayer() const;
  PainterProperties& getPainterProperties();

  // Rewrites every strand and guide from its groom: the groom pass.
  void updateAllLayerStrands();
  // These two work on the active layer or, when the brush says so, on all. A flood shows after a groom pass.
  void paintGroom(const BrushStroke& stroke);
  void flood();
  // Restores the snapshot at the recorder's index.
  void pushUndo();

  void copyBuffersToNative();
  // A second after the last call.
  void copyBuffersToNativeDelayed();

  // Places the active layer's strands and guides afresh, over several seconds. The grooming survives.
  void addStrands();
  bool needsToAddStrandsAutomatically() const;
  bool isPlacing() const;
  // One more strand, where a ray hit the source mesh's collider.
  void addPreviewStrandAtPosition(const RayHit& hit);
  static HairStrand createPointAtPosition(const PointOnMesh& point, const std::vector<Vec2>& uvs);

  // An index that is out of range when its turn comes does nothing.
  void addLayer();
  void addClump();
  void duplicateLayer(int index);
  void hideOrShowLayer(int index);
  void setActiveLayerIndex(int index);
  // The only layer cannot be deleted.
  Routine deleteLayerCoroutine(int index);
  Routine removeClumpModifierCoroutine(int index);
  // Takes the erased strands out of every layer.
  Routine permanentlyDeleteMaskedStrandsCoroutine(std::function<void()> endAction);
  // Wide cards with the material of `postfix`, sorted when `isAlpha`. It counts from the next placement.
  void setCardPreset(const std::string& postfix, bool isAlpha);
  // After the strands or layers have changed: uploads both assets again and grooms the result.
  void rebuildFur();

  void createMesh() { furMeshCreator.emplace(); }
  void cancelMeshCreation() { furMeshCreator.reset(); }

  // Where an editor with its own history and files would step in. In the game they do nothing: call the
  // routines above.
  void deleteLayer(int) {}
  void removeClumpModifier(int) {}
  void permanentlyDeleteMaskedStrands(std::function<void()>) {}
  void updateSerializedFurProperties() {}
  void registerUndo() {}

 private:
  // The strands, or one modifier's guides, with their grooms.
  struct GroomedBuffers {
    const GpuBuffer* strands;
    const GpuBuffer* grooms;
  };

  void loadResources();
  void updateKernels();
  void createComputeBuffers();
  void disposeBuffers();
  bool shouldRecreateBuffers() const;
  bool shouldUpdateLayerStrands() const;
  bool isReadyToPaint();
  std::vector<int> layersUnderBrush();

  GroomedBuffers strandsOf(int layerIndex) const;
  std::vector<GroomedBuffers> guidesOf(int layerIndex) const;
  void paintGroomForLayerWithIndex(const BrushStroke& stroke, int layerIndex);
  void doPaintStrandsPass(const BrushStroke& stroke, int layerIndex);
  void doPaintClumpsPass(const BrushStroke& stroke, int layerIndex);
  void paintGroomAndUpdateStrands(const BrushStroke& stroke, GroomedBuffers buffers, int layerIndex);
  void floodLayerWithIndex(int layerIndex);
  bool sendBuffersToKernel(int kernel, GroomedBuffers buffers);
  void sendCommonValuesToComputeShader(const BrushStroke& stroke);
  void sendTwistValuesToComputeShader();
  void sendLayerValuesToComputeShader(int layerIndex);

  Routine addStrandsDelayed();
  Routine createLayerDuplicate(int index);

  std::unique_ptr<ComputeProgram> computeShader;
  int paintGroomKernel = 0;
  int applySmoothingKernel = 0;
  int floodKernel = 0;
  std::unique_ptr<GpuBuffer> smoothIndicesAndFalloffs;
  std::unique_ptr<GpuBuffer> smoothSumBuffer;
  std::unique_ptr<AddStrandsCoroutine> addStrandsCoroutine;
  RoutineHandle copyToNativeDelayed;
};

namespace FurCreatorExtensions {

// Puts the wind brush away, and its display with it.
void clearWindSelection(FurCreator& creator);
// Gives the fur asset another id without its renderer starting afresh.
void createNewId(FurRenderer& renderer);
// Saving is an editor's work. In the game they do nothing, and a groom lasts for the run.
inline void saveFurContainer(FurRenderer&, const std::string& /*path*/) {}
inline void finalizeGroomAndSaveFur(FurCreator&) {}

}  // namespace FurCreatorExtensions
}  // namespace pipkin::TuftwickGroomingTool
