// Gift: the timed gift button of the Menu scene. Once map 2 is open, every 8 hours (at most
// until the end of the day) the player may play a randomly drawn map for five times the Gcoin;
// a video takes 2 hours off the wait; a player back after 2 days away gets ten times instead.
//
// The gift button is the Gift's own object, named "btnGift": its box collider is on only
// while a press means something (gift ready, or a video to offer), its sprite's tint shows the
// state, `objNote` is the badge and `tex_Time` the countdown. BuildGiftButton (gift_button.h)
// makes a complete one.
//
// How the Menu scene uses it, all through Gift::instance (empty until the Menu's Gift wakes):
//   every frame while GameState::GetMapMax() != 1   DisplayTexTimeRemain()
//   press on "btnGift"                               SetXGcoin(5), then pick the panel text:
//                                                    IsWaiting(GetTimeRemain()) -> "shorten the
//                                                    wait" text; else CurrentPlay::xGcoin == 5 ->
//                                                    gift text; else the double-gift text
//   "btnGiftYes" on a gift text                      StartGiftPlay() -> the map to ChooseMap
//   the gift video's reward                          DecreaseTimeWait()
//
// Real time comes only from RealClock::Current(); reminders go through Notifier::Current().
//
// Clock guard: a device clock set backwards could otherwise hand out gifts (a ready time on
// another date reads as ready) or fake a long absence. Two rules, both checked before any
// remaining time is computed:
//   - a stored ready time further ahead than a full wait (hourTarget hours) is impossible on a
//     clock that only runs forward; it is clamped by starting a new full wait, so a clock moved
//     back never gives a gift early and never makes the player wait longer than 8 hours;
//   - the guard trips while the clock reads more than kClockSlackSeconds (one hour, room for
//     the autumn daylight-saving shift) earlier than the stored absence start, the latest moment
//     the gift has recorded. While tripped the button is hidden, no reminders are scheduled and
//     the absence start is not rewritten (a departure recorded on a wrong clock would fake an
//     absence once the clock is put right). It clears by itself once the clock passes that time.
#pragma once

#include <functional>
#include <string>

#include "gift/stored_date_time.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/render/text_renderer.h"
#include "progress/settings_keys.h"

namespace tf {

// Calls into services built elsewhere; empty ones answer "no".
struct GiftSeams {
    // A rewarded video is ready for the gift (whatever the spacing of videos).
    std::function<bool()> isGiftVideoReady;
};

class Gift : public ComponentT<Gift, Behaviour> {
  public:
    static inline Handle<Gift> instance;
    // NextTimeTarget(kFullWait) starts a wait of hourTarget hours.
    static constexpr int kFullWait = -9999;
    static constexpr int64_t kClockSlackSeconds = 3600;
    // The gift reminders: one every 2 days from dayEven days after leaving, 11 in all.
    static constexpr int kReminderCount = 11;
    static constexpr int kReminderStepDays = 2;
    static constexpr const char* kReminderGroup = "gift";
    static constexpr const char* kReminderTitle = "Quarrelmoor";
    static constexpr const char* kReminderText = "Quarrelmoor gives you a BIG gift";
    static constexpr const char* kReminderSmallIcon = "Message";
    static constexpr Color kReminderTint{0, 0.6f, 1, 1};

    int hourTarget = 8;         // hours between a taken gift and the next
    int hourDecreaseVideo = 2;  // hours one video takes off the wait
    Handle<GameObject> objNote;
    Handle<TextRenderer> tex_Time;
    Color colorWait = Color(0.55f, 0.57f, 0.62f, 1);
    std::string str_idTimeTarget = keys::kRecordTimeTarget;
    std::string str_idTimeRemain = keys::kRecordTimeRemain;
    int dayEven = 2;      // days away that start the double-Gcoin event; also the first reminder
    int xGcoinEven = 2;   // the event's factor
    int doubleGcoin = 1;  // xGcoinEven while the event is pending, else 1
    std::string str_idTimeSetEvent = keys::kRecordTimeSetEvent;
    GiftSeams seams;

    void Awake() override;
    // Going to the background records the departure and schedules the reminders; coming back
    // cancels them.
    void OnApplicationPause(bool paused) override;

    // The gift button was pressed: CurrentPlay::xGcoin = x * doubleGcoin, and a pending event is
    // used up by this press.
    void SetXGcoin(int x);
    // Refreshes the countdown text, the badge, the collider and the tint.
    void DisplayTexTimeRemain();
    // The wait left; hours, minutes and seconds all 0 or below mean ready. Also stored as the
    // remaining-time record.
    StoredDateTime GetTimeRemain();
    // Starts a new wait of h hours from now, ending at the latest today 23:59:59 (an hour of 24
    // is kept as such); kFullWait stands for hourTarget.
    void NextTimeTarget(int h);
    // The video reward: the wait becomes exactly (hours left - hourDecreaseVideo) hours from now,
    // when that is 0..7; otherwise nothing changes.
    void DecreaseTimeWait();
    // The double-Gcoin event check: starts the event when the stored absence start lies at least
    // dayEven days (48 hours) before now.
    void SetDoubleXGcoin();

    // Takes the gift: draws the map (GameData::GetMapGift), writes it as "Map" and restarts the
    // wait. Returns the map, for the Menu's ChooseMap; CurrentPlay::xGcoin keeps what SetXGcoin set.
    // While the gift is not ready (or the clock guard has tripped) nothing changes and it returns 0.
    int StartGiftPlay();
    // Whether the clock guard has tripped (the button is then hidden).
    bool ClockGuardTripped() const;

    static bool IsWaiting(const StoredDateTime& remain) {
        return remain.hour > 0 || remain.minute > 0 || remain.second > 0;
    }
    // "07:05:09": two digits each, hours of 100 and more as they are.
    static std::string CountdownText(const StoredDateTime& remain);

  private:
    void ApplyClampToReadyTime();
    void ShowButton(bool pressable, const Color& tint);
    void ScheduleReminders();
};

}  // namespace tf
