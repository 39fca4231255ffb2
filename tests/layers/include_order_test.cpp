/*
 * Runs the include check on a small fixture tree with known problems and on the real sources, then
 * holds the folder order against the architecture document. All paths start from kRoot.
 */
#include "layers/include_order.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace tf::layers {
namespace {

const std::filesystem::path kRoot = TF_SOURCE_ROOT;

TEST(IncludeOrder, AnIncludeOfAFolderAboveAndAnUnplacedFolderAreNamed) {
    const std::vector<std::string> expected = {
        "extra/: not in the folder order",
        "content/reader.h:5: includes \"level/rules.h\", but level is above content",
    };
    // The whole list is compared, so order matters, folders before includes, and nothing else in
    // the fixture tree may be reported.
    EXPECT_EQ(IncludeProblems(kRoot / "tests/layers/fixtures/tree"), expected);
}

TEST(IncludeOrder, TheGameIncludesOnlyDownwards) {
    const std::vector<std::string> problems = IncludeProblems(kRoot / "src");
    EXPECT_TRUE(problems.empty()) << testing::PrintToString(problems);
}

// The picture in docs/architecture.md lists the folders top first, one line each.
TEST(IncludeOrder, TheArchitecturePictureShowsTheSameOrder) {
    std::ifstream doc(kRoot / "docs/architecture.md");
    ASSERT_TRUE(doc) << "docs/architecture.md is missing";
    static const std::regex kRow(R"(^    ([a-z]+)/ )");
    std::vector<std::string> drawn;
    bool inSection = false;
    for (std::string line; std::getline(doc, line);) {
        // Each second-level heading turns the section on or off, so similar rows elsewhere in the
        // document are ignored.
        if (line.rfind("## ", 0) == 0) inSection = line == "## Folder order";
        std::smatch m;
        // Inserting at the front reverses the picture's top-first rows into the bottom-first order
        // of FolderOrder.
        if (inSection && std::regex_search(line, m, kRow)) drawn.insert(drawn.begin(), m[1].str());
    }
    EXPECT_EQ(drawn, FolderOrder());
}

}  // namespace
}  // namespace tf::layers
