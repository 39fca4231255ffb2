/*
 * Keeps painted pictures as files, one per picture, in a folder named by a hash of the version.
 * Picture calls Recall before running its painting steps and Keep after them, both on the painting
 * thread. Both build the same key from version and name: its hash names the file and its full text
 * is stored inside, so two keys with the same hash are not mistaken for each other. The only state
 * that changes after construction is unwritable_, which ends further writing after the first
 * failure.
 */
#include "platform/render/picture_cache.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

#include "platform/core/log.h"

namespace tf {

namespace {

namespace fs = std::filesystem;

constexpr char kMagic[8] = {'T', 'F', '2', 'P', 'I', 'C', '1', '\n'};

// Everything before the key and the pixels; read and written field by field, little-endian as
// the machines the game runs on are.
struct Header {
    char magic[8];
    uint32_t keyBytes;
    uint32_t width;
    uint32_t height;
    float pixelsPerUnit;
    float pivotX;
    float pivotY;
    uint64_t pixelHash;
};
// 8 + 6 * 4 + 8 = 40: the fields leave no padding, so the header can be read and written as one
// block. A new field changes the file layout.
static_assert(sizeof(Header) == 40);

// Unset and empty variables come back alike, which lets DefaultFolder fall through to its next
// choice for both.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

size_t PixelBytes(const Picture& p) {
    return static_cast<size_t>(p.width()) * static_cast<size_t>(p.height()) * 4;
}

}  // namespace

// Passing an earlier result as `hash` continues it over more data; with size 0 the hash comes back
// unchanged.
uint64_t Fnv1a(const void* data, size_t size, uint64_t hash) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= 1099511628211ull;
    }
    return hash;
}

namespace {

// Zero padding makes every result exactly 16 digits, the length IsVersionFolder looks for; the
// 17th byte is the terminator.
std::string Hex(uint64_t v) {
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(v));
    return hex;
}

// The folders this cache makes: sixteen hex digits, and nothing else in the folder is touched.
bool IsVersionFolder(const fs::directory_entry& entry) {
    const std::string name = entry.path().filename().string();
    std::error_code ec;
    return name.size() == 16 && entry.is_directory(ec) && std::all_of(name.begin(), name.end(), [](char c) {
               return std::isxdigit(static_cast<unsigned char>(c));
           });
}

}  // namespace

// Members are initialised in declaration order: folder_ reads root_ because `folder` has been
// moved from by then, and hashes `version` before version_ takes it.
PictureCache::PictureCache(std::string folder, std::string version)
    : root_(std::move(folder)),
      folder_(root_ + "/" + Hex(Fnv1a(version.data(), version.size()))),
      version_(std::move(version)) {}

void PictureCache::ForgetOtherVersions() const {
    std::error_code ec;
    // A root that does not exist yet sets ec and yields an empty range, so there is nothing to
    // remove.
    for (const fs::directory_entry& entry : fs::directory_iterator(root_, ec)) {
        if (!IsVersionFolder(entry) || entry.path() == fs::path(folder_)) continue;
        std::error_code ignored;
        fs::remove_all(entry.path(), ignored);
    }
}

std::string PictureCache::DefaultFolder() {
    if (std::string xdg = Env("XDG_CACHE_HOME"); !xdg.empty()) return xdg + "/tallowfort2";
    if (std::string home = Env("HOME"); !home.empty()) return home + "/.cache/tallowfort2";
    return "";
}

std::string PictureCache::FileOf(const std::string& name) const {
    const std::string key = version_ + '\n' + name;
    return folder_ + "/" + Hex(Fnv1a(key.data(), key.size())) + ".pic";
}

// Every check comes before the first write to `picture`, so a false return leaves it as it was and
// its steps can still paint it. A zero-sized picture has no pixels to look for.
bool PictureCache::Recall(const std::string& name, Picture& picture) const {
    if (picture.empty()) return false;
    std::ifstream in(FileOf(name), std::ios::binary);
    if (!in) return false;
    const std::string key = version_ + '\n' + name;
    Header h{};
    if (!in.read(reinterpret_cast<char*>(&h), sizeof h)) return false;
    // keyBytes and the size must match what is expected before any buffer is made, so the lengths
    // below come from this picture and key, not from the file.
    if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || h.keyBytes != key.size() ||
        h.width != static_cast<uint32_t>(picture.width()) ||
        h.height != static_cast<uint32_t>(picture.height()) || h.pixelsPerUnit != picture.pixelsPerUnit ||
        h.pivotX != picture.pivot.x || h.pivotY != picture.pivot.y)
        return false;
    std::string storedKey(key.size(), '\0');
    if (!in.read(storedKey.data(), static_cast<std::streamsize>(storedKey.size())) || storedKey != key)
        return false;
    std::vector<char> pixels(PixelBytes(picture));
    if (!in.read(pixels.data(), static_cast<std::streamsize>(pixels.size()))) return false;
    if (in.peek() != std::char_traits<char>::eof()) return false;  // longer than it says
    if (Fnv1a(pixels.data(), pixels.size()) != h.pixelHash) return false;
    // The rows are one block, top row first, from the top-left pixel on.
    std::memcpy(&picture.At(0, picture.height() - 1), pixels.data(), pixels.size());
    return true;
}

void PictureCache::Keep(const std::string& name, const Picture& picture) const {
    if (picture.empty() || unwritable_.load(std::memory_order_relaxed)) return;
    const std::string key = version_ + '\n' + name;
    const size_t bytes = PixelBytes(picture);
    // When called from the picture's own painting, this read returns at once instead of waiting on
    // the lock that painting holds.
    const uint8_t* pixels = picture.bytes();
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.keyBytes = static_cast<uint32_t>(key.size());
    h.width = static_cast<uint32_t>(picture.width());
    h.height = static_cast<uint32_t>(picture.height());
    h.pixelsPerUnit = picture.pixelsPerUnit;
    h.pivotX = picture.pivot.x;
    h.pivotY = picture.pivot.y;
    h.pixelHash = Fnv1a(pixels, bytes);

    const std::string file = FileOf(name);
    // Several threads may keep pictures at once: each writes a file of its own, then renames it.
    const std::string temporary = file + ".new." + std::to_string(getpid()) + "." +
                                  std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id()));
    std::error_code ec;
    // A failure here needs no check of its own: the file below then fails to open, and ec still
    // holds the reason for the warning.
    fs::create_directories(folder_, ec);
    bool written = false;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (out) {
            out.write(reinterpret_cast<const char*>(&h), sizeof h);
            out.write(key.data(), static_cast<std::streamsize>(key.size()));
            out.write(reinterpret_cast<const char*>(pixels), static_cast<std::streamsize>(bytes));
            // Closed before the state is tested, because buffered bytes may reach the disk only
            // now and a full disk would show here.
            out.close();
            written = static_cast<bool>(out);
        }
    }
    // The rename replaces an existing file in one step, so a reader finds either the old file or
    // the complete new one.
    if (written) fs::rename(temporary, file, ec);
    if (!written || ec) {
        // The reason is taken before the clean-up, which overwrites ec.
        const std::string why = ec ? ec.message() : std::string(std::strerror(errno));
        fs::remove(temporary, ec);
        // exchange returns the earlier value, so when several threads fail together only one of
        // them logs.
        if (!unwritable_.exchange(true))
            log::Warning("pictures cannot be kept in \"" + folder_ + "\" (" + why +
                         "): they are painted again at every start");
    }
}

}  // namespace tf
