// data/gift.json: the shipped values, and files that must not be used.
#include <gtest/gtest.h>

#include <fstream>

#include "gift/gift_design.h"
#include "support/captured_log.h"

namespace tf {
namespace {

// Defaults also replace a rejected file, so the right values alone would not show that the shipped
// file was accepted; the empty log does.
TEST(GiftDesign, TheShippedFileHoldsTheGiftsTimes) {
    test::CapturedLog log;
    const GiftDesign d = LoadGiftDesign();
    EXPECT_EQ(log.text(), "");
    EXPECT_EQ(d.hourTarget, 8);
    EXPECT_EQ(d.hourDecreaseVideo, 2);
    EXPECT_EQ(d.dayEven, 2);
    EXPECT_EQ(d.xGcoinEven, 2);
}

TEST(GiftDesign, ABadFileIsNamedWithWhatIsWrongAndTheDefaultsAreUsed) {
    struct Case {
        const char* content;
        const char* complaint;
    };
    // The limit in the second case follows from the file itself: with hourTarget 4,
    // hourDecreaseVideo may be at most 3.
    const Case cases[] = {
        {"{\"hourTarget\": 0}", "hourTarget: must be a number from 1 to 24 (got 0)"},
        {"{\"hourTarget\": 4, \"hourDecreaseVideo\": 4}", "hourDecreaseVideo: must be a number from 0 to 3"},
        {"{\"dayEven\": 1.5}", "dayEven"},
        {"{\"colorWait\": {\"r\": 2}}", "colorWait.r"},
        {"{\"hourTargte\": 8}", "hourTargte: unknown key"},
        {"{not json", "is not valid JSON"},
    };
    const std::string path = ::testing::TempDir() + "tallowfort_gift_design.json";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        // The temporary stream closes at the end of the statement, so the file is complete before
        // LoadGiftDesign reads it.
        std::ofstream(path) << c.content;
        test::CapturedLog log;
        const GiftDesign d = LoadGiftDesign(path);
        EXPECT_NE(log.text().find(path + ": "), std::string::npos);
        EXPECT_NE(log.text().find(c.complaint), std::string::npos) << log.text();
        // In the second case the file's own hourTarget of 4 is valid, yet 8 comes back: one bad
        // value rejects the whole file.
        EXPECT_EQ(d.hourTarget, 8);
    }
    test::CapturedLog log;
    LoadGiftDesign(path + ".missing");
    EXPECT_NE(log.text().find("cannot be read"), std::string::npos);
}

}  // namespace
}  // namespace tf
