/*
 * Turns touches on the view into brush strokes, planted strands or turns of the camera rig. It
 * follows one finger at a time: the press decides what that finger does and paints once, a drag
 * only notes the position of a brushing finger, and the late-frame pass carries the stroke on.
 * Lifting the finger ends the stroke and copies the tool's buffers to native. The panel's setters
 * write the brush settings in the tool, and each pass of painting reads them from there.
 */
#include "fur/workshop/groom_easel.h"

#include "fur/authoring/painter_utils.h"
#include "fur/render/fur_renderer.h"
#include "platform/device/screen.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/rendering.h"
#include "platform/ui/graphics.h"

namespace pipkin::TuftwickGroomingTool {
namespace {

// For a drag across the whole screen.
constexpr float kTurnDegrees = 200.0f;

}  // namespace

void GroomEasel::OnStart() {
  circle = SceneDisk::createDisk("BrushCircle")->Find<SceneDisk>();
  // OnLateFrame overwrites the bar's colour for the colour brush and needs this one to put back
  // for the others.
  if (amountBar) plainBar = amountBar->color;
  // The brush's settings outlive the scene, and the panel starts afresh.
  tool->painterProperties = Assets::Keep(std::make_unique<PainterProperties>(), tool);
  // Going through setAmount brings the values that are derived from the amount, such as the dye
  // and the eraser's direction, into line with the starting intensity.
  setAmount(tool->painterProperties->painterMagnitudeIntensity);
}

void GroomEasel::OnPointerDown(const Pointer& pointer) {
  // Further fingers are ignored until the first has lifted.
  if (finger) return;
  // The finger is recorded before the hit test, so one that misses the body, or that plants a
  // strand, has no stroke and turns the view when dragged.
  finger = {pointer.finger, pointer.position};
  const std::optional<MeshProperties> hit = hitAt(pointer.position);
  if (!hit) return;
  const BrushKind kind = tool->getPainterProperties().type;
  if (kind == BrushKind::None) return plantAt(pointer.position);
  // The groom is recorded before the first dab, so that one undo entry covers the whole stroke.
  tool->undoRecorder.appendUndo(tool->groomContainer);
  finger->stroke = {kind, *hit, hit->sourceVertex, hit->sourceVertex, kind == BrushKind::Smooth};
  paint(*finger->stroke);
}

void GroomEasel::OnPointerDrag(const Pointer& pointer) {
  if (!finger || finger->number != pointer.finger) return;
  finger->position = pointer.position;
  if (finger->stroke) return;
  // Dragging 270 pixels on a screen 1080 wide turns the rig by 200 * 270 / 1080 = 50 degrees.
  cameraRig->SetRotation(TurnAbout(kUp, kTurnDegrees * pointer.moved.x / Screen::Size().x) *
                         cameraRig->Rotation());
}

void GroomEasel::OnPointerUp(const Pointer& pointer) {
  if (!finger || finger->number != pointer.finger) return;
  if (finger->stroke) tool->copyBuffersToNative();
  finger.reset();
}

// A brush that is held still goes on working.
void GroomEasel::OnLateFrame() {
  const PainterProperties& brush = tool->getPainterProperties();
  if (amountBar) amountBar->color = brush.type == BrushKind::Colour ? brush.overrideColor : plainBar;
  // When the finger slides off the body, painting pauses but the stroke remains, and it goes on
  // once the finger is back.
  const std::optional<MeshProperties> hit = finger && finger->stroke ? hitAt(finger->position) : std::nullopt;
  if (!hit) return;
  BrushStroke& stroke = *finger->stroke;
  // The old hit has to be saved before the new one replaces it, or the stroke would have no
  // movement.
  stroke.previousMouseHitPoint = stroke.hit.sourceVertex;
  stroke.hit = *hit;
  paint(stroke);
  drawCircle(stroke.hit);
}

std::optional<MeshProperties> GroomEasel::hitAt(Vec2 pixel) const {
  MeshBaker* baker = tool->getFurRenderer()->meshBaker.get();
  const Camera* camera = Camera::Main();
  // While the strands' progress is shown nothing can be hit, so no stroke begins and a running one
  // pauses.
  if (!baker || !camera || tool->IsFurStrandsProgressVisible) return std::nullopt;
  return baker->rayCast(camera->ScreenRay(pixel));
}

void GroomEasel::plantAt(Vec2 pixel) {
  for (const RayHit& hit : Physics::CastRayThrough(Camera::Main()->ScreenRay(pixel))) {
    // The ray yields hits on other objects too; those are passed over, so something in front of
    // the body does not stop the planting.
    if (&hit.HitObject() == &tool->Owner()) tool->addPreviewStrandAtPosition(hit);
  }
}

void GroomEasel::paint(const BrushStroke& stroke) {
  tool->paintGroom(stroke);
  if (tool->getPainterProperties().isMirrorMode) tool->paintGroom(mirrored(stroke));
}

BrushStroke GroomEasel::mirrored(BrushStroke stroke) const {
  Vec3 flip = kOne;
  flip[Clamp(tool->getPainterProperties().mirrorAxisTab, 0, 2)] = -1.0f;
  const Mat4& toWorld = tool->Owner().WorldMatrix();
  // Read from the right: into the object's space, flip one axis, and back. For an unturned object
  // at x = 2, a point at x = 2.3 goes to 1.7.
  const Mat4 mirror = toWorld * PoseMatrix(kZero, kNoRotation, flip) * glm::inverse(toWorld);
  for (Vec3* point : {&stroke.hit.sourceVertex, &stroke.previousMouseHitPoint, &stroke.clickStartHitPoint}) {
    *point = ApplyToPoint(mirror, *point);
  }
  // A normal is a direction, so the object's position must not be added to it.
  stroke.hit.sourceNormal = ApplyToVector(mirror, stroke.hit.sourceNormal);
  return stroke;
}

void GroomEasel::drawCircle(const MeshProperties& hit) {
  const PainterProperties& brush = tool->getPainterProperties();
  circle->material->SetNumber("_Falloff", brush.brushFalloff);
  circle->material->SetNumber("_Opacity", brush.brushOpacity);
  // The size is a diameter, while brushSize is a radius: 0.1 gives 0.2.
  const Vec3 size(2.0f * brush.brushSize);
  Rendering::DrawThisFrame({.mesh = circle->disk,
                            .material = circle->material,
                            .matrix = PoseMatrix(hit.sourceVertex, Facing(-hit.sourceNormal), size),
                            .casts_shadows = false},
                           Bounds::Around(hit.sourceVertex, size));
}

void GroomEasel::chooseBrush(BrushKind kind) {
  FurCreatorExtensions::clearWindSelection(*tool);
  tool->getPainterProperties().type = kind;
  tool->getFurRenderer()->drawWindContribution = kind == BrushKind::Wind;
}

void GroomEasel::setSize(float radius) { tool->getPainterProperties().brushSize = radius; }

void GroomEasel::setAmount(float amount) {
  PainterProperties& brush = tool->getPainterProperties();
  brush.painterMagnitudeIntensity = brush.clumpMaskIntensity = brush.twistAmount = amount;
  brush.maskErase = amount >= 0.5f;
  const int choices = static_cast<int>(dyes.size());
  // With four dyes, an amount of 0.5 picks index 2. An amount of 1 would give 4, so the clamp
  // holds it at 3.
  if (choices > 0) brush.overrideColor = dyes[Clamp(Truncate(amount * choices), 0, choices - 1)];
}

void GroomEasel::setMirrored(bool mirrored) { tool->getPainterProperties().isMirrorMode = mirrored; }

void GroomEasel::flood() {
  tool->undoRecorder.appendUndo(tool->groomContainer);
  // A flood takes its colour from the pass before it, and shows in the pass after.
  tool->updateAllLayerStrands();
  tool->flood();
  tool->updateAllLayerStrands();
  tool->copyBuffersToNative();
}

void GroomEasel::undo() {
  UndoRecorder& history = tool->undoRecorder;
  // At index 3 this needs entry 2. Without an earlier entry nothing changes, the index included.
  if (!history.undoEntries.contains(history.undoIndex - 1)) return;
  --history.undoIndex;
  tool->pushUndo();
  tool->copyBuffersToNativeDelayed();
}

}  // namespace pipkin::TuftwickGroomingTool
