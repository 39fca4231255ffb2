// The persistent settings store: a flat map of keys to ints, floats and strings.
// Every read names its default. A value stored under another type reads as the default.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace tf {

// Whether what the game writes reaches the disk. While it does not, every value written still
// reads back for the rest of the session.
struct SaveStatus {
    bool saving = true;
    std::string reason;  // while not saving: why, in words a player can read
};

// Something about saving worth telling the player once, in the order it happened.
struct SaveNotice {
    enum class Kind {
        NotSaving,     // progress stopped reaching the disk; the message says why
        SavingAgain,   // a write that had failed went through after all
        FileReplaced,  // a damaged file was set aside; a fresh one holds what could be read
    };
    Kind kind = Kind::NotSaving;
    std::string message;
};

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

    // Ok, or not saving with the reason. A store meant to live in memory (tests) is always ok.
    virtual SaveStatus saveStatus() const { return {}; }
    // The notices since the last call, oldest first, for the game to show on screen. Those of
    // the opening are kept until the game first asks.
    virtual std::vector<SaveNotice> TakeSaveNotices() { return {}; }

    // The store of the running engine (nullptr when none is open).
    static SettingsStore* Current();
    static void SetCurrent(SettingsStore* store);
};

// A store backed by an SQLite file. An unreadable or corrupt file, or one SQLite reads but will
// not write, is moved aside (with a log line naming both paths) and a fresh file holds what could
// be read. Where nothing can be written (a read-only folder or disk), what is there is loaded and
// the session plays on in memory. Every such case shows in saveStatus() and TakeSaveNotices().
std::unique_ptr<SettingsStore> OpenFileSettings(const std::string& path);
// A store that lives in memory only (tests).
std::unique_ptr<SettingsStore> MakeMemorySettings();
// The per-user data folder of the game, created if missing (ends with '/').
std::string DefaultDataDir();

}  // namespace tf
