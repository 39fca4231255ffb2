/*
 * Turns a name into a shared picture: Get runs the registered builder on first use and answers
 * later calls from built_. Failures go through Fail, which returns the placeholder without caching
 * it, so the next Get tries the builder again.
 */
#include "platform/render/picture_library.h"

#include <exception>

#include "platform/core/log.h"

namespace tf {

void PictureLibrary::Register(const std::string& name, Builder builder) {
    builders_[name] = std::move(builder);
    // The next Get runs the new builder, while holders of the old picture keep it. Clearing
    // reported_ lets a failure of the new builder be logged too.
    built_.erase(name);
    reported_.erase(name);
}

std::shared_ptr<const Picture> PictureLibrary::Get(const std::string& name) {
    if (auto it = built_.find(name); it != built_.end()) return it->second;
    auto b = builders_.find(name);
    // An empty std::function counts as unregistered here, although Has reports the name.
    if (b == builders_.end() || !b->second) return Fail(name, "no picture is registered under that name");
    Picture pic;
    try {
        pic = b->second();
    } catch (const std::exception& e) {
        return Fail(name, std::string("its builder failed: ") + e.what());
    }
    if (pic.empty()) return Fail(name, "its builder made an empty picture");
    // Written as a negation so that NaN is refused along with zero and negatives.
    if (!(pic.pixelsPerUnit > 0)) return Fail(name, "pixelsPerUnit must be above 0");
    if (store_) pic.StoreIn(store_, name);
    auto shared = std::make_shared<const Picture>(std::move(pic));
    built_[name] = shared;
    return shared;
}

std::shared_ptr<const Picture> PictureLibrary::Fail(const std::string& name, const std::string& why) {
    if (reported_.insert(name).second)
        log::Error("picture \"" + name + "\": " + why + "; drawing a placeholder");
    return Placeholder();
}

std::shared_ptr<const Picture> PictureLibrary::Placeholder() {
    static const std::shared_ptr<const Picture> check = [] {
        Picture p(16, 16);
        p.pixelsPerUnit = 50;
        // Squares of 4 pixels: (0,0) sums to 0 and is black, (4,0) sums to 1 and is magenta.
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                p.At(x, y) = ((x / 4 + y / 4) % 2) ? Rgba8{255, 0, 255, 255} : Rgba8{0, 0, 0, 255};
        return std::make_shared<const Picture>(std::move(p));
    }();
    return check;
}

PictureLibrary& PictureLibrary::Shared() {
    static PictureLibrary library;
    return library;
}

}  // namespace tf
