// The HUD's pictures: each built at the size the builders place it by, and the two pictures of a
// control button telling its states apart.
#include <gtest/gtest.h>

#include <string>

#include "content/art/hud_art.h"
#include "platform/render/picture_library.h"

namespace tf {
namespace {

// Fetches HUD pictures by name and examines their size and pixels without drawing a scene. The
// tests reach their pictures through this helper, which registers the HUD art before each lookup,
// so they can run alone or in any order. Two pixel counters support them: one shows that a picture
// is not blank, the other measures how far two pictures differ.
std::shared_ptr<const Picture> Get(const std::string& name) {
    RegisterHudArt();
    return PictureLibrary::Shared().Get(name);
}

// Counts pixels whose alpha is above 128, so faint glows and soft edges do not pass for drawn
// content.
int OpaquePixels(const Picture& p) {
    int n = 0;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) n += p.At(x, y).a > 128;
    return n;
}

struct SizeCase {
    const char* name;
    Vec2 size;  // world units at scale 1
};

class PlayHudArt : public ::testing::TestWithParam<SizeCase> {};

TEST_P(PlayHudArt, BuiltAtItsSizeAndDrawn) {
    const auto pic = Get(GetParam().name);
    ASSERT_NE(pic, PictureLibrary::Placeholder());
    EXPECT_NEAR(pic->worldSize().x, GetParam().size.x, 0.011f);
    EXPECT_NEAR(pic->worldSize().y, GetParam().size.y, 0.011f);
    EXPECT_GT(OpaquePixels(*pic), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Hud, PlayHudArt,
    ::testing::Values(
        SizeCase{"hud.plate.counter", {1.16f, 0.46f}}, SizeCase{"hud.plate.wave", {2.36f, 0.5f}},
        SizeCase{"hud.plate.enemies", {1.24f, 0.38f}}, SizeCase{"hud.card", {0.72f, 0.92f}},
        SizeCase{"hud.card.lock", {0.72f, 0.92f}}, SizeCase{"hud.badge", {0.24f, 0.24f}},
        SizeCase{"hud.icon.bomb", {0.52f, 0.52f}}, SizeCase{"hud.icon.airstrike", {0.52f, 0.52f}},
        SizeCase{"hud.alarm.edge", {8.55f, 4.8f}}, SizeCase{"hud.curtain", {4.4f, 4.8f}},
        SizeCase{"hud.button.pause", {0.7f, 0.7f}}, SizeCase{"hud.button.wave.on", {0.84f, 0.84f}}),
    [](const auto& info) {
        std::string n = info.param.name;
        // Test names may hold only letters, digits and underscores, so hud.card.lock becomes
        // hud_card_lock.
        for (char& c : n)
            if (c == '.') c = '_';
        return n;
    });

// Pixels that differ clearly between two pictures of the same size.
int Differing(const Picture& a, const Picture& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const Rgba8 p = a.At(x, y), q = b.At(x, y);
            // The comparison yields 0 or 1, which is added to the count. Channel differences of
            // 30, 20 and 10 sum to 60 and do not count; 61 would. Alpha is ignored.
            n += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60;
        }
    return n;
}

TEST(PlayHudArt, EachControlButtonsTwoStatesLookApart) {
    using art::HudButton;
    const std::pair<HudButton, HudButton> pairs[] = {{HudButton::pause, HudButton::resume},
                                                     {HudButton::faster1x, HudButton::faster2x},
                                                     {HudButton::waveOn, HudButton::waveOff},
                                                     {HudButton::settingOn, HudButton::settingOff}};
    for (auto [on, off] : pairs) {
        const auto a = Get(HudButtonPictureName(on)), b = Get(HudButtonPictureName(off));
        // Differing reads both pictures at the first one's coordinates, so the widths are compared
        // before it runs.
        ASSERT_EQ(a->width(), b->width()) << HudButtonPictureName(on);
        // More than a fifth of the area must differ: for a picture of 100 by 100, over 2000
        // pixels.
        EXPECT_GT(Differing(*a, *b), a->width() * a->height() / 5) << HudButtonPictureName(on);
    }
}

TEST(PlayHudArt, TheAlarmGlowHugsTheEdgesAndLeavesTheFieldClear) {
    const auto edge = Get("hud.alarm.edge");
    EXPECT_GT(edge->At(0, edge->height() / 2).a, 128);
    EXPECT_GT(edge->At(edge->width() / 2, edge->height() - 1).a, 128);
    // The centre must be fully transparent, not merely faint, or the glow would tint the play
    // field.
    EXPECT_EQ(edge->At(edge->width() / 2, edge->height() / 2).a, 0);
}

}  // namespace
}  // namespace tf
