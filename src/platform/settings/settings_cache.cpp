#include "platform/settings/settings_cache.h"

#include <bit>
#include <cstdint>
#include <utility>

#include "platform/core/trace.h"

namespace tf {

namespace {
// Floats compare by bits: 0 and -0 are different settings, and a NaN equals itself.
bool SameValue(const SettingValue& a, const SettingValue& b) {
    if (a.index() != b.index()) return false;
    if (auto fa = std::get_if<float>(&a))
        return std::bit_cast<uint32_t>(*fa) == std::bit_cast<uint32_t>(std::get<float>(b));
    return a == b;
}

trace::Value Traced(const SettingValue& v) {
    return std::visit([](const auto& x) { return trace::Value(x); }, v);
}
}  // namespace

CachedSettings::CachedSettings(SettingsMap initial, std::unique_ptr<SettingsBackend> backend)
    : backend_(std::move(backend)) {
    entries_.reserve(initial.size());
    for (auto& [key, value] : initial) entries_.emplace(key, Entry{std::move(value)});
}

CachedSettings::~CachedSettings() {
    Flush();
}

void CachedSettings::MarkDirty(Entries::value_type& entry) {
    if (entry.second.dirty) return;
    entry.second.dirty = true;
    dirty_.push_back(&entry);
}

void CachedSettings::Set(const std::string& key, SettingValue value) {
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
    dirty_.clear();
    cleared_ = true;
}

void CachedSettings::Flush() {
    if (!cleared_ && dirty_.empty()) return;
    if (backend_) {
        std::vector<SettingChange> changes;
        changes.reserve(dirty_.size());
        for (const Entries::value_type* entry : dirty_)
            changes.push_back({&entry->first, entry->second.present ? &entry->second.value : nullptr});
        // On failure everything stays dirty, so the next frame's Flush tries again.
        if (!backend_->Commit(cleared_, changes)) return;
    }
    for (Entries::value_type* entry : dirty_) {
        entry->second.dirty = false;
        if (!entry->second.present) entries_.erase(entries_.find(entry->first));
    }
    dirty_.clear();
    cleared_ = false;
}

}  // namespace tf
