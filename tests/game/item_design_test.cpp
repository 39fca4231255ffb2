// data/items.json: the shipped file is sound, and a bad one is refused naming the key and value.
#include <gtest/gtest.h>

#include <fstream>

#include "items/item_design.h"
#include "support/captured_log.h"

namespace tf {
namespace {

// Loads the item settings from the default path and from a temporary file rewritten for each
// malformed snippet, and judges the result by the captured log and the returned values. The log
// capture has to exist before LoadItemDesign runs, because the complaints are read back from it.
// For a refused file the tests look for the path and the complaint in the log, for a default value
// in the design, and for a non-empty answer from ItemDesignProblem.
TEST(ItemDesign, TheShippedFileIsReadWithoutComplaint) {
    test::CapturedLog log;
    const ItemDesign d = LoadItemDesign();
    EXPECT_EQ(log.text(), "");
    EXPECT_EQ(d.bar.tutorialCount, 10);
    EXPECT_EQ(d.cannon.moneyUp[0], 0) << "the cannon's purchase is the item itself";
}

TEST(ItemDesign, ABadFileIsNamedWithWhatIsWrongAndTheDefaultsAreUsed) {
    struct Case {
        const char* content;
        const char* complaint;
    };
    const Case cases[] = {
        {R"({"bomb": {"radius": 0}})", "bomb.radius: must be a number from 0.05 to 5 (got 0)"},
        {R"({"airStrike": {"shells": 2.5}})", "airStrike.shells"},
        {R"({"cannon": {"range": [1, 2, 3]}})", "cannon.range: needs 5 values"},
        {R"({"cannon": {"moneyUp": [0, 1.5, 2, 3, 4]}})", "cannon.moneyUp[1]: must be a whole number"},
        {R"({"mine": {"damgae": 3}})", "mine.damgae: unknown key"},
        {R"({"sweep": 4})", "sweep: must be an object"},
        {R"({"bars": {}})", "bars: unknown key"},
        {"{not json", "is not valid JSON"},
    };
    const std::string path = ::testing::TempDir() + "tallowfort_item_design.json";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before it is loaded.
        std::ofstream(path) << c.content;
        test::CapturedLog log;
        const ItemDesign d = LoadItemDesign(path);
        EXPECT_NE(log.text().find(path + ": "), std::string::npos);
        EXPECT_NE(log.text().find(c.complaint), std::string::npos) << log.text();
        // Comparing with a fresh ItemDesign keeps this right when a default is retuned.
        EXPECT_EQ(d.bomb.radius, ItemDesign{}.bomb.radius);
        EXPECT_EQ(ItemDesignProblem(path).empty(), false);
    }
}

}  // namespace
}  // namespace tf
