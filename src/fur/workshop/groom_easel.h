#pragma once

#include <optional>

#include "fur/authoring/fur_creator.h"
#include "platform/ui/pointer.h"

namespace pipkin {
class UiImage;
}

namespace pipkin::TuftwickGroomingTool {

class SceneDisk;

// The part of the screen that shows the fur. A finger that comes down on the body brushes it; one that comes
// down beside it turns the view.
class GroomEasel : public PointerTarget {
 public:
  Ref<FurCreator> tool;
  Ref<SceneObject> cameraRig;
  // The amount chooses among these for the colour brush, and `amountBar` shows the choice.
  std::vector<Color> dyes;
  Ref<UiImage> amountBar;
  SERIALISED(tool, cameraRig, dyes, amountBar);
  NEEDS(tool, cameraRig);

  void OnStart() override;
  void OnLateFrame() override;
  void OnPointerDown(const Pointer& pointer) override;
  void OnPointerDrag(const Pointer& pointer) override;
  void OnPointerUp(const Pointer& pointer) override;
  void OnPointerLost(const Pointer& pointer) override { OnPointerUp(pointer); }

  // With None, each tap plants one strand.
  void chooseBrush(BrushKind kind);
  void setSize(float radius);
  // 0 to 1. Below a half, the eraser brings strands back.
  void setAmount(float amount);
  void setMirrored(bool mirrored);
  void flood();
  void undo();

 private:
  struct Finger {
    int number;
    Vec2 position;
    // Absent for a finger that turns the view.
    std::optional<BrushStroke> stroke;
  };

  std::optional<MeshProperties> hitAt(Vec2 pixel) const;
  void plantAt(Vec2 pixel);
  void paint(const BrushStroke& stroke);
  BrushStroke mirrored(BrushStroke stroke) const;
  void drawCircle(const MeshProperties& hit);

  std::optional<Finger> finger;
  Ref<SceneDisk> circle;
  Color plainBar;
};

}  // namespace pipkin::TuftwickGroomingTool
