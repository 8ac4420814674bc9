/*
 * Small effects that run by themselves on the objects they belong to. The see-through effect
 * gathers its materials once, at creation, then tests the camera's view at intervals and swaps
 * materials slot by slot. The item effect waits for the wearer's animation event instead. The
 * chest lid and the view follower keep no state of their own about what is open or where the view
 * is: they ask the panel or the camera again in each frame.
 */
#include "world/ui/scene_effects.h"

#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/clock.h"
#include "world/core/material_tool.h"
#include "world/objects/equip_item.h"
#include "world/objects/selectable.h"
#include "world/player/player_character.h"
#include "world/player/the_audio.h"
#include "world/ui/facing.h"
#include "world/ui/item_slot_panel.h"
#include "world/ui/parts.h"

namespace pipkin::Thornmere {

void TransparentBehindFX::OnCreate() {
  see_list.Join(this);
  select = Sibling<Selectable>();
  for (MeshRenderer* renderer : Owner().FindAllInChildren<MeshRenderer>()) {
    Render& render = renders.emplace_back(Render{renderer, {}, {}});
    for (int slot = 0; slot < std::ssize(renderer->materials); ++slot) {
      Material* material = renderer->SharedMaterial(slot);
      render.materials.push_back(MaterialTool::HasColor(material) ? material : nullptr);
    }
    // Filled with nulls to the same length, since SetMaterial uses one slot number for both lists
    // and for the renderer.
    render.materials_transparent.resize(render.materials.size());
  }
}

void TransparentBehindFX::OnFrame() {
  if (select && !select->IsActive()) return;
  timer += Clock::FrameTime();
  if (timer <= refresh_rate) return;
  timer = 0.0f;
  UpdateSlow();
}

void TransparentBehindFX::UpdateSlow() {
  const TheCamera* camera = TheCamera::Get();
  if (!camera) return;
  const Vec3 offset = Owner().Position() - camera->GetTargetPos();
  // A negative product puts the object on the camera's side of the followed point. Looking along z
  // with an offset of (0, 0, -3), the length 3 is under the default 5 and the product is -1, so it
  // fades; at (0, 0, 3) it stays solid.
  SetMaterial(Length(offset) < distance && Dot(camera->GetFacingFront(), Normalised(offset)) < 0.0f);
}

// Only the faded material is a copy, made when it is first needed: the trees of a wood that share theirs are
// drawn together.
void TransparentBehindFX::SetMaterial(bool transparent) {
  for (auto& [renderer, materials, materials_transparent] : renders) {
    for (int slot = 0; renderer && slot < std::ssize(materials); ++slot) {
      if (!materials[slot]) continue;
      Ref<Material>& faded = materials_transparent[slot];
      if (transparent && !faded) faded = FadedCopy(*materials[slot]);
      Material* wanted = transparent ? faded : materials[slot];
      // Compared first, so a check that changes nothing leaves the renderer alone.
      if (renderer->SharedMaterial(slot) != wanted) renderer->SetMaterial(wanted, slot);
    }
  }
}

Material* TransparentBehindFX::FadedCopy(const Material& material) const {
  Material* faded = Assets::Keep(material.Copy(), this);
  const Color color = material.GetColor("_Color");
  // Scales the alpha that the material already has: 0.8 at an opacity of 0.5 becomes 0.4.
  faded->SetColor("_Color", color.WithAlpha(color.a * opacity));
  MaterialTool::ChangeRenderMode(faded, BlendMode::Fade);
  return faded;
}

void ItemAnimFX::OnStart() {
  Parts::Switch(fx, false);
  const EquipItem* item = Sibling<EquipItem>();
  // The wearer is looked up once, here. Without an item or a wearer nothing is joined and the
  // effect stays off.
  if (PlayerCharacter* wearer = item ? item->GetCharacter() : nullptr) {
    wearer->onTriggerAnim.Join(this, &ItemAnimFX::OnAnim);
  }
}

void ItemAnimFX::OnAnim(const std::string& played, float duration) {
  if (played == anim) StartRoutine(RunFX(duration));
}

Routine ItemAnimFX::RunFX(float duration) {
  Parts::Switch(fx, true);
  co_await Seconds(duration);
  Parts::Switch(fx, false);
}

void ChestAnim::OnStart() {
  select = Sibling<Selectable>();
  if (chest_lid) start_rot = chest_lid->LocalRotation();
}

void ChestAnim::OnFrame() {
  constexpr float kOpenDegrees = -90.0f;
  constexpr float kSwingSpeed = 10.0f;

  const ItemSlotPanel* panel = select ? ItemSlotPanel::Get(select->GetUID()) : nullptr;
  const Quat target = panel && panel->IsVisible() ? TurnAbout(kRight, kOpenDegrees) * start_rot : start_rot;
  for (SceneObject* lid : {chest_lid, chest_lid_outline}) {
    // Each frame covers a share of the angle that is left, so the lid slows as it arrives. At 0.02
    // seconds a frame the share is 0.2: an opening lid turns 18 degrees, then 14.4.
    if (lid) lid->SetLocalRotation(Slerp(lid->LocalRotation(), target, kSwingSpeed * Clock::FrameTime()));
  }
}

void CameraFX::OnFrame() {
  if (const TheCamera* camera = TheCamera::Get()) Owner().SetPosition(camera->GetTargetPos());
  StandFacingCamera(Owner());
}

void SpriteShadow::OnStart() {
  if (Renderer* renderer = Sibling<Renderer>()) renderer->receives_shadows = true;
}

// Channel and volume are read at the call, so a clip has to set them before the event that plays.
void PlayAudioAnim::PlaySound(SoundClip* clip) { TheAudio::SFX(channel, clip, volume); }

void PlayAudioAnim::PlayMusic(SoundClip* clip) { TheAudio::Music(channel, clip, volume); }

}  // namespace pipkin::Thornmere
