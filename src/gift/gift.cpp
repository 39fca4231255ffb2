/*
 * Keeps the gift's timing in stored calendar records: when the next gift is ready, how much wait
 * is left and when the player last departed. Waking looks for a long absence, pausing stamps the
 * departure and schedules reminders, and the menu's refresh turns the remaining wait into the
 * button's look. A press must set the Gcoin factor before the gift play starts, since the play
 * only reports it. The clock guard comes before the steps that would trust the current time.
 */
#include "gift/gift.h"

#include <cstdio>

#include "gift/real_clock.h"
#include "level/game_data.h"
#include "platform/core/log.h"
#include "platform/core/single_instance.h"
#include "platform/notify/notifier.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "progress/game_state.h"
#include "progress/settings_access.h"

namespace tf {

namespace {

LocalDateTime Now() {
    return RealClock::Current().Now();
}

bool OnSameDate(const StoredDateTime& a, const LocalDateTime& b) {
    return a.year == b.year && a.month == b.month && a.date == b.date;
}

// A record that holds something but no date: a store edited or damaged by hand.
void ReportUnreadableRecord(const StoredDateTime& record) {
    // All zeros stands for a record never written, which is normal and not reported.
    const bool empty = record.year == 0 && record.month == 0 && record.date == 0 && record.hour == 0 &&
                       record.minute == 0 && record.second == 0;
    if (empty || IsValidDate(record.dateTime())) return;
    log::Warning("Gift: the stored record \"" + record.type + "\" holds " +
                 FormatDateTime(record.dateTime()) + ", not a date; it counts as never recorded");
}

}  // namespace

void Gift::Awake() {
    ClaimInstance(instance, this);
    const LocalDateTime now = Now();
    log::Info("Gift: the time is " + FormatDateTime(now));
    ReportUnreadableRecord(StoredDateTime(str_idTimeTarget));
    ReportUnreadableRecord(StoredDateTime(str_idTimeSetEvent));
    if (GameState::GetMapMax() != 1) {
        SetDoubleXGcoin();
        return;
    }
    // While only the first map is open the departure is stamped anew at each wake-up, so this time
    // does not build up into a double-Gcoin absence.
    if (!ClockGuardTripped()) StoredDateTime::Store(str_idTimeSetEvent, now);
    gameObject()->SetActive(false);
}

void Gift::OnApplicationPause(bool paused) {
    Notifier& notifier = Notifier::Current();
    if (!paused) {
        notifier.CancelGroup(kReminderGroup);
        return;
    }
    // Checked before the stamp below: storing a time from a clock set back would lose the later
    // departure that the guard compares against.
    if (ClockGuardTripped()) {
        log::Warning("Gift: the clock reads earlier than the last departure; no reminders are scheduled");
        return;
    }
    StoredDateTime::Store(str_idTimeSetEvent, Now());
    ScheduleReminders();
}

void Gift::ScheduleReminders() {
    Notifier& notifier = Notifier::Current();
    notifier.CancelGroup(kReminderGroup);  // a second departure must not double them
    for (int i = 0; i < kReminderCount; ++i) {
        LocalNotification n;
        n.group = kReminderGroup;
        n.title = kReminderTitle;
        n.text = kReminderText;
        // With dayEven 2 the reminders fall 2, 4, 6 and so on up to 22 days after leaving.
        n.delaySeconds = (dayEven + i * kReminderStepDays) * kSecondsPerDay;
        n.smallIconKind = kReminderSmallIcon;
        n.iconTint = kReminderTint;
        notifier.Schedule(n);
    }
}

void Gift::SetXGcoin(int x) {
    // A press with x = 5 during a pending event gives 5 * 2 = 10 and resets the factor, so the
    // next press gives 5.
    CurrentPlay::xGcoin = x * doubleGcoin;
    if (doubleGcoin == xGcoinEven) doubleGcoin = 1;
}

// Elapsed time on the calendar, so an absence across a month or year end counts like any other.
void Gift::SetDoubleXGcoin() {
    const LocalDateTime left = StoredDateTime(str_idTimeSetEvent).dateTime();
    // Without a recorded departure there is no absence to measure, and no event starts.
    if (!IsValidDate(left)) return;
    const int64_t away = CivilSeconds(Now()) - CivilSeconds(left);
    if (away >= dayEven * kSecondsPerDay) {
        doubleGcoin = xGcoinEven;
        log::Info("Gift: back after " + std::to_string(away / kSecondsPerHour) +
                  " hours away; the next gift pays double");
    }
}

bool Gift::ClockGuardTripped() const {
    const LocalDateTime left = StoredDateTime(str_idTimeSetEvent).dateTime();
    // With a departure at 12:00 the guard stays quiet at 11:00 and trips at 10:59. With no valid
    // departure it cannot trip.
    return IsValidDate(left) && CivilSeconds(Now()) < CivilSeconds(left) - kClockSlackSeconds;
}

void Gift::ApplyClampToReadyTime() {
    const StoredDateTime ready(str_idTimeTarget);
    if (!IsValidDate(ready.dateTime())) return;
    const LocalDateTime now = Now();
    // At 10:00 a ready time of 20:00 is 10 hours off, more than the full 8, so it is replaced; one
    // at 18:00 is kept.
    if (CivilSeconds(ready.dateTime()) - CivilSeconds(now) <= hourTarget * kSecondsPerHour) return;
    log::Warning("Gift: the ready time " + FormatDateTime(ready.dateTime()) + " lies more than " +
                 std::to_string(hourTarget) + " hours after the clock (" + FormatDateTime(now) +
                 "); the clock was set back, so a new wait starts");
    NextTimeTarget(kFullWait);
}

StoredDateTime Gift::GetTimeRemain() {
    ApplyClampToReadyTime();
    const LocalDateTime now = Now();
    const StoredDateTime ready(str_idTimeTarget);
    int hours = 0, minutes = 0, seconds = 0;
    // A ready time on another date or in an earlier hour leaves all three parts at 0, which reads
    // as ready. This is also why a wait cannot outlast midnight.
    if (OnSameDate(ready, now) && ready.hour >= now.hour) {
        // Within the same hour the difference can be negative: ready at 10:15:00 and now 10:30:00
        // gives -900, split into 0, -15 and 0, which IsWaiting still takes as ready.
        const int s = (ready.hour * 3600 + ready.minute * 60 + ready.second) -
                      (now.hour * 3600 + now.minute * 60 + now.second);
        hours = s / 3600;
        minutes = s % 3600 / 60;
        seconds = s % 3600 % 60;
    }
    return StoredDateTime(str_idTimeRemain, now.year, now.month, now.date, hours, minutes, seconds);
}

void Gift::NextTimeTarget(int h) {
    if (h == kFullWait) h = hourTarget;
    const LocalDateTime now = Now();
    LocalDateTime ready = now;
    // A full wait from 16:20 gives 24:20, kept on today's date so that the remainder comes out as
    // 8 hours. From 17:00 the sum is 25, so the wait is cut to 23:59:59.
    if (h + now.hour <= 24) {
        ready.hour = h + now.hour;
    } else {
        ready.hour = 23;
        ready.minute = 59;
        ready.second = 59;
    }
    StoredDateTime::Store(str_idTimeTarget, ready);
}

void Gift::DecreaseTimeWait() {
    // Only whole hours count: 5:40:10 left becomes exactly 3 hours from now, and 2:10:00 becomes
    // 0, ready at once. With 1:30:00 left the result is -1 and the wait stays as it is.
    const int h = GetTimeRemain().hour - hourDecreaseVideo;
    if (h >= 0 && h <= hourTarget - 1) NextTimeTarget(h);
}

int Gift::StartGiftPlay() {
    // The guard stands first so that a tripped clock skips GetTimeRemain, which writes the
    // remaining-time record and may restart the wait.
    if (ClockGuardTripped() || IsWaiting(GetTimeRemain())) {
        log::Warning("Gift: the gift is not ready; no gift play starts");
        return 0;
    }
    const int map = GameData::GetMapGift();
    WriteSetting(keys::Map(), map);
    // The new wait starts as the gift is taken, so a second call finds it waiting and returns 0.
    NextTimeTarget(kFullWait);
    log::Info("Gift: gift play of map " + std::to_string(map) + " for " +
              std::to_string(CurrentPlay::xGcoin) + " times the Gcoin");
    return map;
}

std::string Gift::CountdownText(const StoredDateTime& remain) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", remain.hour, remain.minute, remain.second);
    return buf;
}

void Gift::ShowButton(bool pressable, const Color& tint) {
    GameObject& self = *gameObject();
    if (auto* picture = self.GetComponent<SpriteRenderer>()) {
        // Needed because a tripped guard switches the sprite off; this brings the button back once
        // the guard clears.
        picture->SetEnabled(true);
        picture->color = tint;
    }
    if (auto* collider = self.GetComponent<Collider2D>()) collider->SetEnabled(pressable);
    if (GameObject* badge = objNote.Get()) badge->SetActive(pressable);
}

void Gift::DisplayTexTimeRemain() {
    TextRenderer* text = tex_Time.Get();
    // Returns before GetTimeRemain, so a tripped clock changes no stored record while the button
    // is hidden.
    if (ClockGuardTripped()) {
        GameObject& self = *gameObject();
        if (auto* picture = self.GetComponent<SpriteRenderer>()) picture->SetEnabled(false);
        if (auto* collider = self.GetComponent<Collider2D>()) collider->SetEnabled(false);
        if (GameObject* badge = objNote.Get()) badge->SetActive(false);
        if (text) text->text.clear();
        return;
    }
    const StoredDateTime remain = GetTimeRemain();
    if (!IsWaiting(remain)) {
        // Set in full every time: a button left pressable by the video offer must still lose
        // its countdown and gain its badge when the wait ends.
        if (text) text->text.clear();
        ShowButton(true, Color::White());
        return;
    }
    if (text) text->text = CountdownText(remain);
    const bool videoReady = seams.isGiftVideoReady && seams.isGiftVideoReady();
    // The comparison is strict: with 3:00:00 left a video is offered, with 2:59:59 it is not,
    // though DecreaseTimeWait itself would still accept 2 hours.
    if (videoReady && remain.hour > hourDecreaseVideo)
        ShowButton(true, Color::White());
    else
        ShowButton(false, colorWait);
}

}  // namespace tf
