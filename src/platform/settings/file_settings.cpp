// Opening the settings file: a damaged file is set aside and replaced, and a file that cannot
// be used at all leaves the game with settings that last for the session.
#include <filesystem>
#include <system_error>

#include "platform/core/log.h"
#include "platform/settings/move_aside.h"
#include "platform/settings/settings_cache.h"
#include "platform/settings/settings_store.h"
#include "platform/settings/sqlite_settings_file.h"

namespace tf {

namespace {
using Status = SqliteSettingsFile::Status;

SqliteSettingsFile::Opened OpenReplacingDamaged(const std::string& path) {
    std::error_code ec;
    // A data folder given on the command line may not exist yet; if it cannot be made, the open
    // below says so.
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    SqliteSettingsFile::Opened opened;
    if (std::filesystem::is_directory(path, ec))
        opened = {Status::Corrupt, "it is a folder", nullptr, {}};
    else
        opened = SqliteSettingsFile::Open(path);
    if (opened.status != Status::Corrupt) return opened;

    MovedAside moved = MoveAside(path);
    if (!moved.ok) return {Status::Unavailable, opened.problem + "; " + moved.problem, nullptr, {}};
    log::Error("settings file " + path + " is unreadable (" + opened.problem + "); moved it to " +
               moved.destination + " and started with fresh settings");
    return SqliteSettingsFile::Open(path);
}
}  // namespace

std::unique_ptr<SettingsStore> OpenFileSettings(const std::string& path) {
    SqliteSettingsFile::Opened opened = OpenReplacingDamaged(path);
    if (opened.status == Status::Ok)
        return std::make_unique<CachedSettings>(std::move(opened.values), std::move(opened.file));
    log::Error("cannot use the settings file " + path + " (" + opened.problem +
               "); settings are kept in memory for this session only");
    return MakeMemorySettings();
}

}  // namespace tf
