#pragma once

#include <string>
#include <string_view>

// Small values that outlast the run. They are written to the data folder shortly after a change, on pause and
// on exit. A key holds one value; reading it as another type gives the fallback.
namespace pipkin::Preferences {

int Int(std::string_view key, int fallback = 0);
float Float(std::string_view key, float fallback = 0.0f);
std::string Text(std::string_view key, std::string_view fallback = "");

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetText(std::string_view key, std::string_view value);

bool Has(std::string_view key);
void Remove(std::string_view key);
void RemoveAll();

// Writes any changes before it returns.
void Save();

}  // namespace pipkin::Preferences
