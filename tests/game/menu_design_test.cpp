// The Menu's designer values from data/menu.json, and the web addresses it may open.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "menu/menu_design.h"
#include "platform/app/open_url.h"
#include "support/captured_log.h"

namespace tf {
namespace {

TEST(MenuDesign, TheShippedFileLoadsWithoutAComplaint) {
    // The log starts capturing before the load, so a complaint about the shipped file fails the
    // first check.
    test::CapturedLog log;
    const MenuDesign d = LoadMenuDesign();
    EXPECT_EQ(log.text(), "");
    EXPECT_EQ(d.bonusMarker.size(), 10u);
    EXPECT_TRUE(IsWebAddress(d.siblingGameStorePage));
    EXPECT_TRUE(IsWebAddress(d.developerPage));
    EXPECT_EQ(d.DeveloperPageKey().def, d.developerPage) << "the file's address is the setting's default";
}

TEST(MenuDesign, ABadFileNamesTheFileAndTheKeyAndKeepsTheDefaults) {
    struct Case {
        const char* text;
        const char* named;
    };
    // Each text breaks one thing, and `named` is what the complaint must contain. Array elements
    // count from 0: in [10, 2.5] the 10 is accepted and the fault is named as difficultMaps[1].
    const Case cases[] = {
        {R"({"scroll": {"speed": -1}})", "scroll.speed"},
        {R"({"scroll": {"sped": 2}})", "sped"},
        {R"({"bonusMarker": [{"besideMap": 3, "offset": [0, 1]}]})", "bonusMarker"},
        {R"({"bonusMarker": [1,2,3,4,5,6,7,8,9,10]})", "bonusMarker[0]"},
        {R"({"difficultMaps": [10, 2.5]})", "difficultMaps[1]"},
        {R"({"difficultMaps": [0]})", "difficultMaps[0]"},
        {R"({"links": {"developerPage": "file:///etc/passwd"}})", "links.developerPage"},
        {R"({"links": {"siblingGameStorePage": "https://x.org/a b"}})", "links.siblingGameStorePage"},
        {R"({"targetDisplayX": 40})", "targetDisplayX"},
        {R"({"scroll": )", "not valid JSON"},
    };
    const auto path = std::filesystem::temp_directory_path() / "tallowfort_menu_design.json";
    const MenuDesign defaults;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The stream is a temporary, closed at the end of this statement, so the text is in the
        // file before the load below reads it. Opening it also empties out the text of the case
        // before.
        std::ofstream(path) << c.text;
        // A new log for each case, so that an earlier complaint cannot satisfy the checks on this
        // one.
        test::CapturedLog log;
        const MenuDesign d = LoadMenuDesign(path.string());
        EXPECT_NE(log.text().find(path.string()), std::string::npos) << log.text();
        EXPECT_NE(log.text().find(c.named), std::string::npos) << log.text();
        EXPECT_EQ(d.scrollSpeed, defaults.scrollSpeed);
        EXPECT_EQ(d.developerPage, defaults.developerPage);
        EXPECT_EQ(d.difficultMaps, defaults.difficultMaps);
    }
    // With the file removed, the same path serves to test a file that is missing.
    std::filesystem::remove(path);
    test::CapturedLog log;
    LoadMenuDesign(path.string());
    EXPECT_NE(log.text().find("cannot be read"), std::string::npos);
}

TEST(MenuLinks, OnlyPlainWebAddressesAreOpened) {
    for (const char* good : {"https://play.google.com/store/apps/details?id=a.b", "http://example.org/x"})
        EXPECT_TRUE(IsWebAddress(good)) << good;
    // Besides other schemes, these cover a scheme with nothing after it and a good address spoilt
    // by a space or a line break.
    for (const char* bad :
         {"", "https://", "javascript:alert(1)", "file:///etc/passwd", "ftp://example.org",
          "https://example.org/a b", "https://example.org/\n--flag", "HTTPS-ish://x", "steam://run/1"})
        EXPECT_FALSE(IsWebAddress(bad)) << bad;
    test::CapturedLog log;
    EXPECT_FALSE(OpenUrl("file:///etc/passwd"));
    EXPECT_NE(log.text().find("file:///etc/passwd"), std::string::npos) << "the refusal names the address";
}

}  // namespace
}  // namespace tf
