// The persistent settings store: a flat map of keys to ints, floats and strings.
// Every read names its default. A value stored under another type reads as the default.
#pragma once

#include <memory>
#include <string>

namespace tf {

class SettingsStore {
  public:
    virtual ~SettingsStore();

    virtual int GetInt(const std::string& key, int def = 0) const = 0;
    virtual float GetFloat(const std::string& key, float def = 0) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& def = "") const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    // Makes every write so far durable. The engine calls it at the end of each frame, so a
    // process killed after that frame loses nothing.
    virtual void Flush() = 0;

    // The store of the running engine (nullptr when none is open).
    static SettingsStore* Current();
    static void SetCurrent(SettingsStore* store);
};

// A store backed by an SQLite file. An unreadable or corrupt file is moved aside (with a
// log line naming both paths) and a fresh store is used.
std::unique_ptr<SettingsStore> OpenFileSettings(const std::string& path);
// A store that lives in memory only (tests).
std::unique_ptr<SettingsStore> MakeMemorySettings();
// The per-user data folder of the game, created if missing (ends with '/').
std::string DefaultDataDir();

}  // namespace tf
