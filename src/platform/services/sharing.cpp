/*
 * Sends text to the clipboard and links to the browser, and records what got through. Both paths
 * stop early with a log line when SDL refuses, so the lists hold only what went out, or what a
 * headless run would have sent. The latest note and its end time live in the same per-run state.
 */
#include "platform/services/sharing.h"

#include <SDL.h>

#include "platform/base/log.h"
#include "platform/device/device.h"
#include "platform/scene/clock.h"
#include "platform/scene/per_run.h"
#include "platform/services/note.h"

namespace pipkin::Sharing {
namespace {

constexpr double kNoteSeconds = 4.0;

struct State {
  std::vector<SharedMessage> shared;
  std::vector<std::string> links;
  Note note;
  double note_until = 0.0;
};
PerRun<State> state;

void Show(Note note) {
  state->note = std::move(note);
  // A newer note replaces the older one and starts the four seconds again.
  state->note_until = Clock::PreciseRealNow() + kNoteSeconds;
}

}  // namespace

void Share(const SharedMessage& message) {
  if (!Device::Headless() && SDL_SetClipboardText(message.text.c_str()) != 0) {
    return Log::Warning("Cannot use the clipboard: {}", SDL_GetError());
  }
  state->shared.push_back(message);
  Show({"Copied to the clipboard", message.text, message.picture});
}

void OpenLink(const std::string& link) {
  if (link.empty()) {
    Show({.title = "Nothing to open", .text = "This copy of the game has no store or web page to visit."});
    return Log::Info("This build has no such link to open");
  }
  if (!link.starts_with("https://")) return Log::Warning("Only https links are opened, not {}", link);
  if (!Device::Headless() && SDL_OpenURL(link.c_str()) != 0) {
    return Log::Warning("Cannot open {}: {}", link, SDL_GetError());
  }
  state->links.push_back(link);
}

const std::vector<SharedMessage>& Shared() { return state->shared; }
const std::vector<std::string>& OpenedLinks() { return state->links; }

const Note& LastNote() { return state->note; }

// Stays at 0 once the time has passed, and before any note, since note_until starts at 0.
float NoteSecondsLeft() {
  return static_cast<float>(std::max(state->note_until - Clock::PreciseRealNow(), 0.0));
}

}  // namespace pipkin::Sharing
