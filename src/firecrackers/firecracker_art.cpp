/*
 * Names the firecracker pictures and registers their builders in a picture library. Bases, barrels
 * and icons start as blanks with a painter to run later, while the remaining pictures use their
 * painter directly as builder. Bases of one level share a pedestal through a cache, and an icon is
 * composed from the level 0 base and barrel of its kind.
 */
#include "firecrackers/firecracker_art.h"

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>
#include <optional>

#include "firecrackers/art_parts.h"
#include "firecrackers/firecracker_records.h"
#include "platform/render/picture_library.h"

namespace tf {
namespace {

// The loops below count with the game's constants and the cache arrays are sized by the art's, so
// the two must agree.
static_assert(fcart::kKinds == kFirecrackerKinds && fcart::kLevels == kFirecrackerLevels);

// The kind-neutral pedestals, drawn once for all six kinds of a library and let go once the
// six bases of their level are built. Bases may be painted on several threads at once.
class PedestalCache {
  public:
    // The lock is held through the painting, so no thread can release a pedestal that another is
    // still reading.
    Picture Base(int kind, int level) {
        std::lock_guard lock(mutex_);
        const size_t l = static_cast<size_t>(level);
        if (!levels_[l]) levels_[l] = fcart::PedestalPicture(level);
        Picture base = fcart::BasePicture(*levels_[l], kind, level);
        // Counts bases built, not distinct kinds: the sixth frees the pedestal and restarts the
        // count, and a later request draws it afresh.
        if (++built_[l] >= fcart::kKinds) {
            levels_[l].reset();
            built_[l] = 0;
        }
        return base;
    }

  private:
    std::array<std::optional<fcart::BandedPedestal>, fcart::kLevels> levels_;
    std::array<int, fcart::kLevels> built_{};
    std::mutex mutex_;
};

// A name already present keeps its builder, so a partly filled library is completed without
// replacing anything.
void RegisterOnce(PictureLibrary& library, const std::string& name, PictureLibrary::Builder builder) {
    if (!library.Has(name)) library.Register(name, std::move(builder));
}

}  // namespace

// Kind 1, part "base", level 0 gives "fc.1.base.0".
std::string FirecrackerPictureName(int kind, const std::string& part, int level) {
    return "fc." + std::to_string(kind) + "." + part + "." + std::to_string(level);
}

std::string FirecrackerIconName(int kind) {
    return "fc." + std::to_string(kind) + ".icon";
}

// Must list exactly what RegisterFirecrackerArt registers: a listed name that is never registered
// defeats its early return, and an unlisted one can be skipped by it. The total is 6 * (5 * 2 + 1)
// + 9 = 75 names.
const std::vector<std::string>& FirecrackerArtNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (int kind = 1; kind <= kFirecrackerKinds; ++kind) {
            for (int level = 0; level < kFirecrackerLevels; ++level) {
                list.push_back(FirecrackerPictureName(kind, "base", level));
                list.push_back(FirecrackerPictureName(kind, "barrel", level));
            }
            list.push_back(FirecrackerIconName(kind));
        }
        for (const char* name : {"fc.shadow", "fc.ring", "fc.hellfire", "fc.hellfire.ready", "fc.missile",
                                 "fc.beam.slow", "fc.beam.laser", "fc.beam.burn", "fc.beam.bolt"})
            list.emplace_back(name);
        return list;
    }();
    return names;
}

void RegisterFirecrackerArt() {
    RegisterFirecrackerArt(PictureLibrary::Shared());
}

void RegisterFirecrackerArt(PictureLibrary& library) {
    // Every template copy calls this: once all is there, nothing more to do.
    const auto& names = FirecrackerArtNames();
    if (std::all_of(names.begin(), names.end(), [&](const std::string& n) { return library.Has(n); })) return;
    // Shared ownership keeps the cache alive after this function returns, for as long as a base
    // builder or painter still holds it.
    auto pedestals = std::make_shared<PedestalCache>();
    // A plain pointer, used by the icon builders when they run, so the library must still exist
    // then.
    PictureLibrary* lib = &library;
    for (int kind = 1; kind <= kFirecrackerKinds; ++kind) {
        for (int level = 0; level < kFirecrackerLevels; ++level) {
            RegisterOnce(library, FirecrackerPictureName(kind, "base", level), [pedestals, kind, level] {
                return Picture::Later(fcart::Blank(fcart::kBasePixels),
                                      [pedestals, kind, level] { return pedestals->Base(kind, level); });
            });
            RegisterOnce(library, FirecrackerPictureName(kind, "barrel", level), [kind, level] {
                return Picture::Later(fcart::Blank(fcart::kBarrelPixels),
                                      [kind, level] { return fcart::BarrelPicture(kind, level); });
            });
        }
        RegisterOnce(library, FirecrackerIconName(kind), [lib, kind] {
            // Taken from the library here, on its own thread; painted whenever the icon is.
            auto base = lib->Get(FirecrackerPictureName(kind, "base", 0));
            auto barrel = lib->Get(FirecrackerPictureName(kind, "barrel", 0));
            // The painter captures the two pictures rather than the library, so it makes no lookup
            // of its own.
            return Picture::Later(fcart::Blank(fcart::kIconPixels),
                                  [base, barrel] { return fcart::IconPicture(*base, *barrel); });
        });
    }
    // These names carry no kind or level, so one picture of each serves the whole library.
    RegisterOnce(library, "fc.shadow", fcart::ShadowPicture);
    RegisterOnce(library, "fc.ring", fcart::RingPicture);
    RegisterOnce(library, "fc.hellfire", fcart::HellfirePicture);
    RegisterOnce(library, "fc.hellfire.ready", fcart::HellfireReadyPicture);
    RegisterOnce(library, "fc.missile", fcart::MissilePicture);
    RegisterOnce(library, "fc.beam.slow", fcart::SlowBeamPicture);
    RegisterOnce(library, "fc.beam.laser", fcart::LaserBeamPicture);
    RegisterOnce(library, "fc.beam.burn", fcart::BurnBeamPicture);
    RegisterOnce(library, "fc.beam.bolt", fcart::BoltBeamPicture);
}

}  // namespace tf
