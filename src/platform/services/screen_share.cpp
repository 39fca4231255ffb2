/*
 * Saves the screen as a PNG in the game's own folder under a pictures folder. ShareScreen settles
 * the base folder, creates the game folder, picks an unused name and hands the full path to the
 * capture callback. The first step that fails ends the share through Refuse, which logs the reason
 * and returns it.
 */
#include "platform/services/screen_share.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>

#include "platform/core/log.h"

namespace fs = std::filesystem;

namespace tf {

ScreenShare::~ScreenShare() = default;

namespace {

constexpr const char* kGameFolder = "Tallowfort 2";

// An unset variable and an empty one both come back as "", so callers need only one test.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// One line of user-dirs.dirs: XDG_PICTURES_DIR="$HOME/Pictures" (only "$HOME/..." or an
// absolute path are valid there).
std::string PicturesFromUserDirs(const std::string& file, const std::string& home) {
    std::ifstream in(file);
    std::string line;
    const std::string key = "XDG_PICTURES_DIR=\"";
    while (std::getline(in, line)) {
        // The key must begin the line, which passes over lines commented out with #.
        if (line.rfind(key, 0) != 0) continue;
        const size_t end = line.find('"', key.size());
        if (end == std::string::npos) return "";
        std::string value = line.substr(key.size(), end - key.size());
        // Replaces the five characters of $HOME: with home "/home/me", "$HOME/Pictures" becomes
        // "/home/me/Pictures".
        if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
        // An entry equal to the home folder is how user-dirs.dirs marks a folder as disabled, so
        // it counts as none and the caller falls back to Pictures.
        if (value.empty() || value[0] != '/' || value == home || value == home + "/") return "";
        return value;
    }
    return "";
}

class DesktopShare final : public ScreenShare {
  public:
    DesktopShare(ScreenCapture capture, std::string folder)
        : capture_(std::move(capture)), folder_(std::move(folder)) {}

    ShareResult ShareScreen(const std::string&, const std::string&) override {
        const std::string base = folder_.empty() ? PlayerPicturesFolder() : folder_;
        if (base.empty()) return Refuse("there is no pictures folder (no home folder is set)");
        const fs::path folder = fs::path(base) / kGameFolder;
        // With an error code the call reports failure instead of throwing, and a folder that
        // already exists is no error.
        std::error_code ec;
        fs::create_directories(folder, ec);
        if (ec) return Refuse("cannot create " + folder.string() + ": " + ec.message());
        const fs::path file = FreeName(folder);
        // The fallback form has a null capture and is refused here, after the folder has been
        // created.
        if (!capture_ || !capture_(file.string()))
            return Refuse("the screen could not be saved to " + file.string());
        return {true, file.string(), ""};
    }

  private:
    static ShareResult Refuse(const std::string& why) {
        log::Error("share: " + why);
        return {false, "", why};
    }
    // Two shots in one second get " 2", " 3" ... rather than overwrite each other.
    static fs::path FreeName(const fs::path& folder) {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        const std::string name = ShotFileName(local);
        // Cuts the four characters of ".png" so that the number lands before the extension, as in
        // "18.05.09 2.png".
        const std::string stem = name.substr(0, name.size() - 4);
        fs::path file = folder / name;
        std::error_code ec;
        for (int n = 2; fs::exists(file, ec); ++n) file = folder / (stem + " " + std::to_string(n) + ".png");
        return file;
    }
    ScreenCapture capture_;
    std::string folder_;
};

}  // namespace

std::unique_ptr<ScreenShare> ScreenShare::MakeFallback() {
    return MakeDesktopShare(nullptr);
}

std::unique_ptr<ScreenShare> MakeDesktopShare(ScreenCapture capture, std::string picturesFolder) {
    return std::make_unique<DesktopShare>(std::move(capture), std::move(picturesFolder));
}

std::string PlayerPicturesFolder() {
    const std::string home = Env("HOME");
    std::string config = Env("XDG_CONFIG_HOME");
    if (config.empty() && !home.empty()) config = home + "/.config";
    // The file is read only when the home folder is known, since its entries may start with $HOME.
    if (!config.empty() && !home.empty()) {
        if (std::string named = PicturesFromUserDirs(config + "/user-dirs.dirs", home); !named.empty())
            return named;
    }
    return home.empty() ? "" : home + "/Pictures";
}

std::string ShotFileName(const std::tm& local) {
    char text[64];
    std::strftime(text, sizeof text, "%Y-%m-%d %H.%M.%S", &local);
    // FreeName relies on the name ending in a four-character extension.
    return std::string(kGameFolder) + " " + text + ".png";
}

}  // namespace tf
