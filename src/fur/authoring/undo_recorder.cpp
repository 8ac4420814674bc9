/*
 * Records the grooms of one or all layers before a change and puts them back on undo. Each call to
 * appendUndo fills the slot at undoIndex and moves the index on, while undoCallback reads the slot
 * the index then points to and leaves it there. Layers and modifiers are found again by id, so a
 * snapshot still reaches its owner after others are added or removed.
 */
#include "fur/authoring/undo_recorder.h"

#include "fur/authoring/groom_container.h"

namespace pipkin::TuftwickGroomingTool {
namespace {

void restore(SharedArray<StrandGroom>& grooms, const SharedArray<StrandGroom>& snapshot, bool& needsUpdate) {
  // Grooms pair with strands by index, so a snapshot from before a new placement with another
  // count no longer fits and is ignored.
  if (snapshot.size() != grooms.size()) return;
  grooms = snapshot;
  needsUpdate = true;
}

}  // namespace

void UndoRecorder::appendUndo(GroomContainer* groomContainer) {
  if (!groomContainer) return;
  std::vector<GroomUndoEntry>& entries = undoEntries[undoIndex++];
  // The slot may still hold an earlier recording, which must not mix with this one.
  entries.clear();
  if (groomContainer->getPainterProperties().isGroomAllLayerAtOnce) {
    for (const GroomLayer& layer : groomContainer->layers) entries.push_back(createEntry(layer));
  } else {
    entries.push_back(createEntry(groomContainer->getActiveLayer()));
  }
  if (undoIndex > MAX_HISTORY_ENTRIES) undoEntries.erase(undoIndex - MAX_HISTORY_ENTRIES);
}

GroomUndoEntry UndoRecorder::createEntry(const GroomLayer& layer) {
  GroomUndoEntry entry{layer.id, layer.strandsGroomOneToOne};
  // The two lists grow together, so that entry i of one belongs to entry i of the other when
  // undoing.
  for (const ClumpGroomModifier& modifier : layer.clumpModifiers) {
    entry.clumpModifiers.push_back(modifier.strandsGroom);
    entry.modifiersIds.push_back(modifier.id);
  }
  return entry;
}

void UndoRecorder::undoCallback(GroomContainer& groomContainer) const {
  const auto stored = undoEntries.find(undoIndex);
  if (stored == undoEntries.end()) return;
  for (const GroomUndoEntry& entry : stored->second) {
    GroomLayer* layer = groomContainer.getLayerById(entry.id);
    if (!layer) continue;
    restore(layer->strandsGroomOneToOne, entry.strandGroom, groomContainer.needsUpdate);
    for (size_t i = 0; i < entry.modifiersIds.size(); ++i) {
      ClumpGroomModifier* modifier = layer->getModifierById(entry.modifiersIds[i]);
      if (modifier) restore(modifier->strandsGroom, entry.clumpModifiers[i], modifier->needsUpdate);
    }
  }
}

}  // namespace pipkin::TuftwickGroomingTool
