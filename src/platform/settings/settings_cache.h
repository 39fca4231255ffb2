// The in-memory side that every settings store shares: reads are served from the cache, writes
// update it and mark their key dirty, and Flush hands all changes to a backend in one go.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "platform/settings/settings_store.h"

namespace tf {

using SettingValue = std::variant<int, float, std::string>;
using SettingsMap = std::unordered_map<std::string, SettingValue>;

// One key's change since the last commit; value is null when the key was deleted.
struct SettingChange {
    const std::string* key;
    const SettingValue* value;
};

// What became of a commit.
struct CommitResult {
    enum class Outcome {
        Written,
        Failed,   // nothing written this time (a full disk, an I/O error): worth trying again
        Damaged,  // the file itself refuses writes: it must be replaced to save anything more
    };
    Outcome outcome = Outcome::Written;
    std::string reason;  // in words, when not written
};

// Where the cache's changes are made durable.
class SettingsBackend {
  public:
    virtual ~SettingsBackend() = default;
    // Applies every change, or none: clearFirst removes all stored keys before the changes.
    // The backend logs failures itself.
    virtual CommitResult Commit(bool clearFirst, const std::vector<SettingChange>& changes) = 0;
    // Sets a damaged file aside and starts an empty one in its place. Returns "" when done,
    // otherwise why it could not (the backend is then unusable).
    virtual std::string ReplaceDamaged() = 0;
};

// Every value of `values` as a change to write.
std::vector<SettingChange> AllAsChanges(const SettingsMap& values);

class CachedSettings final : public SettingsStore {
  public:
    // Without a backend the settings live in memory only; `status` says whether that was meant.
    CachedSettings(SettingsMap initial, std::unique_ptr<SettingsBackend> backend, SaveStatus status = {});
    // Flushes, so a normal close loses nothing even between frames.
    ~CachedSettings() override;
    CachedSettings(const CachedSettings&) = delete;
    CachedSettings& operator=(const CachedSettings&) = delete;

    int GetInt(const std::string& key, int def = 0) const override { return Get(key, def); }
    float GetFloat(const std::string& key, float def = 0) const override { return Get(key, def); }
    std::string GetString(const std::string& key, const std::string& def = "") const override {
        return Get(key, def);
    }
    void SetInt(const std::string& key, int value) override { Set(key, value); }
    void SetFloat(const std::string& key, float value) override { Set(key, value); }
    void SetString(const std::string& key, const std::string& value) override { Set(key, value); }
    bool HasKey(const std::string& key) const override { return Find(key) != nullptr; }
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    void Flush() override;
    SaveStatus saveStatus() const override { return status_; }
    std::vector<SaveNotice> TakeSaveNotices() override { return std::exchange(notices_, {}); }
    // Queues a notice the opening found (a damaged file set aside).
    void AddNotice(SaveNotice notice) { notices_.push_back(std::move(notice)); }

  private:
    struct Entry {
        SettingValue value;
        bool present = true;  // false: deleted, kept until the deletion is committed
        bool dirty = false;
    };
    using Entries = std::unordered_map<std::string, Entry>;

    const SettingValue* Find(const std::string& key) const {
        auto it = entries_.find(key);
        return it != entries_.end() && it->second.present ? &it->second.value : nullptr;
    }
    template <class T>
    T Get(const std::string& key, const T& def) const {
        const SettingValue* found = Find(key);
        const T* value = found ? std::get_if<T>(found) : nullptr;
        return value ? *value : def;
    }
    void Set(const std::string& key, SettingValue value);
    void MarkDirty(Entries::value_type& entry);
    // Hands the dirty entries to the backend; false when they must stay dirty.
    bool Commit();
    // After the backend found its file damaged: a fresh file gets every entry.
    CommitResult RewriteIntoFreshFile(const std::string& damage);
    void SetStatus(SaveStatus status);

    Entries entries_;
    // Entries written or deleted since the last commit. Pointers to map elements survive rehashing.
    std::vector<Entries::value_type*> dirty_;
    // DeleteAll since the last commit: the backend drops everything before the dirty keys.
    bool cleared_ = false;
    std::unique_ptr<SettingsBackend> backend_;
    SaveStatus status_;
    std::vector<SaveNotice> notices_;
};

}  // namespace tf
