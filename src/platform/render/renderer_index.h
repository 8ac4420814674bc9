#pragma once

#include <vector>

#include "platform/render/renderer.h"
#include "platform/scene/layers.h"

namespace pipkin {

// The renderers in play, packed for culling. One that stands still is not visited until it is in view.
class RendererIndex {
 public:
  struct Entry {
    Vec3 centre;
    Vec3 half_size;
    LayerMask layer;
    Renderer* renderer;
  };

  void Add(Renderer& renderer);
  void Remove(Renderer& renderer);
  void MarkStale(Renderer& renderer);

  // Brings the entries of those that moved up to date.
  void Refresh();
  const std::vector<Entry>& Entries() const { return entries_; }

  // Cameras note what they see; then the changes since the last report go to the objects' hooks.
  void NoteSeen(Renderer& renderer);
  void ReportViewChanges();

 private:
  std::vector<Entry> entries_;
  std::vector<Ref<Renderer>> stale_;
  std::vector<Ref<Renderer>> seen_;
  std::vector<Ref<Renderer>> seen_before_;
  int report_ = 1;
};

}  // namespace pipkin
