#pragma once

#include "platform/render/texture.h"
#include "platform/ui/graphics.h"

// Most parts of a panel or a slot are for its author to leave out. These do nothing to one that is absent.
namespace pipkin::Thornmere::Parts {

inline void Switch(Component* part, bool on) {
  if (part) part->SetEnabled(on);
}

inline void Switch(SceneObject* part, bool on) {
  if (part) part->SetActive(on);
}

inline void Write(UiText* part, std::string_view text) {
  if (part) part->text = text;
}

// An image without a picture would be a plain box, so it is switched off instead.
inline void Picture(UiImage* part, Texture* picture) {
  if (part) part->picture = picture;
  Switch(part, picture != nullptr);
}

}  // namespace pipkin::Thornmere::Parts
