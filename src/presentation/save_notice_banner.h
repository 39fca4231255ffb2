// Tells the player on screen what became of their progress: that it cannot be saved (and why),
// that it is saved again, or that a damaged settings file was set aside. It reads the settings
// store's notices each frame, shows them one after another across scene loads, on real time so
// that a paused game shows them too.
#pragma once

#include <deque>
#include <string>

#include "platform/core/component.h"
#include "platform/core/world.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"
#include "platform/settings/settings_store.h"

namespace tf {

// What a player reads for one notice: a heading and a line under it.
struct SaveNoticeWords {
    std::string heading;
    std::string detail;
};
SaveNoticeWords WordsFor(const SaveNotice& notice);

class SaveNoticeBanner : public ComponentT<SaveNoticeBanner, Behaviour> {
  public:
    static inline Handle<SaveNoticeBanner> instance;
    static constexpr float kShownSeconds = 6;

    Handle<TextRenderer> heading;
    Handle<TextRenderer> detail;
    Handle<SpriteRenderer> bar;

    // Builds the banner (hidden, kept across loads) once per world.
    static void Create(World& world);
    // The heading showing now; empty when none is.
    static std::string Showing();

    void Awake() override;
    void Update() override;

  private:
    void ShowNext();
    std::deque<SaveNotice> waiting_;
    float left_ = 0;
};

}  // namespace tf
