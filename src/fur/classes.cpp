/*
 * Registers the fur's classes and operations with the platform under the strings given beside
 * them, and reads the fur's build settings. `RegisterFurClasses` is the way in: it goes through
 * the data, the renderers, the authoring classes and the sample, then hands over to
 * `RegisterWorkshopClasses`. In both functions a class is registered before the operations that
 * belong to it. No state is kept here; whatever the calls set up lives behind `Register` and
 * `RegisterOperation`.
 */
#include "fur/classes.h"

#include "fur/authoring/fur_creator.h"
#include "fur/authoring/groom_container.h"
#include "fur/authoring/painter_utils.h"
#include "fur/data/fur_container.h"
#include "fur/data/hair_container.h"
#include "fur/render/fur_build_settings.h"
#include "fur/render/fur_renderer.h"
#include "fur/render/fur_switch.h"
#include "fur/render/hair_renderer.h"
#include "fur/sample/simple_third_person_controller.h"
#include "fur/sim/sdf_collider.h"
#include "fur/workshop/fur_workshop.h"
#include "fur/workshop/groom_easel.h"
#include "fur/workshop/plume.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/scene/registration.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"

namespace pipkin {

using namespace TuftwickGroomingTool;

// Reads the settings anew at each call and returns them by value, so a caller that needs one
// consistent set has to hold on to the result.
FurBuildSettings FurBuildSettings::read() { return ReadSettings<FurBuildSettings>("build", "fur"); }

namespace {

// Can be called from this file alone, so a class added here is registered only because
// `RegisterFurClasses` ends with this call.
void RegisterWorkshopClasses() {
  Register<Plume>("Plume");

  Register<GroomEasel>("GroomEasel");
  // The string is separate from the C++ name. If the method is renamed, the string has to stay as
  // it is for content to go on using the old name.
  RegisterOperation("chooseBrush", &GroomEasel::chooseBrush);
  RegisterOperation("setSize", &GroomEasel::setSize);
  RegisterOperation("setAmount", &GroomEasel::setAmount);
  RegisterOperation("setMirrored", &GroomEasel::setMirrored);
  RegisterOperation("flood", &GroomEasel::flood);
  RegisterOperation("undo", &GroomEasel::undo);

  Register<FurWorkshop>("FurWorkshop");
  RegisterOperation("showPage", &FurWorkshop::showPage);
  RegisterOperation("leave", &FurWorkshop::leave);
  RegisterOperation("setSpacing", &FurWorkshop::setSpacing);
  RegisterOperation("setMasked", &FurWorkshop::setMasked);
  RegisterOperation("addLayer", &FurWorkshop::addLayer);
  RegisterOperation("duplicateLayer", &FurWorkshop::duplicateLayer);
  RegisterOperation("nextLayer", &FurWorkshop::nextLayer);
  RegisterOperation("hideOrShowLayer", &FurWorkshop::hideOrShowLayer);
  RegisterOperation("deleteLayer", &FurWorkshop::deleteLayer);
  RegisterOperation("addClump", &FurWorkshop::addClump);
  RegisterOperation("removeClump", &FurWorkshop::removeClump);
  RegisterOperation("deleteErased", &FurWorkshop::deleteErased);
  RegisterOperation("useCards", &FurWorkshop::useCards);
  RegisterOperation("setDistance", &FurWorkshop::setDistance);
  RegisterOperation("setWind", &FurWorkshop::setWind);
  RegisterOperation("setPush", &FurWorkshop::setPush);
  RegisterOperation("setLod", &FurWorkshop::setLod);
  RegisterOperation("setCulling", &FurWorkshop::setCulling);
  RegisterOperation("setSorting", &FurWorkshop::setSorting);
  RegisterOperation("showExport", &FurWorkshop::showExport);
}

}  // namespace

// Has no guard of its own against a second call: each run makes every registration again.
void RegisterFurClasses() {
  Register<FurContainer>("FurContainer");
  Register<HairContainer>("HairContainer");
  Register<GroomContainer>("GroomContainer");
  Register<PainterProperties>("PainterProperties");

  Register<FurRenderer>("FurRenderer");
  Register<HairRenderer>("HairRenderer");
  Register<FurMeshRenderer>("FurMeshRenderer");
  Register<SDFCollider>("SDFCollider");
  Register<DestroyObject>("DestroyObject");
  Register<PlayerSkin>("PlayerSkin");
  Register<FurSetting>("FurSetting");
  Register<SecondSkin>("SecondSkin");

  Register<FurCreator>("FurCreator");
  RegisterOperation("addStrands", &FurCreator::addStrands);
  Register<SceneDisk>("SceneDisk");
  Register<AlembicSetupHelper>("AlembicSetupHelper");

  // The using directive above does not bring in the names of `TuftwickExample`, so they are
  // qualified here, while the registered strings leave the namespace out.
  Register<TuftwickExample::SimpleCharacterAssetsInputs>("SimpleCharacterAssetsInputs");
  Register<TuftwickExample::SimpleThirdPersonController>("SimpleThirdPersonController");
  RegisterWorkshopClasses();
}

}  // namespace pipkin
