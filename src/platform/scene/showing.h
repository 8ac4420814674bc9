#pragma once

#include <vector>

#include "platform/scene/scene_object.h"

// For the panels and models that a scene may leave out: each of these passes over a null object.
namespace pipkin {

inline void SetShown(SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}
inline void Show(SceneObject* object) { SetShown(object, true); }
inline void Hide(SceneObject* object) { SetShown(object, false); }

// The others go first, so that no two are ever in play together. Gives the one shown, or null.
inline SceneObject* ShowOnly(const std::vector<Ref<SceneObject>>& list, int index) {
  SceneObject* chosen = EntryAt(list, index);
  for (SceneObject* other : list) {
    if (other != chosen) Hide(other);
  }
  Show(chosen);
  return chosen;
}

// A step past either end of a list lands on its other end.
inline int WrapIndex(int index, int count) { return index >= count ? 0 : index < 0 ? count - 1 : index; }

}  // namespace pipkin
