/*
 * Follows cans on the home screen from the first tap to the payout, the early opening or the bin.
 * A test writes its cans into the save, one entry a slot with null for an empty one, and launches
 * with no gold, so that the gold it reads later was paid by a can. Taps and steps then drive the
 * game, and slot labels, popups and the purse show the result.
 */
#include "framework/GameSound.h"
#include "mobile/ADMobUtil.h"
#include "support/FakeAudio.h"
#include "support/HomeTest.h"

namespace {

using nlohmann::json;
using testing::Contains;
using testing::StartsWith;

class CanSlots : public support::HomeTest {
protected:
    /// A can whose wait ends that long after the launch.
    json opening(int canGold, int canGems, double wait, bool premium = false) const {
        // The save holds the moment the wait ends, not its length, so a negative wait makes a can
        // that is ready at launch.
        return {{"gold", canGold},
                {"gem", canGems},
                {"type", 1},
                {"premium", premium},
                {"time", date + wait}};
    }
    // Without a time, the can's wait has not been started.
    static json waiting(int canGold) { return {{"gold", canGold}, {"gem", 0}, {"type", 1}}; }

    void launchWithCans(const json& cans, int purseGems = 0) {
        launchVeteran({{"ar_can", cans}, {"gold", 0}, {"gem", purseGems}});
    }
};

TEST_F(CanSlots, ACanIsStartedWaitedForAndCollected) {
    launchWithCans({waiting(50), nullptr, waiting(5)});
    EXPECT_EQ(textOf("slot0.tf_time"), "1H");
    EXPECT_EQ(textOf("slot2.tf_time"), "09:00");
    tap("slot1");
    EXPECT_FALSE(shows("Res_popCan"));

    tap("slot2");
    EXPECT_EQ(node<engine::DisplayObject>("point").x, 400);
    tap("btn_ok");
    EXPECT_FALSE(shows("Res_popCan"));
    EXPECT_EQ(labelOf("slot2"), "progress");

    // Opens the popup again while the can waits. Ten minutes away outlast its nine, so the popup
    // has to close by itself, with a single sound in the log emptied just before.
    tap("slot2");
    game->takeLog();
    comeBackAfter(10 * kMinute);
    step(120);
    EXPECT_FALSE(shows("Res_popCan"));
    EXPECT_EQ(labelOf("slot2"), "complete");
    EXPECT_EQ(std::ranges::count(game->takeLog().sounds, "sound_chick"), 1);

    tap("slot2", 60);
    EXPECT_EQ(gold(), 5);
    EXPECT_EQ(labelOf("slot2"), "empty");
    EXPECT_FALSE(framework::Framework::data().isEnable(7));
}

TEST_F(CanSlots, APremiumCanPaysDoubleGoldAndThenItsGemsEachAfterItsTokens) {
    launchWithCans(json::array({opening(40, 2, -kHour, true)}));
    // Taps the same can twice in one frame; the second tap must not add to the payout. Gold comes
    // at frame 60, as 2 * 40 = 80, and the 2 gems, which are not doubled, 18 frames later.
    tap("slot0", 0);
    tap("slot0", 59);
    EXPECT_EQ(gold(), 0);
    step();
    EXPECT_EQ(gold(), 80);
    EXPECT_EQ(textOf("Res_fx_gold.tf_gold"), "+80");
    step(17);
    EXPECT_EQ(gems(), 0);
    step();
    EXPECT_EQ(gems(), 2);
}

TEST_F(CanSlots, ACollectedCanIsPaidExactlyOnceHoweverThePlayerLeaves) {
    const std::map<std::string, std::function<void()>> ways{
        {"background", [this] { game->away(1000); }},
        {"new screen", [this] { game->open("home"); }},
        {"quitting", [this] { launch(); }},
    };
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(name);
        launchWithCans(json::array({opening(40, 2, -kHour)}));
        // Leaves 10 frames into the collection, before the tokens have landed. The 240 frames
        // after it give a second payment time to show, and no token may be left on the screen.
        tap("slot0", 10);
        leave();
        step(240);
        EXPECT_EQ(gold(), 40);
        EXPECT_EQ(gems(), 2);
        EXPECT_EQ(countOf("Res_twCoin") + countOf("Res_twGem"), 0);
    }
}

TEST_F(CanSlots, OpeningEarlyTakesThePriceShownOrIsRefused) {
    // An hour's wait costs 7 gems and the purse holds 6, so the first try must take nothing. One
    // more gem makes it exact, and the purse ends at 0.
    launchWithCans(json::array({opening(40, 0, kHour)}), 6);
    tap("slot0");
    EXPECT_EQ(textOf("btn_ok.tf_pay"), "7");
    tap("btn_ok", 5);
    EXPECT_TRUE(shows("Res_fx_not_enough_gem"));
    EXPECT_EQ(gems(), 6);

    step(60);
    progress::GoldManager::getInstance().addGem(1);
    tap("btn_ok", 90);
    EXPECT_EQ(gems(), 0);
    EXPECT_EQ(gold(), 40);
}

TEST_F(CanSlots, ThePopupOpensWithOneSqueakAtOneAndAHalf) {
    launchWithCans(json::array({waiting(5)}));
    // Put in after the launch, so that it hears the tap and not the start-up. The new speaker
    // knows no sounds yet, hence the loading by hand.
    const auto speaker = std::make_shared<support::FakeAudio>();
    engine::provide<engine::Audio>(speaker);
    for (const auto& asset : framework::GameSound::assets()) speaker->load(asset.name, asset.kind);
    tap("slot0");
    ASSERT_TRUE(shows("Res_popCan"));
    const auto heard = speaker->heard();
    ASSERT_EQ(heard.size(), 1U);
    EXPECT_THAT(heard[0].first, StartsWith("sound_die"));
    EXPECT_EQ(heard[0].second, 1.5);
}

TEST_F(CanSlots, OnlyATapBesideThePopupClosesIt) {
    // Has to be set before the launch.
    options.size = {1280, 2100};
    launchWithCans(json::array({waiting(5)}));
    tap("slot0");
    tap("card.tf_gold");
    EXPECT_TRUE(shows("Res_popCan"));
    game->tapAt({320, 200});
    EXPECT_FALSE(shows("Res_popCan"));
    EXPECT_EQ(labelOf("slot0"), "exist");
}

TEST_F(CanSlots, OnlyItsOwnVideoThrowsACanAway) {
    launchWithCans(json::array({waiting(5)}));
    stepUntil([] { return mobile::ADMobUtil::getInstance().isRewardedVideoReady(); });
    tap("slot0");
    // Announces a finished video that the popup never asked for, which must leave the can in its
    // slot.
    mobile::ADMobUtil::dispatcher().dispatchEvent(engine::Event::COMPLETE);
    EXPECT_EQ(labelOf("slot0"), "exist");

    // This time the popup asks for the video itself; the can goes once that ends, and pays no
    // gold.
    tap("btn_delete");
    stepUntil([] { return !shows("Res_popCan"); });
    EXPECT_EQ(labelOf("slot0"), "empty");
    EXPECT_EQ(gold(), 0);
    EXPECT_THAT(game->takeLog().events, Contains("action-AdColony-delete"));
}

}  // namespace
