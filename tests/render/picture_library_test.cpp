/*
 * Registers picture builders by name and checks when they run and what Get returns. A builder runs
 * on the first Get and its result is shared after that, until the name is registered again. A name
 * that cannot give a usable picture yields the shared placeholder and one logged error.
 */
#include "platform/render/picture_library.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/log.h"

namespace tf {
namespace {

class PictureLibraryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        log::CaptureForTests(true);
        log::SetQuiet(true);
        log::ClearCaptured();
    }
    // The log settings are global, and GoogleTest runs this even when an assertion ends the test
    // early.
    void TearDown() override {
        log::CaptureForTests(false);
        log::SetQuiet(false);
    }
    PictureLibrary lib;
};

TEST_F(PictureLibraryTest, BuildsOnceOnFirstUseAndShares) {
    int builds = 0;
    lib.Register("tower", [&] {
        ++builds;
        return Picture(8, 4);
    });
    EXPECT_EQ(builds, 0);
    auto a = lib.Get("tower");
    auto b = lib.Get("tower");
    EXPECT_EQ(builds, 1);
    // Compares the pointers, so both calls must return the same picture and not equal copies.
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->width(), 8);
}

TEST_F(PictureLibraryTest, ReRegisteringReplacesTheBuiltPicture) {
    lib.Register("star", [] { return Picture(2, 2); });
    EXPECT_EQ(lib.Get("star")->width(), 2);
    lib.Register("star", [] { return Picture(5, 5); });
    EXPECT_EQ(lib.Get("star")->width(), 5);
}

TEST_F(PictureLibraryTest, BadPicturesGiveThePlaceholderAndOneErrorNamingThem) {
    lib.Register("empty", [] { return Picture(); });
    lib.Register("throws", []() -> Picture { throw std::runtime_error("out of paint"); });
    lib.Register("zero ppu", [] {
        Picture p(4, 4);
        p.pixelsPerUnit = 0;
        return p;
    });
    struct Case {
        const char* name;
        const char* reason;
    };
    for (const Case& c : {Case{"unknown", "registered"}, Case{"empty", "empty"},
                          Case{"throws", "out of paint"}, Case{"zero ppu", "pixelsPerUnit"}}) {
        SCOPED_TRACE(c.name);
        log::ClearCaptured();
        EXPECT_EQ(lib.Get(c.name), PictureLibrary::Placeholder());
        // The second Get must give the placeholder again without logging again; the single newline
        // checked below covers both calls.
        EXPECT_EQ(lib.Get(c.name), PictureLibrary::Placeholder());
        const std::string& said = log::Captured();
        EXPECT_NE(said.find(std::string("\"") + c.name + "\""), std::string::npos) << said;
        EXPECT_NE(said.find(c.reason), std::string::npos) << said;
        EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line only: " << said;
    }
    EXPECT_FALSE(PictureLibrary::Placeholder()->empty());
}

}  // namespace
}  // namespace tf
