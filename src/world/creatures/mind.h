#pragma once

#include "world/objects/saved_component.h"

namespace pipkin {
class Animator;
}

namespace pipkin::Thornmere {

class Character;

// A component that gives orders to the Character beside it, and shows them on the first animator below.
class Mind : public SavedComponent {
 public:
  Character* GetCharacter() const { return character; }
  bool IsMoving() const;
  bool IsDead() const;

 protected:
  // For the creation hook. Without a Character this component is reported and removed.
  bool TakeCharacter();
  // Of two in one frame only the later plays, or the flinch from a fatal blow would undo the fall.
  void Animate(const char* trigger);

  Ref<Character> character;
  Ref<Animator> animator;  // May be absent.

 private:
  const char* last_trigger = "";
};

}  // namespace pipkin::Thornmere
