/*
 * Runs the one card that can be up and hands out queued answers, both from BeginFrame. A card goes
 * up in TryToShow, is marked dismissed in one frame and is taken down in the next.
 */
#include "platform/services/advert_service.h"

#include <utility>

#include "platform/input/input.h"

namespace pipkin {

void AdvertService::BeginFrame() {
  // The card outlasts the frame of its tap, so that the game never sees that finger or key.
  if (card && card->dismissed) {
    std::exchange(card, std::nullopt)->on_close(outcomes.watched_to_end);
  } else if (card) {
    // Even a card that closes itself takes three frames: opened by an answer in frame 1, marked in
    // frame 2, closed in frame 3.
    card->dismissed = CardTapped() || outcomes.closes_itself;
  }
  // The queue is emptied first, so an answer that asks for another has it put off to the next
  // frame.
  for (const std::function<void()>& answer : std::exchange(answers_, {})) answer();
}

bool AdvertService::CardTapped() {
  for (const Touch& touch : Input::Touches()) {
    // A finger that was already down when the card opened has not begun here, so lifting it does
    // not close the card.
    card->pressed |= touch.began;
    if (card->pressed && touch.ended && !touch.cancelled) return true;
  }
  card->pressed |= Input::Pressed(Key::Escape);
  return card->pressed && Input::Released(Key::Escape);
}

std::optional<std::string> AdvertService::TryToShow(const std::string& name, bool loaded, Card wanted) {
  if (!loaded) return "It is not loaded";
  if (card) return "Another advert is showing";
  if (!outcomes.shows) return "It could not be shown";
  card = std::move(wanted);
  record.shown.push_back(name);
  return std::nullopt;
}

}  // namespace pipkin
