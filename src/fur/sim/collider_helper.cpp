/*
 * Packs sphere and capsule colliders into one array of world-space records and hands it to a
 * compute kernel. Each update checks both lists, resizes the storage if the count has changed,
 * refills the array, uploads it and binds it. The array and the GPU buffer have to keep the same
 * length, because the records are copied straight into place.
 */
#include "fur/sim/collider_helper.h"

#include "fur/data/extensions.h"
#include "fur/data/shader_id.h"
#include "platform/compute/compute_program.h"
#include "platform/physics/collider.h"

namespace pipkin::TuftwickGroomingTool {

ColliderHelper::ColliderHelper() = default;
ColliderHelper::~ColliderHelper() = default;

// Lists that are given but empty pass this test; the count of zero then switches the collider
// keyword off.
bool ColliderHelper::collidersAssigned(const Spheres& spheres, const Capsules& capsules) {
  const auto isPresent = [](const auto& collider) { return collider.Get() != nullptr; };
  return spheres && capsules && std::ranges::all_of(*spheres, isPresent) &&
         std::ranges::all_of(*capsules, isPresent);
}

int ColliderHelper::getCollidersCount(const Spheres& spheres, const Capsules& capsules) {
  return spheres && capsules ? static_cast<int>(spheres->size() + capsules->size()) : 0;
}

ColliderStruct ColliderHelper::toWorldSpaceSphere(const SphereCollider& sphere) {
  const SceneObject& object = sphere.Owner();
  // Only the x scale reaches the radius, so an unevenly scaled sphere is still sent as a round
  // one.
  return {object.Position() + sphere.centre, SPHERE_COLLIDER_ID, sphere.radius * object.WorldScale().x};
}

ColliderStruct ColliderHelper::toWorldSpaceCapsule(const CapsuleCollider& capsule) {
  const SceneObject& object = capsule.Owner();
  const Vec3 centre = object.PointToWorld(capsule.centre);
  const int along = static_cast<int>(capsule.axis);
  if (along < 0 || along > 2) return {centre, centre, 0.0f};

  const Vec3 scale = Extensions::AbsVec3(object.WorldScale());
  // The thicker of the two directions across the axis decides the radius; for axis 1 those are 2
  // and 0.
  const float radius = capsule.radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
  Vec3 halfCore;
  // The height includes both caps: height 2 and radius 0.5 at scale 1 put the core's ends 0.5 from
  // the centre. A capsule shorter than its caps shrinks to a ball instead of turning inside out.
  halfCore[along] = std::max(capsule.height * scale[along] / 2.0f - radius, 0.0f);
  // The scale is already in the length, so only the rotation is applied here.
  halfCore = object.Rotation() * halfCore;
  return {centre + halfCore, centre - halfCore, radius};
}

void ColliderHelper::setupCollidersBuffer(const Spheres& spheres, const Capsules& capsules) {
  collidersStruct.assign(getCollidersCount(spheres, capsules), {});
  colliderBuffer = collidersStruct.empty() ? nullptr : std::make_unique<GpuBuffer>(collidersStruct);
}

void ColliderHelper::setupColliderProperties(const Spheres& spheres, const Capsules& capsules,
                                             ComputeProgram& compute, int kernel) {
  if (!collidersAssigned(spheres, capsules)) return;
  const int count = getCollidersCount(spheres, capsules);
  if (count == 0) return Extensions::setKeywordEnabled(compute, ShaderID::HAS_COLLIDERS, false);
  // Moved colliders reuse the buffer. After dispose() it is missing, and the next update makes it
  // again.
  if (!colliderBuffer || colliderBuffer->Count() != count) setupCollidersBuffer(spheres, capsules);
  setupSphereColliders(spheres);
  setupCapsuleColliders(capsules, spheres->size());
  colliderBuffer->Write(collidersStruct);
  setSphereAndCapsuleColliders(compute, kernel);
}

void ColliderHelper::setupSphereColliders(const Spheres& spheres) {
  std::ranges::transform(*spheres, collidersStruct.begin(),
                         [](const SphereCollider* sphere) { return toWorldSpaceSphere(*sphere); });
}

void ColliderHelper::setupCapsuleColliders(const Capsules& capsules, size_t sphereCollidersLength) {
  std::ranges::transform(*capsules, collidersStruct.begin() + sphereCollidersLength,
                         [](const CapsuleCollider* capsule) { return toWorldSpaceCapsule(*capsule); });
}

void ColliderHelper::setSphereAndCapsuleColliders(ComputeProgram& compute, int kernel) const {
  compute.Bind(kernel, ShaderID::COLLIDER_BUFFER, colliderBuffer.get());
  compute.Set(ShaderID::COLLIDERS_COUNT, colliderBuffer->Count());
  Extensions::setKeywordEnabled(compute, ShaderID::HAS_COLLIDERS, true);
}

void ColliderHelper::dispose() { colliderBuffer.reset(); }

}  // namespace pipkin::TuftwickGroomingTool
