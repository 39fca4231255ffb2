// Sharing the current screen as a picture.
//
// The desktop form saves the picture where the player can open it: the XDG pictures folder (from
// user-dirs.dirs), else ~/Pictures, in a "Tallowfort 2" folder, named by the local date and time.
// A phone's form writes it where its send action can hand it on (see docs/android.md).
#pragma once

#include <ctime>
#include <functional>
#include <memory>
#include <string>

#include "platform/services/installed_service.h"

namespace tf {

struct ShareResult {
    bool ok = false;
    std::string file;     // where the picture was written
    std::string problem;  // why not, when not ok
};

class ScreenShare : public InstalledService<ScreenShare> {
  public:
    virtual ~ScreenShare();
    // Captures the screen as it is drawn now and shares it with `subject` and `text`.
    virtual ShareResult ShareScreen(const std::string& subject, const std::string& text) = 0;

    // A desktop form that cannot capture (nothing installed it with the engine's screen).
    static std::unique_ptr<ScreenShare> MakeFallback();
};

// Writes the screen as PNG to the path given; false when it could not.
using ScreenCapture = std::function<bool(const std::string& path)>;

// `picturesFolder` empty: the player's pictures folder (PlayerPicturesFolder).
std::unique_ptr<ScreenShare> MakeDesktopShare(ScreenCapture capture, std::string picturesFolder = "");

// The XDG pictures folder named in $XDG_CONFIG_HOME/user-dirs.dirs (~/.config when unset), else
// ~/Pictures. Empty when there is no home folder either.
std::string PlayerPicturesFolder();
// "Tallowfort 2 2027-01-31 18.05.09.png" for that local time.
std::string ShotFileName(const std::tm& local);

}  // namespace tf
