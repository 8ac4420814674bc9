#pragma once

#include "fur/authoring/groom_layer.h"
#include "fur/authoring/painter_properties.h"

namespace pipkin::TuftwickGroomingTool {

// How a FurContainer is groomed. The two run side by side: layer for layer, modifier for modifier, and a
// groom for each strand and guide. It always has a layer.
class GroomContainer : public Asset {
 public:
  // The scale of the source mesh. Spacings and sizes are divided by it.
  float worldScale = 1.0f;
  std::vector<GroomLayer> layers = std::vector<GroomLayer>(1);
  // May be out of range until the active layer is next asked for.
  int activeLayerIndex = 0;
  Ref<PainterProperties> _painterProperties;
  // New and duplicated layers get the card preset.
  bool isUsingCardPreset = false;
  SERIALISED(worldScale, layers, activeLayerIndex, _painterProperties, isUsingCardPreset);

  // Asks `update` to upload the layers' grooms.
  bool needsUpdate = false;

  void OnLoaded() override;

  // Made on first use.
  PainterProperties& getPainterProperties();

  int layerCount() const { return static_cast<int>(layers.size()); }
  bool hasLayer(int index) const { return index >= 0 && index < layerCount(); }
  // Both bring `activeLayerIndex` into range.
  int getActiveLayerIndex();
  GroomLayer& getActiveLayer() { return layers[getActiveLayerIndex()]; }
  GroomLayer* getLayerById(const std::string& id);
  // -1 when there is none.
  int getLayerIndexById(const std::string& id) const;

  // The layers' uploads wait until the active one has grooms.
  void update();
  void recreateGroomBuffer();
  // Asks for every layer's and every modifier's upload.
  void invalidate();

  // Both make the new layer, which goes last, the active one.
  void addNewLayer();
  void duplicateLayer(int index);
  // The last remaining layer stays. The active index is the caller's to adjust.
  void removeLayer(int index);

  void copyValuesFromComputeBufferToNativeObject();
  void disposeBuffers();
  bool isFirstLayerStrandBufferInizialized() const { return getLayerGroomBuffer(0) != nullptr; }
  GpuBuffer* getLayerGroomBuffer(int index) const;

  bool hasHiddenLayers() const;
  void clearApplyTextureState();
  // Where an editor would learn of unsaved changes. In the game it does nothing.
  void setDirty() {}

 private:
  void appendAsActive(GroomLayer layer);
};

}  // namespace pipkin::TuftwickGroomingTool
