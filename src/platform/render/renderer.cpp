/*
 * Keeps a renderer's materials and tells the index when it enters play, leaves it or changes its
 * bounds.
 */
#include "platform/render/renderer.h"

#include "platform/render/material.h"
#include "platform/render/render_system.h"

namespace pipkin {

Material* Renderer::SharedMaterial(int slot) const { return EntryAt(materials, slot); }

void Renderer::SetMaterial(Material* material, int slot) {
  // Slots skipped over become empty ones: setting slot 2 of an empty list makes three. A negative
  // slot makes at() throw.
  if (slot >= std::ssize(materials)) materials.resize(slot + 1);
  materials.at(slot) = material;
}

Material& Renderer::OwnMaterial(int slot) {
  Material* shared = SharedMaterial(slot);
  // Already a copy made here, so repeated calls return the same one.
  if (shared && std::ranges::count(own_materials_, shared, &Ref<Material>::Get) > 0) return *shared;
  Material* own = Assets::Keep(shared ? shared->Copy() : std::make_unique<Material>(), this);
  own_materials_.push_back(own);
  SetMaterial(own, slot);
  return *own;
}

void Renderer::SetWorldBounds(std::optional<Bounds> bounds) {
  fixed_bounds_ = bounds;
  BoundsChanged();
}

void Renderer::OnEnable() { RenderSystem::Get().renderers.Add(*this); }
void Renderer::OnDisable() { RenderSystem::Get().renderers.Remove(*this); }

void Renderer::BoundsChanged() {
  // Out of play there is no entry to update, and Add marks it stale on its return.
  if (index_ >= 0) RenderSystem::Get().renderers.MarkStale(*this);
}

}  // namespace pipkin
