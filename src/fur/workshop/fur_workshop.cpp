/*
 * Connects the scene's buttons and sliders to two fur tools, one on a ball and one on a figure.
 * The operations write into the ball tool's active layer or its renderer's settings, and the
 * late-frame pass reads that state back into the labels and controls, so the panel also follows
 * changes made elsewhere. Whether the figure page is active decides which of the two the status
 * text, the camera and the export deal with. The other methods dereference what MissingNeed checks
 * without testing it again.
 */
#include "fur/workshop/fur_workshop.h"

#include "fur/authoring/fur_creator.h"
#include "fur/authoring/groom_container.h"
#include "fur/authoring/painter_utils.h"
#include "fur/data/fur_container.h"
#include "fur/render/fur_renderer.h"
#include "fur/sample/simple_third_person_controller.h"
#include "platform/physics/capsule_mover.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/scene/clock.h"
#include "platform/scene/scenes.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"

namespace pipkin::TuftwickGroomingTool {
namespace {

constexpr float kToastSeconds = 3.0f;
// The tool itself has no limits, and a button can be tapped for ever. Each clump is twice as fine as the
// last, so a dozen would fill the memory.
constexpr int kMostLayers = 4;
constexpr int kMostClumps = 3;
// Degrees below the horizon, short of straight down, where the figure's controls would lose their heading.
constexpr float kSteepestView = 88.0f;

// Positive below the horizon and negative above it: a direction of (0, -1, 1) gives 45, and
// straight down gives 90.
float Dip(const Vec3& direction) { return Degrees(std::atan2(-direction.y, Length(Flat(direction)))); }

// A copy of the tool's fur on a new object that lies on the body and, if that is skinned, moves with it.
MeshRenderer& addExport(FurCreator& tool) {
  SceneObject& source = tool.Owner();
  SceneObject& object = *SceneObject::Create(FurMeshCreator::getFurObjectName(source));
  FurMeshCreator::setParentAndTransform(source, nullptr, object);
  Mesh& mesh = *Assets::Keep(FurMeshCreator::createProceduralMesh(tool), &object);

  MeshRenderer* renderer = nullptr;
  if (const auto* body = source.Find<SkinnedRenderer>()) {
    MeshData data = mesh.Data();
    data.weights = FurMeshCreator::createBoneWeights(tool, mesh);
    // The weights refer to the body's bones, so the bind poses here and the bones below have to
    // come from that same body.
    data.bind_poses = body->mesh->Data().bind_poses;
    mesh.Set(std::move(data));
    renderer = object.Add<SkinnedRenderer>([&](SkinnedRenderer& skin) {
      skin.bones = body->bones;
      skin.root_bone = body->root_bone;
    });
  } else {
    renderer = object.Add<MeshRenderer>();
  }
  renderer->SetMesh(&mesh);
  renderer->SetMaterial(tool.getFurRenderer()->material);
  renderer->casts_shadows = false;
  return *renderer;
}

}  // namespace

std::string_view FurWorkshop::MissingNeed() const {
  const std::string_view need = FirstAbsent(
      "tool, figureTool, figure, camera, figurePage, progress, status, layerLabel, toast, "
      "spacingSlider, maskToggle, lodToggle, cullingToggle, sortingToggle",
      tool, figureTool, figure, camera, figurePage, progress, status, layerLabel, toast, spacingSlider,
      maskToggle, lodToggle, cullingToggle, sortingToggle);
  // The checks below dereference these references, so an absent one has to end the search here.
  if (!need.empty()) return need;
  if (!tool->groomContainer) return "a tool with a groomContainer";
  for (const FurCreator* each : {tool.Get(), figureTool.Get()}) {
    const FurRenderer* fur = each->getFurRenderer();
    if (!fur || !fur->furContainer) return "tools with a FurRenderer that has a furContainer";
  }
  // aimCamera looks up a stop without a test, and setDistance clamps to the last index, which
  // would be -1 for an empty list.
  if (distances.empty()) return "distances";
  return {};
}

void FurWorkshop::OnStart() {
  // setPush works from these places and not from the current ones. Otherwise each move of its
  // slider would start from the result of the last.
  for (const SceneObject* pusher : pushers) pusherRests.push_back(pusher->Position());
  // The callback is kept by the tool, so it holds a Ref and tests it before use; a message that
  // finds it empty is dropped.
  tool->showToastMessage = [self = Ref(this)](const std::string& message) {
    if (self) self->say(message);
  };
  tool->IsFirstLoad = true;
  tool->needsUpdate = true;
  tool->reset();
  // This has to be read before aimCamera runs, because aimCamera and followFigure both write the
  // camera's rotation and start from this value.
  cameraTilt = camera->LocalRotation();
  aimCamera();
}

void FurWorkshop::OnLateFrame() {
  if (isOnFigure()) followFigure();
  ballFur().windMaterial = windMaterial;
  progress->SetActive(tool->IsFurStrandsProgressVisible);
  showStatus();
  showSettings();
}

void FurWorkshop::showStatus() {
  const FurRenderer& fur = *(isOnFigure() ? figureTool : tool)->getFurRenderer();
  int strands = 0;
  for (const HairStrandLayer& layer : fur.furContainer->layerStrandsList)
    strands += layer.layerHairStrands.size();
  const int triangles = fur.getTrianglesCount();
  status->text =
      fmt::format("{} strands{}{}\n{} vertices, {} triangles", strands, fur.activeLodName.empty() ? "" : ", ",
                  fur.activeLodName, triangles > 0 ? fur.getVerticesCount() : 0, triangles);

  const GroomLayer& layer = tool->getActiveLayer();
  const GroomContainer& groom = *tool->groomContainer;
  // Indices count from 0 and the label from 1, so index 0 of two layers reads "Layer 1 of 2".
  layerLabel->text =
      fmt::format("Layer {} of {}{}, clumps: {}", groom.activeLayerIndex + 1, groom.layerCount(),
                  layer.isHidden ? " (hidden)" : "", layer.clumpModifiers.size());
}

// Another layer or the card preset changes these too.
void FurWorkshop::showSettings() {
  const FurRendererSettings& settings = ballFur().furRendererSettings;
  spacingSlider->SetValueQuietly(tool->getActiveLayer().distanceBetweenStrands);
  maskToggle->SetOnQuietly(tool->getActiveLayer().maskTexture != nullptr);
  lodToggle->SetOnQuietly(settings.enableLod);
  cullingToggle->SetOnQuietly(settings.isFrustumCullingEnabled);
  sortingToggle->SetOnQuietly(settings.isAlphaSortingEnabled);
  for (UiToggle* toggle : exportToggles) toggle->SetOnQuietly(exportedTool != nullptr);
}

// Each message cancels the pending hide and starts its own. One that arrives two seconds after
// another therefore stays until second five, where the older call would have hidden it at second
// three.
void FurWorkshop::say(const std::string& message) {
  toast->text = message;
  SceneObject* bubble = toast->Owner().Parent();
  bubble->SetActive(true);
  CancelCalls("HideToast");
  CallLater("HideToast", kToastSeconds, [bubble] { bubble->SetActive(false); });
}

// The pages must be switched before the figure and the camera are set, since both depend on
// isOnFigure, which reads whether the figure page is active. An export is taken away on every
// change of page, so it never outlasts the page it was made on.
void FurWorkshop::showPage(SceneObject* page) {
  showExport(false);
  for (SceneObject* other : pages) other->SetActive(other == page);
  figure->SetEnabled(isOnFigure());
  aimCamera();
}

void FurWorkshop::leave(std::string scene) { Scenes::Load(scene); }

bool FurWorkshop::isOnFigure() const { return figurePage->Active(); }

FurRenderer& FurWorkshop::ballFur() const { return *tool->getFurRenderer(); }

// The figure pulls the rig to itself.
void FurWorkshop::aimCamera() {
  // followFigure may have left the camera tipped, so the tilt is restored for either page.
  camera->SetLocalRotation(cameraTilt);
  if (isOnFigure()) {
    cutToFigure = true;
    return camera->SetLocalPosition(figureView);
  }
  camera->Parent()->SetPosition(tool->Owner().Position());
  camera->SetLocalPosition(kBack * distances.at(distanceStop));
}

// The camera keeps the middle of the figure where it would be in the view from `figureView`: when it has to
// rise to see past something, it tips down about its own level axis, so that the heading stays.
void FurWorkshop::followFigure() {
  const SceneObject& body = figure->Owner();
  const CapsuleMover* mover = body.Find<CapsuleMover>();
  // The point to look at is the middle of the capsule, or the object's origin when it has no
  // mover.
  const Vec3 look = body.PointToWorld(mover ? mover->centre : kZero);
  const Vec3 wanted = camera->Parent()->PointToWorld(figureView);
  // The exchange hands over the cut once and clears it, so only the first frame after aimCamera
  // asks for one.
  const Vec3 place = figureClearView.Place(look, wanted, figureSight, &body, Clock::FrameTime(),
                                           std::exchange(cutToFigure, false));
  // The tilt is put back before the rotation is read below. Without that, each frame's tip would
  // be added to the last one's.
  camera->SetLocalRotation(cameraTilt);
  if (place == wanted) return camera->SetLocalPosition(figureView);
  const Quat facing = camera->Rotation();
  // The tip is the difference in dip to the figure between the two places, capped so that the view
  // stops at kSteepestView. If the figure lies 20 degrees down from the wanted place and 85 from
  // the actual one, the difference is 65; a camera already facing 25 down may tip only 88 - 25 =
  // 63.
  const float tip = std::min(Dip(look - place) - Dip(look - wanted), kSteepestView - Dip(facing * kForward));
  camera->SetPose(place, TurnAbout(facing * kRight, tip) * facing);
}

void FurWorkshop::setSpacing(float spacing) { tool->getActiveLayer().distanceBetweenStrands = spacing; }

void FurWorkshop::setMasked(bool masked) { tool->getActiveLayer().maskTexture = masked ? mask : nullptr; }

// A new layer's own spacing and width are those of a film's fur, far too fine for this screen.
void FurWorkshop::addLayer() {
  if (!hasRoomForLayer()) return;
  // Both values are copied before the tool adds the layer, because getActiveLayer is then used to
  // reach the new one.
  const float spacing = tool->getActiveLayer().distanceBetweenStrands;
  const float width = tool->getActiveLayer().maxWidth;
  tool->addLayer();
  // With the card preset in use, the layer keeps the spacing and width that the tool gave it.
  if (tool->groomContainer->isUsingCardPreset) return;
  tool->getActiveLayer().distanceBetweenStrands = spacing;
  tool->getActiveLayer().maxWidth = width;
}

void FurWorkshop::duplicateLayer() {
  if (hasRoomForLayer()) tool->duplicateLayer(tool->groomContainer->getActiveLayerIndex());
}

bool FurWorkshop::hasRoomForLayer() {
  // At three layers a fourth may be added; at four the request is refused with a message. addLayer
  // and duplicateLayer both ask here first.
  if (tool->groomContainer->layerCount() < kMostLayers) return true;
  say("There is no room for another layer.");
  return false;
}

void FurWorkshop::nextLayer() {
  GroomContainer& groom = *tool->groomContainer;
  // The remainder wraps round: with three layers, index 2 goes on to (2 + 1) % 3 = 0.
  tool->setActiveLayerIndex((groom.getActiveLayerIndex() + 1) % groom.layerCount());
}

void FurWorkshop::hideOrShowLayer() { tool->hideOrShowLayer(tool->groomContainer->getActiveLayerIndex()); }

void FurWorkshop::deleteLayer() {
  if (tool->groomContainer->layerCount() == 1) say("The last layer has to stay.");
  tool->StartRoutine(tool->deleteLayerCoroutine(tool->groomContainer->getActiveLayerIndex()));
}

void FurWorkshop::addClump() {
  if (std::ssize(tool->getActiveLayer().clumpModifiers) >= kMostClumps)
    return say("The tufts cannot get any finer.");
  tool->addClump();
}

void FurWorkshop::removeClump() {
  tool->StartRoutine(
      tool->removeClumpModifierCoroutine(std::ssize(tool->getActiveLayer().clumpModifiers) - 1));
}

void FurWorkshop::deleteErased() {
  // The message goes through showToastMessage, which OnStart has pointed at say.
  tool->StartRoutine(tool->permanentlyDeleteMaskedStrandsCoroutine(
      [groomer = tool.Get()] { groomer->showToastMessage("The erased strands are gone."); }));
}

void FurWorkshop::useCards() {
  tool->setCardPreset("Cards", true);
  say("Grow the fur or add a layer to see the cards.");
}

void FurWorkshop::setDistance(int stop) {
  // Out-of-range stops go to the nearest end: with three distances, 5 becomes 2 and -1 becomes 0.
  distanceStop = Clamp<int>(stop, 0, distances.size() - 1);
  aimCamera();
}

void FurWorkshop::setWind(float strength) {
  ballFur().furRendererSettings.windProperties.windStrength = strength;
}

// A share of 0 leaves the pushers at rest and 1 brings them closest. With deepestPush at 0.5, a
// share of 0.5 leaves Lerp(1, 0.5, 0.5) = 0.75 of the resting distance.
void FurWorkshop::setPush(float share) {
  const Vec3 ball = tool->Owner().Position();
  for (size_t i = 0; i < pusherRests.size(); ++i) {
    pushers[i]->SetPosition(Lerp(ball, pusherRests[i], Lerp(1.0f, deepestPush, share)));
  }
}

void FurWorkshop::setLod(bool on) { ballFur().furRendererSettings.enableLod = on; }
void FurWorkshop::setCulling(bool on) { ballFur().furRendererSettings.isFrustumCullingEnabled = on; }
void FurWorkshop::setSorting(bool on) { ballFur().furRendererSettings.isAlphaSortingEnabled = on; }

void FurWorkshop::showExport(bool shown) {
  // An earlier export is undone whatever is asked for, so there is one copy at most. The exchange
  // also clears the record, which the export toggles show.
  if (FurCreator* earlier = std::exchange(exportedTool, nullptr)) {
    SceneObject& source = earlier->Owner();
    // The copy is found again by the name that addExport gave it, so both must use
    // getFurObjectName. It goes at once, before a new copy of the same name can be made below.
    PainterUtils::findExistingFurObject(FurMeshCreator::getFurObjectName(source), &source)->DestroyNow();
    earlier->getFurRenderer()->SetEnabled(true);
    earlier->needsUpdate = true;
  }
  FurCreator& subject = *(isOnFigure() ? figureTool : tool);
  // When the fur is not ready to be copied, exportedTool stays empty, and showSettings turns the
  // toggles off again.
  if (!shown || subject.isPlacing() || !subject.getFurRenderer()->areResourcesReadyToRender()) return;
  const MeshRenderer& copy = addExport(subject);
  subject.getFurRenderer()->SetEnabled(false);
  exportedTool = &subject;
  say(fmt::format("{} is a plain mesh of {} vertices.", copy.Owner().name, copy.mesh->VertexCount()));
}

}  // namespace pipkin::TuftwickGroomingTool
