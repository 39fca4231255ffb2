/*
 * Turns the Menu's JSON file into a MenuDesign. Parse starts from an object holding the defaults
 * and overwrites the values whose keys are present, passing nested sections to their own readers,
 * which fill the same object. A bad value goes to FailAt with its path in the file, and the code
 * after such a call relies on it not returning. Loading and the content check share Parse, so they
 * accept the same files.
 */
#include "menu/menu_design.h"

#include <nlohmann/json.hpp>

#include "content/content_dir.h"
#include "content/content_json.h"
#include "menu/menu_board_layout.h"
#include "platform/app/open_url.h"
#include "platform/core/json_fields.h"

namespace tf {

namespace {

constexpr float kLargestOffset = 3;  // world units: a marker farther off has left the board

// Returns the reference it was given, so a caller can check and use the list in one expression; it
// lives as long as the parsed document.
const nlohmann::json& ListOf(const nlohmann::json& value, const std::string& path) {
    if (!value.is_array()) FailAt(path, "must be a list (got " + ShownValue(value) + ")");
    return value;
}

std::string Address(FieldReader& fields, const char* key, const std::string& fallback) {
    const nlohmann::json* v = fields.Find(key);
    if (!v) return fallback;
    // The type is tested first because get<std::string>() on a number or list would throw the JSON
    // library's own error, without the key's path.
    if (!v->is_string() || !IsWebAddress(v->get<std::string>()))
        FailAt(fields.PathOf(key), "must be an http or https address (got " + ShownValue(*v) + ")");
    return v->get<std::string>();
}

// Each current value is passed as the fallback, so a missing key keeps it; the last two numbers
// are the accepted range.
void ReadScroll(const nlohmann::json& value, MenuDesign& d) {
    FieldReader fields(value, "scroll");
    d.scrollSpeed = static_cast<float>(fields.Number("speed", d.scrollSpeed, 0.1, 60));
    d.scrollForce = static_cast<float>(fields.Number("force", d.scrollForce, 0, 200));
    d.scrollDrag = static_cast<float>(fields.Number("drag", d.scrollDrag, 0, 60));
    d.wheelForce = static_cast<float>(fields.Number("wheelForce", d.wheelForce, 0, 100));
    // The upper limit is the same kMaxOverscroll that BoardPageArea adds to the end pages. A
    // larger value here would let the board be pulled past its painted landscape.
    d.overscroll =
        static_cast<float>(fields.Number("overscroll", d.overscroll, 0.2, menu_layout::kMaxOverscroll));
    // Has to follow the last lookup, since the keys asked for above are the known ones.
    fields.RejectUnknownKeys();
}

// Replaces the markers as a whole: the list needs exactly kBonusSpots entries, and both keys are
// required in each one, unlike the optional keys elsewhere.
void ReadBonusMarker(const nlohmann::json& value, MenuDesign& d) {
    const nlohmann::json& list = ListOf(value, "bonusMarker");
    if (list.size() != MenuDesign::kBonusSpots)
        FailAt("bonusMarker", "must hold " + std::to_string(MenuDesign::kBonusSpots) + " positions (got " +
                                  std::to_string(list.size()) + ")");
    for (size_t i = 0; i < list.size(); ++i) {
        // Counted from 0, so the fourth entry is reported as bonusMarker[3].
        const std::string path = "bonusMarker[" + std::to_string(i) + "]";
        FieldReader fields(list[i], path);
        BonusSpot& spot = d.bonusMarker[i];
        spot.besideMap =
            IntAt(fields.Require("besideMap"), fields.PathOf("besideMap"), 1, menu_layout::kMapButtons);
        const nlohmann::json& offset = fields.Require("offset");
        if (!offset.is_array() || offset.size() != 2)
            FailAt(fields.PathOf("offset"), "must be [x, y] (got " + ShownValue(offset) + ")");
        spot.offset = {static_cast<float>(NumberAt(offset[0], fields.PathOf("offset") + "[0]",
                                                   -kLargestOffset, kLargestOffset)),
                       static_cast<float>(NumberAt(offset[1], fields.PathOf("offset") + "[1]",
                                                   -kLargestOffset, kLargestOffset))};
        fields.RejectUnknownKeys();
    }
}

MenuDesign Parse(const nlohmann::json& root) {
    MenuDesign d;
    // The empty path marks the top level of the file.
    FieldReader fields(root, "");
    if (const nlohmann::json* s = fields.Find("scroll")) ReadScroll(*s, d);
    // Kept within half a page either side of the centre.
    d.targetDisplayX = static_cast<float>(fields.Number(
        "targetDisplayX", d.targetDisplayX, -menu_layout::kPageWidth / 2, menu_layout::kPageWidth / 2));
    if (const nlohmann::json* m = fields.Find("difficultMaps")) {
        // A list in the file replaces the defaults and does not add to them, so an empty list
        // means no difficult maps. Repeated numbers are accepted.
        d.difficultMaps.clear();
        const nlohmann::json& list = ListOf(*m, "difficultMaps");
        for (size_t i = 0; i < list.size(); ++i)
            d.difficultMaps.push_back(
                IntAt(list[i], "difficultMaps[" + std::to_string(i) + "]", 1, menu_layout::kMapButtons));
    }
    if (const nlohmann::json* b = fields.Find("bonusMarker")) ReadBonusMarker(*b, d);
    if (const nlohmann::json* l = fields.Find("links")) {
        // The nested object has its own reader, and therefore its own check for unknown keys.
        FieldReader links(*l, "links");
        d.siblingGameStorePage = Address(links, "siblingGameStorePage", d.siblingGameStorePage);
        d.developerPage = Address(links, "developerPage", d.developerPage);
        links.RejectUnknownKeys();
    }
    // Zero is allowed on purpose: no landscapes are registered then, and AddBoard leaves the pages
    // out.
    d.boardPixelsPerUnit =
        static_cast<float>(fields.Number("boardPixelsPerUnit", d.boardPixelsPerUnit, 0, 400));
    fields.RejectUnknownKeys();
    return d;
}

}  // namespace

MenuDesign::MenuDesign() {
    // Beside a map of each band, clear of the road, the buttons, their stars and the target marker.
    constexpr std::array<BonusSpot, kBonusSpots> kSpots = {{{3, {-1.0f, -1.65f}},
                                                            {6, {-0.4f, 2.0f}},
                                                            {9, {-0.25f, -2.0f}},
                                                            {11, {1.0f, 1.7f}},
                                                            {14, {1.0f, -1.1f}},
                                                            {18, {1.0f, 1.7f}},
                                                            {22, {0.4f, -1.9f}},
                                                            {25, {0.25f, 2.0f}},
                                                            {28, {1.0f, -1.75f}},
                                                            {31, {0.9f, 1.7f}}}};
    bonusMarker = kSpots;
}

// Also the default argument of the two functions below, so the content folder is asked for again
// on each call that names no path.
std::string MenuDesignPath() {
    return ContentDir() + "/menu.json";
}

MenuDesign LoadMenuDesign(const std::string& path) {
    return LoadDesignFile<MenuDesign>(path, "the Menu", Parse);
}

std::string MenuDesignProblem(const std::string& path) {
    return DesignFileProblem(path, Parse);
}

}  // namespace tf
