/*
 * Gives the game typed access to the current PreferenceStore, which must exist before any of these
 * calls, as its pointer is followed unchecked.
 */
#include "platform/services/preferences.h"

#include "platform/services/preference_store.h"

namespace pipkin::Preferences {
namespace {

PreferenceStore& Store() { return PreferenceStore::Current(); }

template <class T>
T ValueOr(std::string_view key, T fallback) {
  // Null for an unknown key and also for a value of another type, so Float on a key set by SetInt
  // gives the fallback.
  const T* value = std::get_if<T>(Store().Find(key));
  return value ? *value : fallback;
}

}  // namespace

int Int(std::string_view key, int fallback) { return ValueOr(key, fallback); }
float Float(std::string_view key, float fallback) { return ValueOr(key, fallback); }
std::string Text(std::string_view key, std::string_view fallback) {
  // The fallback also picks the type looked for, which must be std::string, as the store holds no
  // string_view.
  return ValueOr(key, std::string(fallback));
}

void SetInt(std::string_view key, int value) { Store().Set(key, value); }
void SetFloat(std::string_view key, float value) { Store().Set(key, value); }
void SetText(std::string_view key, std::string_view value) { Store().Set(key, std::string(value)); }

bool Has(std::string_view key) { return Store().Find(key) != nullptr; }
void Remove(std::string_view key) { Store().Remove(key); }
void RemoveAll() { Store().RemoveAll(); }
void Save() { Store().Save(); }

}  // namespace pipkin::Preferences
