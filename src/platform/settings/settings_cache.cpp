#include "platform/settings/settings_cache.h"

#include <bit>
#include <cstdint>
#include <utility>

namespace tf {

namespace {
// Floats compare by bits: 0 and -0 are different settings, and a NaN equals itself.
bool SameValue(const SettingValue& a, const SettingValue& b) {
    if (a.index() != b.index()) return false;
    if (auto fa = std::get_if<float>(&a)) return std::bit_cast<uint32_t>(*fa) == std::bit_cast<uint32_t>(std::get<float>(b));
    return a == b;
}
}  // namespace

CachedSettings::CachedSettings(SettingsMap initial, std::unique_ptr<SettingsBackend> backend)
    : values_(std::move(initial)), backend_(std::move(backend)) {}

CachedSettings::~CachedSettings() { Flush(); }

void CachedSettings::Set(const std::string& key, SettingValue value) {
    auto [it, inserted] = values_.try_emplace(key, std::move(value));
    if (!inserted) {
        // Menus tend to write their settings every frame; an unchanged value costs no commit.
        if (SameValue(it->second, value)) return;
        it->second = std::move(value);
    }
    dirty_.insert(key);
}

void CachedSettings::DeleteKey(const std::string& key) {
    if (values_.erase(key)) dirty_.insert(key);
}

void CachedSettings::DeleteAll() {
    values_.clear();
    dirty_.clear();
    cleared_ = true;
}

void CachedSettings::Flush() {
    if (!cleared_ && dirty_.empty()) return;
    if (backend_) {
        std::vector<SettingChange> changes;
        changes.reserve(dirty_.size());
        for (const std::string& key : dirty_) {
            auto it = values_.find(key);
            changes.push_back({&key, it == values_.end() ? nullptr : &it->second});
        }
        // On failure everything stays dirty, so the next frame's Flush tries again.
        if (!backend_->Commit(cleared_, changes)) return;
    }
    dirty_.clear();
    cleared_ = false;
}

}  // namespace tf
