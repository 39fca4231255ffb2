/*
 * Gives the shared picture library a disk store whose files are tied to a version text. That text
 * joins the game version, a hash of the data folder and a stamp of the executable, so a change in
 * any of them leads to a new version. The content folder must be chosen before KeepPicturesOnDisk
 * runs, because the hash reads it.
 */
#include "app/picture_cache_setup.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "content/content_dir.h"
#include "platform/core/log.h"
#include "platform/render/picture_cache.h"
#include "platform/render/picture_library.h"

namespace tf::app {

namespace {

namespace fs = std::filesystem;

uint64_t HashText(const std::string& text, uint64_t hash) {
    return Fnv1a(text.data(), text.size(), hash);
}

uint64_t ContentHash(const std::string& dir) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_regular_file(ec)) files.push_back(it->path());
    // Directory order is unspecified; without sorting, the same files could hash differently from
    // run to run.
    std::sort(files.begin(), files.end());
    uint64_t hash = Fnv1a(nullptr, 0);
    for (const fs::path& file : files) {
        // The relative path is hashed along with the bytes, so renaming a file changes the result
        // while moving the whole folder does not.
        hash = HashText(fs::relative(file, dir, ec).string() + '\n', hash);
        std::ifstream in(file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        hash = HashText(bytes, hash);
    }
    return hash;
}

// The executable's size and time: a rebuild that changes how anything is painted changes them.
std::string ExecutableStamp() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // Without a readable /proc/self/exe the stamp is empty, and the version rests on the other two
    // parts.
    if (ec) return "";
    const auto size = fs::file_size(exe, ec);
    const auto time = fs::last_write_time(exe, ec).time_since_epoch().count();
    return ec ? "" : std::to_string(size) + "@" + std::to_string(time);
}

}  // namespace

std::string PictureVersion() {
    return std::string(TF_VERSION) + " " + std::to_string(ContentHash(ContentDir())) + " " +
           ExecutableStamp();
}

void KeepPicturesOnDisk(const std::optional<std::string>& folder) {
    const std::string where = folder ? *folder : PictureCache::DefaultFolder();
    if (where.empty()) {
        log::Record("pictures: no cache folder (neither XDG_CACHE_HOME nor HOME is set)");
        return;
    }
    auto cache = std::make_shared<PictureCache>(where, PictureVersion());
    cache->ForgetOtherVersions();
    // Has to precede the std::move below, which leaves `cache` null.
    log::Record("pictures: kept in " + cache->folder());
    PictureLibrary::Shared().SetStore(std::move(cache));
}

}  // namespace tf::app
