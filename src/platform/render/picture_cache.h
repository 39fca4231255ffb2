// Painted pictures kept on disk, so that the next start of a window draws from there instead of
// painting again. Each version of the game (its content and its build) has a folder of its own,
// and a file is named by a hash of the picture's name; it holds the version and the name in full,
// the picture's frame and a hash of its pixels: a damaged, truncated or foreign file never passes
// and is painted again and overwritten.
#pragma once

#include <atomic>
#include <string>

#include "platform/render/picture.h"

namespace tf {

class PictureCache final : public PictureStore {
  public:
    // `version` changes whenever anything a picture is painted from may have changed.
    PictureCache(std::string folder, std::string version);

    // The stored pixels of `name` into `picture`, whose size, pixelsPerUnit and pivot must be
    // the stored ones; false (and the picture untouched) when there is no good file.
    bool Recall(const std::string& name, Picture& picture) const override;
    // Writes the painted picture (whole, or not at all: a new file is renamed into place). A
    // folder that cannot be written says so in one line and is not tried again.
    void Keep(const std::string& name, const Picture& picture) const override;

    // Removes what earlier versions kept here (their folders), so that updates and rebuilds do
    // not pile up pictures nobody will draw again.
    void ForgetOtherVersions() const;

    // The folder of this version's files.
    const std::string& folder() const { return folder_; }
    std::string FileOf(const std::string& name) const;

    // $XDG_CACHE_HOME/tallowfort2, else $HOME/.cache/tallowfort2; empty when neither is set.
    static std::string DefaultFolder();

  private:
    std::string root_;
    std::string folder_;
    std::string version_;
    mutable std::atomic<bool> unwritable_{false};
};

// FNV-1a, 64 bits: cheap, and plenty to tell a damaged file from a good one.
uint64_t Fnv1a(const void* data, size_t size, uint64_t hash = 14695981039346656037ull);

}  // namespace tf
