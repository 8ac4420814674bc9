/*
 * Finds the Character and Animator that a creature's mind works through, and passes queries and
 * triggers on to them. TakeCharacter must have succeeded first, because the queries use
 * `character` unchecked.
 */
#include "world/creatures/mind.h"

#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "world/creatures/character.h"

namespace pipkin::Thornmere {

bool Mind::TakeCharacter() {
  character = Sibling<Character>();
  animator = Owner().FindInChildren<Animator>();
  if (character) return true;
  Log::Error("\"{}\" needs a Character for its {}", Owner().name, Class().name);
  Remove();
  return false;
}

void Mind::Animate(const char* trigger) {
  if (!animator) return;
  // Only the pointer is remembered, so a trigger must outlive this component, as a string literal
  // does.
  animator->Withdraw(std::exchange(last_trigger, trigger));
  animator->Fire(trigger);
}

bool Mind::IsMoving() const { return character->IsMoving(); }
bool Mind::IsDead() const { return character->IsDead(); }

}  // namespace pipkin::Thornmere
