/*
 * Turns item uses and blast results into log lines and trace events, and tallies uses per name in
 * one map. ReportUsed fills that map, UsedCounts exposes it and ResetUsedCounts empties it; the
 * blast reports leave it alone.
 */
#include "items/item_events.h"

#include <cmath>
#include <cstdio>

#include "platform/core/log.h"
#include "platform/core/trace.h"

namespace tf::items {
namespace {

// The map is built on the first call, so callers need not care about the order in which static
// objects start.
std::map<std::string, int>& Counts() {
    static std::map<std::string, int> counts;
    return counts;
}

// Hundredths of a world unit say where well enough, and read better than a float's last digits.
double Rounded(float v) {
    return std::round(static_cast<double>(v) * 100) / 100;
}

std::string Where(Vec3 at) {
    // A longer text would be cut at 47 characters, not written past the buffer.
    char text[48];
    std::snprintf(text, sizeof text, " at (%.2f, %.2f)", at.x, at.y);
    return text;
}

}  // namespace

void ReportUsed(const std::string& item, Vec3 at) {
    ++Counts()[item];
    log::Info("Item used: " + item + Where(at));
    // "bomb" and "airStrike" fail this test, so they are counted and logged but not traced.
    if (item.starts_with("item"))
        TF_TRACE("itemUsed", {"item", item}, {"x", Rounded(at.x)}, {"y", Rounded(at.y)});
}

void ReportBomb(const std::string& item, Vec3 at, int kills) {
    log::Info("Bomb " + item + Where(at) + ": " + std::to_string(kills) + " killed");
    TF_TRACE("bomb", {"item", item}, {"x", Rounded(at.x)}, {"y", Rounded(at.y)}, {"kills", kills});
}

void ReportStrike(const std::string& item, Vec3 target, int kills) {
    log::Info("Air strike " + item + Where(target) + ": " + std::to_string(kills) + " killed");
    TF_TRACE("strike", {"item", item}, {"x", Rounded(target.x)}, {"y", Rounded(target.y)}, {"kills", kills});
}

void ReportGunShot(const std::string& item, Vec3 at, int kills) {
    log::Info("Gun " + item + Where(at) + ": " + std::to_string(kills) + " killed");
    TF_TRACE("gunShot", {"item", item}, {"x", Rounded(at.x)}, {"y", Rounded(at.y)}, {"kills", kills});
}

// This is the live map, not a snapshot: later uses and a reset show through the reference.
const std::map<std::string, int>& UsedCounts() {
    return Counts();
}

void ResetUsedCounts() {
    Counts().clear();
}

}  // namespace tf::items
