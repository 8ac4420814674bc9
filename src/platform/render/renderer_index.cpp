/*
 * Keeps a packed array of bounds and works out which renderers came into view or left it. Moves
 * only put a renderer on the stale list, and Refresh then measures those listed. Cameras call
 * NoteSeen during a frame, and ReportViewChanges closes it by comparing with the one before.
 */
#include "platform/render/renderer_index.h"

namespace pipkin {

void RendererIndex::Add(Renderer& renderer) {
  renderer.index_ = static_cast<int>(entries_.size());
  entries_.push_back({.renderer = &renderer});
  MarkStale(renderer);
}

void RendererIndex::Remove(Renderer& renderer) {
  // The last entry fills the gap, so order is not kept. Setting -1 must come last, because the
  // removed renderer may itself be the last entry.
  entries_.back().renderer->index_ = renderer.index_;
  entries_[renderer.index_] = entries_.back();
  entries_.pop_back();
  renderer.index_ = -1;
}

void RendererIndex::MarkStale(Renderer& renderer) {
  // The flag keeps a renderer from being listed twice.
  if (!std::exchange(renderer.stale_, true)) stale_.push_back(&renderer);
}

void RendererIndex::Refresh() {
  std::erase_if(stale_, [&](Renderer* renderer) {
    if (!renderer) return true;
    if (renderer->index_ >= 0) {
      // The next move is reported only once the pose has been read, which fixed bounds would not do.
      renderer->Owner().WorldMatrix();
      const Bounds bounds = renderer->WorldBounds();
      entries_[renderer->index_] = {bounds.Centre(), bounds.HalfSize(),
                                    LayerMask::Only(renderer->Owner().Layer()), renderer};
    }
    // A restless one stays listed for the next Refresh; one out of play is dropped.
    renderer->stale_ = renderer->index_ >= 0 && renderer->Restless();
    return !renderer->stale_;
  });
}

void RendererIndex::NoteSeen(Renderer& renderer) {
  // Holding the report's number lets several cameras see it while it is listed once.
  if (std::exchange(renderer.seen_in_, report_) != report_) seen_.push_back(&renderer);
}

void RendererIndex::ReportViewChanges() {
  // The old list yields the exits and the new one the entries. A renderer in both shows no change.
  for (const auto* list : {&seen_before_, &seen_}) {
    for (Renderer* renderer : *list) {
      if (!renderer) continue;
      const bool seen = renderer->seen_in_ == report_;
      if (std::exchange(renderer->in_view_, seen) == seen || !renderer->Owner().Hears(Hook::View)) continue;
      renderer->Owner().Tell(seen ? &Component::OnViewEnter : &Component::OnViewExit);
    }
  }
  seen_before_.swap(seen_);
  seen_.clear();
  ++report_;
}

}  // namespace pipkin
