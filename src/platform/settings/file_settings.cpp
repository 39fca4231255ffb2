// Opening the settings file: a damaged file is set aside and replaced by a fresh one holding
// what could be read, and a file that cannot be written at all leaves the game playing on what
// it holds, in memory for the session.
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

struct Found {
    SqliteSettingsFile::Opened opened;
    std::string setAside;  // the notice for the player when a damaged file was moved
};

Found OpenReplacingDamaged(const std::string& path) {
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
    if (opened.status != Status::Corrupt && opened.status != Status::WontWrite)
        return {std::move(opened), ""};

    MovedAside moved = MoveAside(path);
    if (!moved.ok)
        return {
            {Status::Unavailable, opened.problem + "; " + moved.problem, nullptr, std::move(opened.values)},
            ""};
    const bool kept = opened.status == Status::WontWrite;
    log::Error("settings file " + path + " is unusable (" + opened.problem + "); moved it to " +
               moved.destination +
               (kept ? " and carried its values into a fresh file" : " and started with fresh settings"));
    SqliteSettingsFile::Opened fresh = SqliteSettingsFile::Open(path);
    if (kept) {
        if (fresh.status == Status::Ok &&
            fresh.file->Commit(true, AllAsChanges(opened.values)).outcome != CommitResult::Outcome::Written)
            fresh = {Status::Unavailable, "cannot write the fresh file", nullptr, {}};
        fresh.values = std::move(opened.values);
    }
    std::string notice = "the settings file was damaged (" + opened.problem + "); it was kept as " +
                         moved.destination +
                         (kept ? " and its values carried over" : " and fresh settings started");
    return {std::move(fresh), std::move(notice)};
}
}  // namespace

std::unique_ptr<SettingsStore> OpenFileSettings(const std::string& path) {
    Found found = OpenReplacingDamaged(path);
    SqliteSettingsFile::Opened& opened = found.opened;
    std::unique_ptr<CachedSettings> store;
    if (opened.status == Status::Ok) {
        store = std::make_unique<CachedSettings>(std::move(opened.values), std::move(opened.file));
    } else {
        // Whatever can still be read is the player's progress: a fresh start would lock every map.
        if (opened.values.empty()) {
            SqliteSettingsFile::Opened read = SqliteSettingsFile::ReadValues(path);
            if (read.status == Status::Ok) opened.values = std::move(read.values);
        }
        log::Error("cannot save to the settings file " + path + " (" + opened.problem +
                   "); playing on with " + std::to_string(opened.values.size()) +
                   " values read from it, kept in memory for this session only");
        store = std::make_unique<CachedSettings>(
            std::move(opened.values), nullptr,
            SaveStatus{false, "progress cannot be saved to " + path + " (" + opened.problem +
                                  "); it is kept for this session only"});
    }
    if (!found.setAside.empty())
        store->AddNotice({SaveNotice::Kind::FileReplaced, std::move(found.setAside)});
    return store;
}

}  // namespace tf
