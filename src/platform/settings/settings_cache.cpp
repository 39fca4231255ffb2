/*
 * Keeps settings in a hash map and turns changes into batches for a backend. Setting or deleting a
 * key only alters its entry and queues it once; Flush passes the queue through Commit and drops
 * the marks when that returns true. If the backend reports damage, the commit is redone as a full
 * rewrite into a replacement file, or the backend is dropped and the session stays in memory.
 */
#include "platform/settings/settings_cache.h"

#include <bit>
#include <cstdint>
#include <utility>

#include "platform/core/trace.h"

namespace tf {

namespace {
// Floats compare by bits: 0 and -0 are different settings, and a NaN equals itself.
bool SameValue(const SettingValue& a, const SettingValue& b) {
    // Must come first: std::get<float>(b) below throws if b holds another type.
    if (a.index() != b.index()) return false;
    if (auto fa = std::get_if<float>(&a))
        return std::bit_cast<uint32_t>(*fa) == std::bit_cast<uint32_t>(std::get<float>(b));
    return a == b;
}

trace::Value Traced(const SettingValue& v) {
    return std::visit([](const auto& x) { return trace::Value(x); }, v);
}
}  // namespace

// The changes point into values, so the map must outlive them unmodified.
std::vector<SettingChange> AllAsChanges(const SettingsMap& values) {
    std::vector<SettingChange> changes;
    changes.reserve(values.size());
    for (const auto& [key, value] : values) changes.push_back({&key, &value});
    return changes;
}

CachedSettings::CachedSettings(SettingsMap initial, std::unique_ptr<SettingsBackend> backend,
                               SaveStatus status)
    : backend_(std::move(backend)) {
    entries_.reserve(initial.size());
    // Loaded entries start clean, so the first Flush writes none of them back.
    for (auto& [key, value] : initial) entries_.emplace(key, Entry{std::move(value)});
    SetStatus(std::move(status));
}

CachedSettings::~CachedSettings() {
    Flush();
}

void CachedSettings::MarkDirty(Entries::value_type& entry) {
    // One pointer per entry: a second would dangle in Flush once the first had erased a deleted
    // entry.
    if (entry.second.dirty) return;
    entry.second.dirty = true;
    dirty_.push_back(&entry);
}

void CachedSettings::Set(const std::string& key, SettingValue value) {
    // A new entry already counts as present and holds int 0, so without the inserted test a first
    // Set of 0 would look unchanged and never be saved.
    auto [it, inserted] = entries_.try_emplace(key);
    Entry& entry = it->second;
    // Menus tend to write their settings every frame; an unchanged value costs no commit.
    if (!inserted && entry.present && SameValue(entry.value, value)) return;
    entry.value = std::move(value);
    entry.present = true;
    MarkDirty(*it);
    TF_TRACE("setting", {"key", key}, {"value", Traced(entry.value)});
}

void CachedSettings::DeleteKey(const std::string& key) {
    auto it = entries_.find(key);
    if (it == entries_.end() || !it->second.present) return;
    it->second.present = false;
    MarkDirty(*it);
    TF_TRACE("setting", {"key", key}, {"value", nullptr});
}

void CachedSettings::DeleteAll() {
    entries_.clear();
    // These pointers went stale with the entries. A Set("a", 1) after this reaches the backend as
    // clear first, then a = 1.
    dirty_.clear();
    cleared_ = true;
}

void CachedSettings::Flush() {
    if (!cleared_ && dirty_.empty()) return;
    // On failure everything stays dirty, so the next frame's Flush tries again.
    if (backend_ && !Commit()) return;
    for (Entries::value_type* entry : dirty_) {
        entry->second.dirty = false;
        // Deleted entries can go only now, since Commit needed their keys.
        if (!entry->second.present) entries_.erase(entries_.find(entry->first));
    }
    dirty_.clear();
    cleared_ = false;
}

bool CachedSettings::Commit() {
    std::vector<SettingChange> changes;
    changes.reserve(dirty_.size());
    for (const Entries::value_type* entry : dirty_)
        changes.push_back({&entry->first, entry->second.present ? &entry->second.value : nullptr});
    CommitResult result = backend_->Commit(cleared_, changes);
    if (result.outcome == CommitResult::Outcome::Damaged) result = RewriteIntoFreshFile(result.reason);
    // RewriteIntoFreshFile has dropped the backend and set the status itself.
    if (!backend_) return true;  // in memory from now on: nothing is left to retry
    const bool written = result.outcome == CommitResult::Outcome::Written;
    SetStatus(written ? SaveStatus{} : SaveStatus{false, std::move(result.reason)});
    return written;
}

CommitResult CachedSettings::RewriteIntoFreshFile(const std::string& damage) {
    if (std::string problem = backend_->ReplaceDamaged(); !problem.empty()) {
        backend_.reset();
        SetStatus({false, damage + "; " + problem + "; progress is kept for this session only"});
        return {CommitResult::Outcome::Failed, status_.reason};
    }
    AddNotice(
        {SaveNotice::Kind::FileReplaced, damage + "; it was set aside and saving goes on in a fresh file"});
    // Everything held so far, not only this frame's changes: the fresh file starts empty.
    std::vector<SettingChange> changes;
    changes.reserve(entries_.size());
    // Deleted keys are simply left out, as there is nothing in the new file to remove.
    for (const auto& [key, entry] : entries_)
        if (entry.present) changes.push_back({&key, &entry.value});
    return backend_->Commit(true, changes);
}

void CachedSettings::SetStatus(SaveStatus status) {
    // Only a switch is announced: three failing frames and then a success give one NotSaving and
    // one SavingAgain.
    if (status.saving == status_.saving) return;
    status_ = std::move(status);
    notices_.push_back({status_.saving ? SaveNotice::Kind::SavingAgain : SaveNotice::Kind::NotSaving,
                        status_.saving ? "progress is being saved again" : status_.reason});
    TF_TRACE("saving", {"saving", status_.saving}, {"reason", status_.reason});
}

}  // namespace tf
