#pragma once

#include <string>
#include <vector>

#include "platform/scene/object.h"

namespace pipkin {

class Texture;

struct SharedMessage {
  std::string subject;
  std::string text;
  std::string chooser_title;
  Ref<Texture> picture;
};

// The ways out of the game.
namespace Sharing {

// A desktop has no share sheet: the text goes to the clipboard, and a note shows it for a few seconds.
void Share(const SharedMessage& message);
// In the player's browser. A link that is empty or not https is logged and stays shut.
void OpenLink(const std::string& link);

// So far in this run. A headless run only notes them.
const std::vector<SharedMessage>& Shared();
const std::vector<std::string>& OpenedLinks();
// Of the note about the last message, in real seconds.
float NoteSecondsLeft();

}  // namespace Sharing
}  // namespace pipkin
