/*
 * Reads the gift's JSON values into a GiftDesign and copies such a design onto a Gift.
 * LoadGiftDesign and GiftDesignProblem hand the same Parse to the shared file helpers, so the game
 * and the content check hold a file to the same ranges.
 */
#include "gift/gift_design.h"

#include <vector>

#include "content/content_dir.h"
#include "content/content_json.h"
#include "gift/gift.h"

namespace tf {

namespace {

constexpr int kHoursPerDay = 24;

GiftDesign Parse(const nlohmann::json& root) {
    GiftDesign d;
    FieldReader fields(root, "");
    // Read before hourDecreaseVideo, whose upper limit comes from it: with hourTarget 8 a video
    // may take off 0 to 7 hours.
    d.hourTarget = IntField(fields, "hourTarget", d.hourTarget, 1, kHoursPerDay);
    // A video never takes off a whole wait, which would make the gift ready at once.
    d.hourDecreaseVideo = IntField(fields, "hourDecreaseVideo", d.hourDecreaseVideo, 0, d.hourTarget - 1);
    d.dayEven = IntField(fields, "dayEven", d.dayEven, 1, 365);
    d.xGcoinEven = IntField(fields, "xGcoinEven", d.xGcoinEven, 1, 100);
    if (const nlohmann::json* c = fields.Find("colorWait"))
        d.colorWait = ColorAt(*c, "colorWait", d.colorWait);
    fields.RejectUnknownKeys();
    return d;
}

}  // namespace

void GiftDesign::ApplyTo(Gift& gift) const {
    gift.hourTarget = hourTarget;
    gift.hourDecreaseVideo = hourDecreaseVideo;
    gift.dayEven = dayEven;
    gift.xGcoinEven = xGcoinEven;
    gift.colorWait = colorWait;
}

std::string GiftDesignPath() {
    return ContentDir() + "/gift.json";
}

GiftDesign LoadGiftDesign(const std::string& path) {
    return LoadDesignFile<GiftDesign>(path, "the gift", Parse);
}

std::string GiftDesignProblem(const std::string& path) {
    return DesignFileProblem(path, Parse);
}

}  // namespace tf
