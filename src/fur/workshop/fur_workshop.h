#pragma once

#include <string>
#include <vector>

#include "platform/render/clear_view.h"
#include "platform/scene/scene_object.h"

namespace pipkin {
class Material;
class Texture;
class UiSlider;
class UiText;
class UiToggle;
}  // namespace pipkin

namespace pipkin::TuftwickExample {
class SimpleThirdPersonController;
}

namespace pipkin::TuftwickGroomingTool {

class FurCreator;
class FurRenderer;

// Hosts the grooming tool in the scene FurWorkshop: its buttons call these operations, and it shows how the
// fur stands. GroomEasel has the brushes.
class FurWorkshop : public Component {
 public:
  // After the figure has pulled the camera rig along.
  static constexpr HookOrder kHookOrder{.frame = 1};

  // On the ball that is groomed, and on the figure that is driven.
  Ref<FurCreator> tool;
  Ref<FurCreator> figureTool;
  Ref<TuftwickExample::SimpleThirdPersonController> figure;
  Ref<SceneObject> camera;
  // The stops of the distance slider.
  std::vector<float> distances;
  // Where the camera sits on its rig while that follows the figure, unless the figure would be hidden from
  // there: then it comes in front of what is in the way, or rises over it.
  Vec3 figureView;
  ClearView::Settings figureSight;  // What is in the way, and how near the figure the camera may come.
  // They slide toward the ball, until `deepestPush` of their distance is left.
  std::vector<Ref<SceneObject>> pushers;
  float deepestPush = 0.5f;
  Ref<Material> windMaterial;
  Ref<Texture> mask;
  std::vector<Ref<SceneObject>> pages;
  Ref<SceneObject> figurePage, progress;
  Ref<UiText> status, layerLabel, toast;
  Ref<UiSlider> spacingSlider;
  Ref<UiToggle> maskToggle, lodToggle, cullingToggle, sortingToggle;
  std::vector<Ref<UiToggle>> exportToggles;
  SERIALISED(tool, figureTool, figure, camera, distances, figureView, figureSight, pushers, deepestPush,
             windMaterial, mask, pages, figurePage, progress, status, layerLabel, toast, spacingSlider,
             maskToggle, lodToggle, cullingToggle, sortingToggle, exportToggles);

  // Also the ball's groom and fur, which the tool and its renderer can do without.
  std::string_view MissingNeed() const override;
  void OnStart() override;
  void OnLateFrame() override;

  void showPage(SceneObject* page);
  void leave(std::string scene);

  // These work on the active layer.
  void setSpacing(float spacing);
  void setMasked(bool masked);
  void addLayer();
  void duplicateLayer();
  void nextLayer();
  void hideOrShowLayer();
  void deleteLayer();
  void addClump();
  void removeClump();
  void deleteErased();
  void useCards();

  void setDistance(int stop);
  void setWind(float strength);
  void setPush(float share);
  void setLod(bool on);
  void setCulling(bool on);
  void setSorting(bool on);
  // Puts a plain mesh of the fur in the place of the grown fur.
  void showExport(bool shown);

 private:
  bool isOnFigure() const;
  FurRenderer& ballFur() const;
  // When there is none, it says so.
  bool hasRoomForLayer();
  void aimCamera();
  void followFigure();
  void showStatus();
  void showSettings();
  void say(const std::string& message);

  int distanceStop = 0;
  // The camera's own tilt on its rig.
  Quat cameraTilt;
  ClearView figureClearView;
  // The figure page has just opened.
  bool cutToFigure = false;
  std::vector<Vec3> pusherRests;
  Ref<FurCreator> exportedTool;
};

}  // namespace pipkin::TuftwickGroomingTool
