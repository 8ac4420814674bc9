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
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/scene/registration.h"

namespace pipkin {

using namespace TuftwickGroomingTool;

FurBuildSettings FurBuildSettings::read() { return ReadSettings<FurBuildSettings>("build", "fur"); }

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
  Register<SceneDisk>("SceneDisk");
  Register<AlembicSetupHelper>("AlembicSetupHelper");

  Register<TuftwickExample::SimpleCharacterAssetsInputs>("SimpleCharacterAssetsInputs");
  Register<TuftwickExample::SimpleThirdPersonController>("SimpleThirdPersonController");
}

}  // namespace pipkin
