/*
 * Buys in the shop tab and checks what leaves the gems, what reaches the gold and what the save
 * keeps. Gems are taken before the gold arrives, so several checks fall in the gap between the
 * two. The rest covers scrolling, which must not buy, and the list's layout, which depends on
 * device and language.
 */
#include "framework/GameData.h"
#include "support/TabTest.h"

namespace {

using testing::Contains;

class Shop : public support::TabTest {
protected:
    void scrollToEnd() { drag({320, 840}, {0, -740}); }
    // Reads the saved value, not the one on display.
    static std::optional<int> canSpeed() {
        return framework::Framework::data().memoryLoad().item_can_speed;
    }
};

TEST_F(Shop, EachPackCostsAndPaysWhatItsCardSays) {
    struct Pack {
        std::string button;
        int gems;
        int gold;
    };
    openTab("btn_shop");
    for (const Pack& pack :
         {Pack{"btn1", 50, 500}, {"btn2", 100, 1100}, {"btn3", 250, 3000}, {"btn4", 500, 6500}}) {
        SCOPED_TRACE(pack.button);
        EXPECT_EQ(textOf(pack.button + ".tf"), std::to_string(pack.gems));
        game->set("gold", 0);
        // One gem short, the pack must take nothing; with the exact price the balance goes to 0.
        game->set("gem", pack.gems - 1);
        tap(pack.button, 90);
        EXPECT_EQ(gems(), pack.gems - 1);

        game->set("gem", pack.gems);
        tap(pack.button, 50);
        EXPECT_EQ(gems(), 0);
        // After 50 frames the gems are gone and the gold is still on its way; it is there by frame
        // 80.
        EXPECT_EQ(gold(), 0);
        step(30);
        EXPECT_EQ(gold(), pack.gold);
        EXPECT_THAT(game->takeLog().events,
                    Contains("action-shop-buy_gold" + std::to_string(pack.gold)));
    }
}

TEST_F(Shop, GoldOnItsWayIsPaidOnceWhateverInterruptsIt) {
    openTab("btn_shop", {{"gem", 200}, {"gold", 0}});
    tap("btn1", 5);
    tap("btn2", 5);
    game->away(1000);
    // Both packs are paid together, 500 + 1100. The 50 gems left buy one more, which quitting
    // brings to 2100.
    EXPECT_EQ(gold(), 1600);
    step(200);
    EXPECT_EQ(gold(), 1600);

    tap("btn1", 5);
    launch();
    EXPECT_EQ(gold(), 2100);
    EXPECT_EQ(gems(), 0);
}

TEST_F(Shop, ACanSpeedReplacesASlowerOneAndIsNotSoldTwice) {
    openTab("btn_shop", {{"gem", 2600}});
    scrollToEnd();
    tap("btn10");
    tap("btn10");
    // Only the first tap is charged: 2600 - 500. The faster speed then costs 1500 and leaves 600,
    // and the slower one can no longer be bought.
    EXPECT_EQ(gems(), 2100);
    EXPECT_EQ(canSpeed(), 2);
    EXPECT_EQ(object("btn11").alpha, 1);

    tap("btn11");
    tap("btn10");
    EXPECT_EQ(gems(), 600);

    launch();
    EXPECT_EQ(canSpeed(), 4);
    EXPECT_EQ(object("btn10").alpha, 0.1);
    EXPECT_EQ(object("btn11").alpha, 0.1);
}

TEST_F(Shop, ScrollingByAButtonBuysNothing) {
    openTab("btn_shop", {{"gem", 500}});
    const engine::Point start = centreOf("btn4");
    // The gems would cover this pack's price, so only the drag keeps it from being bought.
    drag(start, {0, -120});
    EXPECT_NEAR(centreOf("btn4").y, start.y - 120, 1);
    EXPECT_EQ(gems(), 500);
}

TEST_F(Shop, EveryLayoutLeadsToTheCouponPopup) {
    struct Layout {
        device::Model device;
        const char* lang;
        int frame;
    };
    // Android comes last: its save would make iOS ask about notifications.
    for (const auto& [model, lang, frame] : {Layout{device::Model::ios, "ko", 3},
                                             {device::Model::ios, "en", 2},
                                             {device::Model::android, "en", 1}}) {
        SCOPED_TRACE(frame);
        // The options must be set before the tab is opened, since that launches the game with
        // them.
        options.device = model;
        options.lang = lang;
        openTab("btn_shop");
        EXPECT_EQ(object<engine::Clip>("scene_shop.list").currentFrame(), frame);
        if (!shows("btn_coupon")) scrollToEnd();
        tap("btn_coupon");
        EXPECT_THAT(game->takeLog().events, Contains("action-game-coupon(purchase)"));
    }
}

}  // namespace
