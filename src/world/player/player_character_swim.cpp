/*
 * Switches a character between walking and swimming by the layers of the ground under it. The
 * physics step gathers those layers; OnFrame compares the latest set with water_layer, starts or
 * stops the swim and eases the model towards its sunk or raised height. While enabled, the
 * component also opens the water's walls to the character's whole layer.
 */
#include "world/player/player_character_swim.h"

#include "platform/audio/sound_clip.h"
#include "platform/physics/physics.h"
#include "platform/scene/clock.h"
#include "world/core/physics_tool.h"
#include "world/player/the_audio.h"

namespace pipkin::Thornmere {
namespace {

constexpr float kShoreSeconds = 0.25f;  // The halt on going in and on coming out.
constexpr float kSinkRate = 20.0f;      // The share of the way in a second.

}  // namespace

void PlayerCharacterSwim::OnCreate() {
  PlayerCompanion::OnCreate();
  if (swim_mesh_offset) swim_mesh_tpos = swim_mesh_offset->LocalPosition();
  if (swim_ongoing_fx) {
    swimming_fx = swim_ongoing_fx->Copy(&Owner());
    swimming_fx->SetActive(false);
  }
}

// Layers stay apart across scene loads, so the way through the walls closes again when the swimmer goes,
// unless another swimmer shares its layer.
void PlayerCharacterSwim::OnEnable() {
  swimmers.Join(this);
  LetThroughWalls(true);
}

void PlayerCharacterSwim::OnDisable() {
  // Leaves first, so that the search below cannot find this swimmer itself and keep the walls
  // open.
  swimmers.Leave(this);
  const int layer = Owner().Layer();
  if (!swimmers.First([&](const PlayerCharacterSwim& other) { return other.Owner().Layer() == layer; })) {
    LetThroughWalls(false);
  }
}

void PlayerCharacterSwim::LetThroughWalls(bool through) const {
  for (const int layer : PhysicsTool::LayerMaskToLayers(water_obstacle_layer)) {
    Physics::SetLayersMeet(Owner().Layer(), layer, !through);
  }
}

void PlayerCharacterSwim::OnPhysicsStep() {
  if (!character->IsLive()) return;
  cground_layers =
      PhysicsTool::DetectGroundLayers(character->GetColliderCenter(), character->GetColliderHeightRadius());
}

void PlayerCharacterSwim::OnFrame() {
  if (!character->IsLive()) return;
  if (PhysicsTool::IsAnyLayerInLayerMask(cground_layers, water_layer)) {
    StartSwim();
  } else {
    StopSwimming();
  }
  if (swim_mesh_offset) {
    // Covers a share of the way that is left: at 60 frames a second that is 20 / 60, a third, so a
    // sink from 0 to -1 reaches -0.33 and then -0.56.
    swim_mesh_offset->SetLocalPosition(
        Lerp(swim_mesh_offset->LocalPosition(), swim_mesh_tpos, kSinkRate * Clock::FrameTime()));
  }
}

void PlayerCharacterSwim::StartSwim() {
  if (is_swimming) return;
  SetSwimming(true);
  if (swim_start_fx) swim_start_fx->Copy(Owner().Position(), swim_start_fx->Rotation());
  TheAudio::SFX("character", swim_start_audio, TheAudio::kEffectVolume);
}

void PlayerCharacterSwim::StopSwimming() {
  if (is_swimming) SetSwimming(false);
}

void PlayerCharacterSwim::SetSwimming(bool swimming) {
  is_swimming = swimming;
  // The offset is added going in and taken off coming out, so the calls must alternate, which the
  // is_swimming checks in StartSwim and StopSwimming ensure. With -1, a rest height of 0 goes to
  // -1 and back to 0; two starts in a row would sink it to -2.
  swim_mesh_tpos.y += swimming ? swim_offset_y : -swim_offset_y;
  if (swimming_fx) swimming_fx->SetActive(swimming);
  character->TriggerAction(kShoreSeconds);
}

}  // namespace pipkin::Thornmere
