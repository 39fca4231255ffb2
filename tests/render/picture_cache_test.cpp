// The window's pictures kept on disk: drawn from there on the next start, never trusted when the
// file is damaged, truncated or someone else's, and no failure where nothing can be written.
#include "platform/render/picture_cache.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "platform/render/canvas.h"
#include "platform/render/picture_library.h"
#include "support/captured_log.h"

namespace tf {
namespace {

namespace fs = std::filesystem;

// Drives a PictureCache over a real folder in the system's temp directory, using one small picture
// whose last paint step bumps a counter. After Settle a count of one means the picture was
// painted, and zero means its pixels came from the cache; most tests here are built from that
// answer. Between two such rounds a test damages, copies or removes files, or changes the version
// or size, and checks which answer comes back. SetUp gives each test a folder of its own and
// TearDown removes it.
class PictureCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = fs::temp_directory_path() /
                 ("tf-picture-cache-" + std::string(info->name()) + "-" + std::to_string(getpid()));
        // A folder left by an aborted run with the same process id would turn a first painting
        // into a cache hit.
        fs::remove_all(folder);
    }
    void TearDown() override {
        // One test takes the write permission away, and entries inside such a folder cannot be
        // removed until it is back. Errors go to `ignored` because the folder may never have been
        // created.
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(folder, ignored);
    }
    std::shared_ptr<PictureCache> Cache(const std::string& version = "1.0 content-a") {
        return std::make_shared<PictureCache>(folder.string(), version);
    }
    // A two-colour picture that counts how often it is really painted.
    Picture Counted(int* paints, int size = 16) {
        Picture p(size, size);
        p.pixelsPerUnit = 40;
        p.pivot = {0.25f, 0.5f};
        Canvas(p).Clear(Color::Red());
        Canvas(p).Fill(Shape::Circle({8, 8}, 5), Color(0, 0.5f, 1, 0.7f));
        // Queued behind the two fills, so it runs when they do and not when the pixels are loaded.
        // It keeps the caller's pointer, so the counter must outlive the waiting step.
        p.Paint([paints](Picture&) { ++*paints; });
        return p;
    }
    // Paints a fresh copy through `cache` and says whether it had to be painted.
    bool PaintedAfresh(const std::shared_ptr<PictureCache>& cache, Picture* out = nullptr, int size = 16) {
        int paints = 0;
        Picture p = Counted(&paints, size);
        p.StoreIn(cache, "ui.sample");
        // Must come before the copy to `out`: a picture still waiting would carry the address of
        // `paints` out of this function.
        p.Settle();
        if (out) *out = p;
        return paints == 1;
    }
    std::string File(const std::shared_ptr<PictureCache>& cache) const { return cache->FileOf("ui.sample"); }

    fs::path folder;
    std::error_code ignored;
};

TEST_F(PictureCacheTest, ASecondStartDrawsFromTheCacheWithTheSamePixels) {
    auto cache = Cache();
    Picture first, second;
    EXPECT_TRUE(PaintedAfresh(cache, &first));
    EXPECT_TRUE(fs::exists(File(cache)));
    // A new cache object on the same folder and version has nothing in memory, so a hit here can
    // only come from disk.
    EXPECT_FALSE(PaintedAfresh(Cache(), &second)) << "the next start finds it";
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) ASSERT_EQ(first.At(x, y), second.At(x, y)) << x << "," << y;
}

// Each way a file can be wrong; the picture is painted again and the file made good.
TEST_F(PictureCacheTest, ABadFileIsPaintedAgainAndReplaced) {
    struct Case {
        const char* what;
        // Gets the path of a file just proved good and damages it in place.
        std::function<void(const std::string& file)> spoil;
    };
    const Case cases[] = {
        {"truncated", [](const std::string& f) { fs::resize_file(f, fs::file_size(f) - 7); }},
        {"a byte longer",
         [](const std::string& f) { std::ofstream(f, std::ios::app | std::ios::binary) << 'x'; }},
        {"empty", [](const std::string& f) { fs::resize_file(f, 0); }},
        {"a pixel changed",
         [](const std::string& f) {
             // `in` beside `out` keeps the contents; `out` alone would empty the file on opening.
             std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
             // Overwrites the fifth byte from the end, so the length stays right and only the
             // contents can betray the damage.
             io.seekp(-5, std::ios::end);
             io.put('\x55');
         }},
        {"not ours at all",
         [](const std::string& f) { std::ofstream(f, std::ios::binary) << "GIF89a........"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto cache = Cache();
        // The result is left unchecked because it varies: the first case paints, while later ones
        // find the good file the case before left behind.
        PaintedAfresh(cache);
        ASSERT_FALSE(PaintedAfresh(cache)) << "a good file to start from";
        c.spoil(File(cache));
        EXPECT_TRUE(PaintedAfresh(cache)) << "never trusted";
        EXPECT_FALSE(PaintedAfresh(cache)) << "and written anew";
    }
}

TEST_F(PictureCacheTest, AnotherVersionOrAnotherFrameIsNotTheSamePicture) {
    EXPECT_TRUE(PaintedAfresh(Cache("1.0 content-a")));
    EXPECT_TRUE(PaintedAfresh(Cache("1.0 content-b"))) << "other content, other file";
    // The old version's file copied under the new one's name: it names its version inside.
    fs::create_directories(Cache("1.1")->folder());
    // copy_file throws when the target exists, so nothing may be painted under 1.1 before this
    // line.
    fs::copy_file(Cache("1.0 content-a")->FileOf("ui.sample"), Cache("1.1")->FileOf("ui.sample"));
    EXPECT_TRUE(PaintedAfresh(Cache("1.1")));
    // The file kept so far under this version is 16 by 16, so asking for 20 by 20 must miss; the
    // same request then hits on the next line.
    EXPECT_TRUE(PaintedAfresh(Cache("1.0 content-a"), nullptr, 20)) << "another size (another window)";
    EXPECT_FALSE(PaintedAfresh(Cache("1.0 content-a"), nullptr, 20));
}

TEST_F(PictureCacheTest, ANewVersionLetsGoOfWhatEarlierOnesKeptAndOfNothingElse) {
    auto old = Cache("1.0"), current = Cache("1.1");
    PaintedAfresh(old);
    PaintedAfresh(current);
    // The folder is the harder of the two to spare, being a directory just as an old version's is.
    const fs::path mine = folder / "notes.txt", alike = folder / "not-a-version";
    std::ofstream(mine) << "the player's";
    fs::create_directories(alike);
    current->ForgetOtherVersions();
    EXPECT_FALSE(fs::exists(old->folder()));
    EXPECT_FALSE(PaintedAfresh(current)) << "its own files stay";
    EXPECT_TRUE(fs::exists(mine));
    EXPECT_TRUE(fs::exists(alike));
}

TEST_F(PictureCacheTest, AFolderThatCannotBeWrittenMeansNoCacheAndOneLine) {
    if (geteuid() == 0) {
        // Permissions do not stop root: a file where the folder should be does.
        std::ofstream(folder.string()) << "in the way";
    } else {
        fs::create_directories(folder);
        // Replaces the whole mode: the owner may list and enter the folder but create nothing in
        // it.
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    }
    // Starts before the cache is made, so a complaint from its constructor would be counted as
    // well.
    test::CapturedLog log;
    auto cache = Cache();
    Picture painted;
    EXPECT_TRUE(PaintedAfresh(cache, &painted));
    EXPECT_TRUE(PaintedAfresh(cache)) << "nothing was kept";
    // The corner lies about 10.6 pixels from the circle's centre and its radius is 5, so only the
    // red clear reaches it.
    EXPECT_EQ(painted.At(0, 0), (Rgba8{255, 0, 0, 255})) << "the picture itself is fine";
    const std::string said = log.text();
    // Two pictures went unkept above, yet one line is allowed for both.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find(folder.string()), std::string::npos) << said;
}

// The library hands the cache each picture it makes, under the picture's name.
TEST_F(PictureCacheTest, TheLibraryKeepsItsPicturesUnderTheirNames) {
    PictureLibrary lib;
    lib.SetStore(Cache());
    int paints = 0;
    lib.Register("ui.sample", [&] { return Counted(&paints); });
    lib.Get("ui.sample")->Settle();
    EXPECT_EQ(paints, 1);
    lib.Register("ui.sample", [&] { return Counted(&paints); });  // as a new start would
    EXPECT_EQ(lib.Get("ui.sample")->At(0, 0), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(paints, 1) << "drawn from the file";
}

TEST(PictureCacheFolder, FollowsTheXdgCacheHomeElseTheHomeFolder) {
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    // Copied at once, since setenv and unsetenv may invalidate what getenv returned.
    const std::string keptXdg = xdg ? xdg : "", keptHome = home ? home : "";
    setenv("XDG_CACHE_HOME", "/x/cache", 1);
    setenv("HOME", "/h", 1);
    // Both variables are set here, so this also shows which one wins.
    EXPECT_EQ(PictureCache::DefaultFolder(), "/x/cache/tallowfort2");
    unsetenv("XDG_CACHE_HOME");
    EXPECT_EQ(PictureCache::DefaultFolder(), "/h/.cache/tallowfort2");
    unsetenv("HOME");
    EXPECT_EQ(PictureCache::DefaultFolder(), "");
    // The old pointers are only tested for null, which tells an unset variable from an empty one.
    // The checks above are EXPECTs, so a failed one still gets here and later tests see the real
    // environment.
    xdg ? setenv("XDG_CACHE_HOME", keptXdg.c_str(), 1) : unsetenv("XDG_CACHE_HOME");
    home ? setenv("HOME", keptHome.c_str(), 1) : unsetenv("HOME");
}

}  // namespace
}  // namespace tf
