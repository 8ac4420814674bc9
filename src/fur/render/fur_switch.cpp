/*
 * Picks the animal's coat once, at start, from what the device reports, and ties a second skinned
 * mesh to a body's bones and visibility.
 */
#include "fur/render/fur_switch.h"

#include "fur/render/fur_build_settings.h"
#include "fur/render/fur_renderer.h"
#include "platform/device/device.h"

namespace pipkin {
namespace {

constexpr int kFurShaderLevel = 45;
// What the strand kernel binds.
constexpr int kFurStorageBuffers = 8;

// Vulkan passes whatever its other figures; elsewhere level 50 with 4 storage buffers fails and
// level 45 with 8 passes.
bool canGrowFur(const Device::Description& device) {
  return device.graphics == Device::Graphics::Vulkan ||
         (device.shader_level >= kFurShaderLevel && device.storage_buffers_per_kernel >= kFurStorageBuffers);
}

}  // namespace

void PlayerSkin::OnStart() {
  // Leaving here keeps both objects as the scene set them, so the scene has to start with the
  // fallback showing.
  if (TuftwickGroomingTool::FurBuildSettings::read().force_fallback || !canGrowFur(Device::Describe()))
    return;
  if (FurRend) FurRend->SetEnabled(true);
  if (FurMesh) FurMesh->SetActive(false);
}

void FurSetting::OnStart() {
  const bool furred = Device::Describe().shader_level >= kFurShaderLevel;
  if (FurObj) FurObj->SetActive(furred);
  if (StandardObj) StandardObj->SetActive(!furred);
}

void SecondSkin::OnCreate() {
  coat = Sibling<SkinnedRenderer>();
  if (!coat || !body) return;
  coat->bones = body->bones;
  coat->root_bone = body->root_bone;
}

void SecondSkin::OnLateFrame() {
  if (coat && body) coat->SetEnabled(body->Enabled());
}

}  // namespace pipkin
