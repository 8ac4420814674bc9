#pragma once

#include <string>

#include "platform/scene/object.h"

namespace pipkin {

class Texture;

// What a desktop shows for a few seconds where a phone would open its share sheet or its store.
struct Note {
  std::string title;
  std::string text;
  Ref<Texture> picture;
};

namespace Sharing {

// On screen while `NoteSecondsLeft` is above zero.
const Note& LastNote();

}  // namespace Sharing
}  // namespace pipkin
