#pragma once

#include <map>

#include "fur/authoring/strand_groom.h"
#include "fur/data/shared_array.h"

namespace pipkin::TuftwickGroomingTool {

class GroomContainer;
struct GroomLayer;

// One layer's grooms as they were last read back.
struct GroomUndoEntry {
  std::string id;
  SharedArray<StrandGroom> strandGroom;
  std::vector<SharedArray<StrandGroom>> clumpModifiers;
  std::vector<std::string> modifiersIds;
};

// Keeps the very first snapshot and the nine latest.
class UndoRecorder {
 public:
  static constexpr int MAX_HISTORY_ENTRIES = 10;

  // Where the next snapshot goes. To undo, lower it and call `undoCallback`.
  int undoIndex = 0;
  std::map<int, std::vector<GroomUndoEntry>> undoEntries;

  // Of the active layer, or of all when the brush grooms them at once.
  void appendUndo(GroomContainer* groomContainer);
  static GroomUndoEntry createEntry(const GroomLayer& layer);
  // Restores the snapshot at `undoIndex`, but not where strands have been placed or deleted since.
  void undoCallback(GroomContainer& groomContainer) const;
};

}  // namespace pipkin::TuftwickGroomingTool
