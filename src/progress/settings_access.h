// Reads and writes of the game's settings keys through the engine's store. A read returns the
// key's default when the key is absent or holds another type, and clamps values the game never
// writes, logging the key and the value it found.
#pragma once

#include <string>

#include "platform/settings/settings_store.h"
#include "progress/settings_keys.h"

namespace tf {

// The engine's store. Without one (a misconfigured tool or test) reads and writes go to an
// in-memory store, after one error line, rather than crashing.
SettingsStore& Settings();

int ReadSetting(const keys::IntKey& key);
float ReadSetting(const keys::FloatKey& key);
std::string ReadSetting(const keys::StringKey& key);

void WriteSetting(const keys::IntKey& key, int value);
void WriteSetting(const keys::FloatKey& key, float value);
void WriteSetting(const keys::StringKey& key, const std::string& value);

}  // namespace tf
