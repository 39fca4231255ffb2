// The HUD's free bomb and air strike as a player uses them: both charge from the first wave, the
// bomb from its unlock map on; a drag from the card drops the bomb or calls the plane and spends the
// charge, a tap without a drag spends nothing.
#include <string>
#include <vector>

#include "item_play_fixture.h"
#include "items/item_charges.h"
#include "items/item_names.h"
#include "platform/core/trace.h"

namespace tf::item_testing {
namespace {

class ItemHudCharges : public ItemPlayFixture {
  protected:
    // Quick charges, then the first wave through the wave button.
    void StartWaves(float bombSeconds, float strikeSeconds) {
        ItemCharges& c = *ItemCharges::instance;
        c.bombRechargeSeconds = bombSeconds;
        c.strikeRechargeSeconds = strikeSeconds;
        Tap(*world().Find("ButtonWave"), 2);
    }
    void DragCard(int card, Vec3 to) {
        InputScript s;
        GameObject& button = *world().Find("Button_BuyFireCreacker" + std::to_string(card));
        s.Drag(Next(), app::ScreenOf(button), app::ScreenOfField(world(), to), 12);
        Play(s, 30);
    }
    std::string Label(const Handle<TextRenderer>& label) { return label ? label->text : "(none)"; }
    std::vector<std::string> events;
    trace::Subscription listening = trace::Listen([this](const trace::Event& e) {
        if (e.name == "strike" || e.name == "bomb" || e.name == "itemUsed") events.emplace_back(e.name);
    });
};

TEST_F(ItemHudCharges, TheAirStrikeChargesFromTheFirstWaveAndADragSpendsIt) {
    Load(3);
    StartWaves(1, 1);
    EXPECT_FALSE(ItemCharges::instance->isFlight);
    engine.RunFrames(90);
    ASSERT_TRUE(ItemCharges::instance->isFlight);
    EXPECT_EQ(Label(ButtonGame::instance->percentageFirecracker8), "100%");
    Tap(*world().Find("Button_BuyFireCreacker8"));
    EXPECT_TRUE(ItemCharges::instance->isFlight) << "a tap without a drag spends nothing";
    DragCard(8, kOpenGround);
    EXPECT_FALSE(ItemCharges::instance->isFlight);
    EXPECT_NE(world().Find(items::kHudPlaneName), nullptr) << "the plane is on its way";
    engine.RunFrames(60 * 8);
    EXPECT_EQ(events, std::vector<std::string>{"strike"}) << "the HUD's strike is no item of the bar";
}

TEST_F(ItemHudCharges, TheBombChargesFromItsMapOnAndADropSpendsOne) {
    Load(6);
    StartWaves(0.5f, 50);
    ItemCharges& charges = *ItemCharges::instance;
    for (int i = 0; i < 600 && charges.numberFC7 < 2; ++i) engine.RunFrames(1);
    ASSERT_EQ(charges.numberFC7, 2);
    charges.CancelInvoke("CountTimeBomb");  // no bomb more while this one is counted
    EXPECT_EQ(Label(ButtonGame::instance->textNumberFC7), "2");
    DragCard(7, kOpenGround);
    EXPECT_EQ(charges.numberFC7, 1);
    EXPECT_EQ(Label(ButtonGame::instance->textNumberFC7), "1");
    engine.RunFrames(90);
    EXPECT_EQ(events, std::vector<std::string>{"bomb"});
}

TEST_F(ItemHudCharges, TheBombHoldsAtMostFive) {
    Load(6);
    StartWaves(0.1f, 50);
    engine.RunFrames(60);
    EXPECT_EQ(ItemCharges::instance->numberFC7, ItemCharges::kMaxBombs);
    EXPECT_EQ(Label(ButtonGame::instance->textNumberFC7), "5");
}

TEST_F(ItemHudCharges, BeforeItsMapTheBombNeverCharges) {
    Load(3);
    StartWaves(0.1f, 50);
    engine.RunFrames(60);
    EXPECT_EQ(ItemCharges::instance->numberFC7, 0);
    DragCard(7, kOpenGround);
    EXPECT_EQ(world().FindAllWithTag("ToBuy").size(), 0u);
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace tf::item_testing
