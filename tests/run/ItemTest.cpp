/*
 * Drops items into a run and checks when they are taken, what they pay, where they survive and how
 * long the timed modes last. put() places a motionless item for tests of movement, while take()
 * and game->item() give one to the pet. The modes are reached through their static mode()
 * accessors and driven by frame events. Gold is read from the run's data, and chick experience
 * from the purse.
 */
#include <set>

#include "framework/GameData.h"
#include "progress/GoldManager.h"
#include "run/item/Ball.h"
#include "run/item/Double.h"
#include "run/item/Giant.h"
#include "run/item/Magnet.h"
#include "run/item/Powerup.h"
#include "support/RunTest.h"

namespace run {
namespace {

using framework::Framework;

class ItemTest : public support::RunTest {
protected:
    /// At rest in the air.
    static Item& put(int type, engine::Point at) {
        Item& item = *map().addItem(type, at);
        // Stops the motion an item is created with, so a test's outcome depends only on the speed
        // it sets.
        item.dx = item.dy = 0;
        return item;
    }

    static int gold() { return Framework::data().get_gold(); }
};

TEST_F(ItemTest, ChicksAreTakenOneAFrameAndCountTwiceInDoubleMode) {
    arrange({"0120120"});
    const int experience = progress::GoldManager::getInstance().coin_exp();
    game->item(Item::COIN);
    game->item(Item::COIN);
    step();
    EXPECT_EQ(gold(), 1);
    step();
    EXPECT_EQ(textOf("tf_gold"), "2");
    EXPECT_EQ(textOf("tf_best"), "2");
    EXPECT_FALSE(shows("tf_gem"));

    take(Item::DOUBLE);
    take(Item::GEM);
    EXPECT_EQ(textOf("tf_gem"), "2");
    game->takeLog();
    // From here chicks pay gold but no experience, so the total below stays at the two taken
    // before.
    Framework::data().isNotExp = true;
    take(Item::COIN);
    step(6);
    // Two single chicks and one doubled: 1 + 1 + 2.
    EXPECT_EQ(gold(), 4);
    EXPECT_EQ(heard("sound_gem"), 2) << "two flights";
    EXPECT_EQ(progress::GoldManager::getInstance().coin_exp(), experience + 2);
    // Three chicks, a gem and a double were taken, so chicks do not add to this count.
    EXPECT_EQ(Framework::data().count_item, 1U);
}

TEST_F(ItemTest, WhereAChickAndAGemSurvive) {
    struct Case {
        const char* where;
        int column;
        bool underBlock;
        bool chickLives;
        bool gemLives;
    };
    for (const Case& each :
         {Case{"on a block", 0, false, true, true}, Case{"on a rock", 1, false, false, true},
          Case{"under a landing block", 0, true, false, false},
          Case{"over the floor", 6, false, false, false}}) {
        arrange({"0R2012."});
        // 35 to the right of the column's edge, which keeps the item within a column 92 wide.
        for (const int type : {Item::COIN, Item::GEM}) put(type, {each.column * 92.0 + 35, 680});
        // Starts at row 3 and falls onto the item lying on the column.
        if (each.underBlock) map().createBlock(each.column, 3);
        step(300);
        // One item of each type is placed, so the count of 0 or 1 compares directly with the flag.
        EXPECT_EQ(countItems(Item::COIN), each.chickLives) << each.where;
        EXPECT_EQ(countItems(Item::GEM), each.gemLives) << each.where;
    }
}

TEST_F(ItemTest, AChickPushedFromBothSidesDies) {
    arrange({"1.2....", "0120120"});
    // In the gap of column 1, between two blocks and on a full bottom row.
    Item& chick = put(Item::COIN, {125, 685});
    chick.dx = -4;
    step(60);
    // Being stopped by the left block alone does no harm; the push against the right one is what
    // kills.
    ASSERT_TRUE(chick.onStage());
    chick.dx = 4;
    step(60);
    EXPECT_FALSE(chick.onStage());
}

TEST_F(ItemTest, ACanPaysForTenHitsHalfASecondApart) {
    arrange({"0120120"});
    Item& can = put(Item::BALL, {});
    int frames = 0;
    for (; can.onStage() && frames < 1000; ++frames) {
        // Follows the pet every frame, so contact is not lost between payments.
        can.setPosition(pet().position());
        step();
    }
    EXPECT_EQ(gold(), 10);
    // The first hit pays in the first frame and nine more follow at 30 frames each: 271.
    EXPECT_EQ(frames, 9 * 30 + 1);
}

TEST_F(ItemTest, ACanBouncesOffTheSideAndFallsThroughCells) {
    arrange({"0120120"});
    Item& can = put(Item::BALL, {60, 400});
    // 20 frames at -5 would carry it from 60 to -40, so it must have turned at the side.
    can.dx = -5;
    step(20);
    EXPECT_GT(can.dx, 0);
    stepUntil([&] { return !can.onStage(); }, 300);
}

TEST_F(ItemTest, ModesLastTheirFramesWhichAPauseAndARestartDoNotAddTo) {
    struct Case {
        TimedMode& (*mode)();
        int petWithBuff;
        int frames;
    };
    // The magnet and the giant count a frame as they are turned on.
    for (const Case& each :
         {Case{Magnet::mode, 1, 1799}, Case{Magnet::mode, 20, 1980}, Case{Powerup::mode, 24, 1981},
          Case{Double::mode, 21, 1981}, Case{Giant::mode, 1, 299}, Case{Giant::mode, 14, 329}}) {
        enterRun(5, {each.petWithBuff});
        TimedMode& mode = each.mode();
        mode.modeOn(pet());
        step(5);
        // Turning the mode on again refills its time, so the five frames before it do not shorten
        // the count below.
        mode.modeOn(pet());
        Framework::data().setPause(true);
        step(5);
        Framework::data().setPause(false);
        int frames = 0;
        for (; mode.active() && frames < 3000; ++frames) {
            // Sends the frame event to the map's parent directly, which runs the mode without
            // stepping the rest of the game.
            map().parent()->dispatchEvent(engine::Event::ENTER_FRAME);
        }
        EXPECT_EQ(frames, each.frames) << each.petWithBuff;
        EXPECT_TRUE(map().spr_front->children().empty()) << "its picture is gone";
    }
}

TEST_F(ItemTest, TheMagnetPullsWithinItsReachAndOnlyNudgesACan) {
    arrange({"0120120"});
    take(Item::MAGNET);
    const auto above = [](int type, double dx, double height) -> Item& {
        Item& item = put(type, {});
        // Only the rect is placed near the pet; the position stays at the origin, so whatever it
        // reads afterwards is the pull itself.
        item.rect = pet().rect.moved(dx, -height);
        return item;
    };
    const Item& near = above(Item::COIN, 0, 399);
    const Item& far = above(Item::COIN, 0, 400);
    const Item& can = above(Item::BALL, -200, 100);
    Magnet::action(pet());
    // Within reach a chick moves 3 percent of its distance, 11.97 here; at exactly 400 it is out
    // of reach.
    EXPECT_DOUBLE_EQ(near.y, 399 * 0.03);
    EXPECT_EQ(far.y, 0);
    EXPECT_EQ(can.position(), engine::Point{});
    // The can lies to the left, so it gains a little speed to the right and is not moved.
    EXPECT_DOUBLE_EQ(can.dx, 0.1);
}

TEST_F(ItemTest, TheFirstRunsBringInTheItemsOneByOne) {
    using Types = std::set<int>;
    const Types timed{Item::MAGNET, Item::POWERUP, Item::GIANT, Item::DOUBLE};
    launch();
    // What can be drawn depends on the tutorial step and on whether an item was already taken in
    // the run.
    for (const auto& [tutori, taken, expected] :
         std::vector<std::tuple<int, unsigned, Types>>{{0, 1, {Item::POWERUP}},
                                                       {1, 0, {Item::GIANT}},
                                                       {1, 1, {Item::POWERUP, Item::GIANT}},
                                                       {2, 0, {Item::BALL}},
                                                       {2, 1, timed},
                                                       {3, 0, timed}}) {
        game->set("tutori", tutori);
        Framework::data().count_item = taken;
        Types drawn;
        // If the four timed types are equally likely, 60 draws miss one of them about once in ten
        // million tries.
        for (int n = 0; n < 60; ++n) drawn.insert(Item::getRandomItem());
        EXPECT_EQ(drawn, expected) << tutori;
    }
    EXPECT_EQ(Item::createItem(7), nullptr);
}

}  // namespace
}  // namespace run
