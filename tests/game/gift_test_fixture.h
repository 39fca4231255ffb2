// Shared by the timed-gift tests: a settings store that outlives the Menu scenes built over it
// (so a new World is a restart of the game), a clock the test sets, and the gift button as the
// Menu scene builds it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "gift/gift.h"
#include "gift/gift_button.h"
#include "gift/real_clock.h"
#include "platform/core/world.h"
#include "platform/notify/notifier.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/settings/settings_store.h"
#include "progress/settings_access.h"
#include "progress_test_support.h"
#include "support/step_world.h"

namespace tf::gift_testing {

inline LocalDateTime At(int year, int month, int date, int hour, int minute = 0, int second = 0) {
    return {year, month, date, hour, minute, second};
}

class GiftTest : public progress_testing::ProgressTest {
  protected:
    GiftTest() : scopedClock_(clock) { Gift::instance = nullptr; }
    ~GiftTest() override {
        gift_ = nullptr;
        world_.reset();
        SetCurrentWorld(nullptr);
        Gift::instance = nullptr;
    }

    void SetMapMax(int mapMax) { WriteSetting(keys::MapMax(1), mapMax); }

    // A new Menu scene in a new World: what a restart of the game builds.
    Gift& OpenMenu(GiftSeams seams = {}) {
        gift_ = nullptr;
        world_.reset();
        world_ = std::make_unique<World>();
        SetCurrentWorld(world_.get());
        gift_ = &BuildGiftButton(*world_, nullptr, {0, 0, 0}, std::move(seams));
        return *gift_;
    }
    // One Menu frame: the Menu refreshes the gift while map 2 is open.
    void Frame() {
        gift().DisplayTexTimeRemain();
        test::StepWorld(*world_);
    }

    Gift& gift() { return *gift_; }
    GameObject& button() { return *gift_->gameObject(); }
    bool Pressable() { return button().GetComponent<Collider2D>()->enabled(); }
    bool Shown() { return button().activeSelf() && button().GetComponent<SpriteRenderer>()->enabled(); }
    bool Badge() { return gift_->objNote->activeSelf(); }
    Color Tint() { return button().GetComponent<SpriteRenderer>()->color; }
    std::string Countdown() { return gift_->tex_Time->text; }

    LocalDateTime ReadyTime() { return StoredDateTime(keys::kRecordTimeTarget).dateTime(); }
    LocalDateTime AbsenceStart() { return StoredDateTime(keys::kRecordTimeSetEvent).dateTime(); }
    static std::vector<LocalNotification> Pending(const std::string& group) {
        std::vector<LocalNotification> out;
        for (const LocalNotification& n : Notifier::Current().Pending())
            if (n.group == group) out.push_back(n);
        return out;
    }

    FixedClock clock{At(2025, 3, 12, 10, 15, 30)};

  private:
    ScopedRealClock scopedClock_;
    std::unique_ptr<World> world_;
    Gift* gift_ = nullptr;
};

}  // namespace tf::gift_testing
