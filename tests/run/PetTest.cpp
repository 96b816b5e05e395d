/*
 * Plays the pet frame by frame on small block maps and checks how it runs, jumps, drills, dies and
 * answers touch, keys and mouse. A test lays out its map with arrange, the last string being the
 * bottom row, then feeds input, steps and reads the pet's state. Whatever it sets in options has
 * to come before arrange, because the driver takes the options when the app starts. Coordinates
 * grow downwards, so a rising pet has a negative dy, and one standing on a single row is at y 695.
 */
#include <algorithm>
#include <optional>

#include "framework/GameData.h"
#include "run/Controller.h"
#include "run/item/Giant.h"
#include "run/item/Powerup.h"
#include "support/RunTest.h"

namespace run {
namespace {

using framework::Framework;
using testing::ElementsAre;

constexpr int kDoubleJumper = 3;
constexpr int kSpikeGuard = 17;
constexpr int kMeteorGuard = 19;

class PetTest : public support::RunTest {
protected:
    /// The frames, counted from the first of them, in which the drill hits.
    std::vector<int> drillHits(std::size_t count) {
        std::vector<int> hits;
        // The callback reads this by reference, so it notes the step under way when the hit comes.
        // Hits at steps 5, 17 and 29 are returned as 0, 12 and 24.
        int frame = 0;
        engine::Owner ear;
        ear.listen(pet(), PlayerEvent::DRILL, [&] { hits.push_back(frame); });
        for (; hits.size() < count && frame < 300; ++frame) step();
        // From the back, because the first hit is what is subtracted: going forwards would turn it
        // into 0 before the others used it.
        for (auto hit = hits.rbegin(); hit != hits.rend(); ++hit) *hit -= hits.front();
        return hits;
    }
};

TEST_F(PetTest, CrossesFlatGroundAtFullSpeedAndStopsAtTheScreensEdges) {
    arrange({"0120120"});
    standOn(0);
    // The way back starts at the right edge, where the first crossing ended. Twenty frames bring
    // the pet up to speed, the next 55 cover 385 points at 7 each, and 30 more are enough to reach
    // the edge.
    for (const int way : {1, -1}) {
        hold(way);
        step(20);
        for (int frame = 0; frame < 55; ++frame) {
            const double before = pet().x;
            step();
            ASSERT_NEAR(pet().x - before, 7 * way, 0.01) << "at x " << before;
            ASSERT_EQ(pet().y, 695);
        }
        EXPECT_EQ(pet().mc->currentLabel(), "none_side");
        step(30);
        EXPECT_DOUBLE_EQ(pet().x, way > 0 ? 645 - 22 : 22);
        letGo();
        step(30);
    }
}

TEST_F(PetTest, AJumpPeaksOnItsTwelfthFrameAndCannotBeRepeatedInTheAir) {
    arrange({"0120120"});
    tapJump();
    step(11);
    EXPECT_NEAR(695 - pet().y, 200, 3);
    tapJump();
    step(2);
    // A second jump would have turned dy negative again; it stays positive because the pet is past
    // its peak and falling.
    EXPECT_GT(pet().dy, 0);
}

TEST_F(PetTest, TheDoubleJumpIsWeakerAndThereIsNoThird) {
    arrange({"0120120"}, {kDoubleJumper});
    std::vector<double> speeds;
    for (int jump = 0; jump < 3; ++jump) {
        // Cleared so that a refused jump reads as 0 and not as speed left from the one before.
        pet().dy = 0;
        tapJump();
        speeds.push_back(pet().dy);
        step(5);
    }
    EXPECT_THAT(speeds, ElementsAre(-46.443, -46.443 * 0.7, 0));
    EXPECT_LT(pet().mc->rotation, -90);
    step(10);
    EXPECT_EQ(pet().mc->rotation, 0);
}

TEST_F(PetTest, JumpingAlongAWallNeverHangs) {
    arrange({"..R.R..", "..R.R..", "..R.R..", "..R.R..", "0120120"});
    for (const int way : {-1, 1}) {
        // Varying the run-up by a frame at a time starts the jump at different distances from the
        // rock walls on either side of column 3.
        for (int runUp = 0; runUp < 8; ++runUp) {
            standOn(3);
            hold(way);
            step(runUp);
            tapJump();
            step(40);
            EXPECT_EQ(pet().y, 695) << way << " after " << runUp;
            letGo();
        }
    }
}

TEST_F(PetTest, ClimbsAWallOfTwoCells) {
    arrange({"....120", "....201", "0120120"});
    hold(1);
    tapJump();
    step(40);
    // Two rows of 80 points above the floor: 695 - 160.
    EXPECT_EQ(pet().y, 535);
}

TEST_F(PetTest, DrillsAtOnceThenEveryTwelveFramesOrSixWithThePowerUp) {
    arrange({"..R.R..", "0120120"});
    hold(-1);
    EXPECT_THAT(drillHits(3), ElementsAre(0, 12, 24));
    EXPECT_EQ(pet().rect.left(), cell(2, 1).getRect().right() - 1);
    letGo();
    step(40);
    EXPECT_EQ(pet().mc->currentLabel(), "none_stay");

    Powerup::modeOn(pet());
    hold(1);
    EXPECT_THAT(drillHits(3), ElementsAre(0, 6, 12));
    EXPECT_EQ(pet().mc->currentLabel(), "drill_attack");
}

TEST_F(PetTest, ABreakHoldsThePetBackForAMoment) {
    arrange({"..0....", "0120120"});
    hold(-1);
    stepUntil([] { return !map().getBlock(2, 1); });
    const double x = pet().x;
    // The block is gone by now, yet the held stick moves the pet only on the twelfth frame after.
    step(11);
    EXPECT_EQ(pet().x, x);
    step();
    EXPECT_LT(pet().x, x);
}

TEST_F(PetTest, WhatKillsAndWhatDoesNot) {
    const auto dropBlock = [] { map().createBlock(3, 4); };
    struct Case {
        const char* what;
        std::function<void()> happen;
        std::string_view death;
    };
    const Case cases[] = {
        {"the floor", [this] { standOn(6); }, "die_spike"},
        {"the floor, as a giant", [this] { standOn(6), Giant::modeOn(pet()); }, ""},
        {"the middle of a rock", [this] { standOn(1); }, "die_spike"},
        {"the edge of a rock", [this] { standOn(1), pet().x += 24; }, ""},
        {"a falling block", dropBlock, "die"},
        {"a block met in a jump", [&] { dropBlock(), tapJump(); }, ""},
        {"a block, when invulnerable", [&] { dropBlock(), pet().setFree(); }, ""},
    };
    for (const Case& each : cases) {
        arrange({"0R2012."});
        each.happen();
        step(each.death.empty() ? 12 : 60);
        EXPECT_EQ(pet().die_type, each.death) << each.what;
    }
}

// A block that comes down off the pet's middle pushes it aside, where there is room for it.
TEST_F(PetTest, ABlockThatComesDownOffTheMiddleCrushesThePetWhereItHasNoRoomAside) {
    struct Case {
        const char* where;
        int column;
        double x;
        std::string_view death;
        std::optional<double> xAfter;  ///< where it is kept or pushed to
    };
    // The middle of column 3 is x 322, so 347 leans towards the taller column 4 and 297 towards
    // column 2, which is level with it. Only the last pet has somewhere to go.
    const Case cases[] = {
        {"by the left wall", 0, 22, "die", 22},
        {"by the right wall", 6, 623, "die", 623},
        {"beside a taller column", 3, 347, "die", std::nullopt},
        {"beside a column as low as its own", 3, 297, "", 255},
    };
    for (const Case& each : cases) {
        arrange({"....1..", "0120120"});
        standOn(each.column);
        pet().x = each.x;
        map().createBlock(each.column, 5);
        step(150);
        EXPECT_EQ(pet().die_type, each.death) << each.where;
        if (each.xAfter) {
            EXPECT_EQ(pet().x, *each.xAfter) << each.where;
        }
    }
}

TEST_F(PetTest, APetRevivedUnderThePileThatKilledItComesOutOnTop) {
    arrange({"0120120"});
    for (const int row : {4, 5}) map().createBlock(3, row);
    step(80);
    ASSERT_EQ(pet().die_type, "die");
    EXPECT_GT(pet().y, 695) << "the dead stay where they are";
    pet().revive();
    step(5);
    EXPECT_EQ(pet().y, 535);
    tapJump();
    EXPECT_LT(pet().dy, 0);
}

TEST_F(PetTest, AGuardAbsorbsOneHitOfItsOwnKind) {
    arrange({"0120120"}, {kSpikeGuard, kMeteorGuard});
    for (const auto kind : {PlayerEvent::kSpike, PlayerEvent::kFire}) {
        pet().damage(kind);
        EXPECT_TRUE(shows("Res_fxGuard"));
        // The hit that sets the guard off opens a spell of cover: a second hit 299 frames later
        // still costs no hp, and 60 frames after that the filter is gone.
        step(299);
        pet().damage(kind);
        EXPECT_EQ(pet().y, 695 - 60) << "it still bounces";
        step(60);
        EXPECT_EQ(pet().hp, 0);
        EXPECT_FALSE(pet().filter);
    }
    pet().damage(PlayerEvent::kSpike);
    EXPECT_EQ(pet().hp, -1);
}

TEST_F(PetTest, APetThatDiesWhileDrillingStaysDown) {
    arrange({"..R....", "0120120"});
    hold(-1);
    // Returns on the first hit with the stick still held, so the drill would go on if death did
    // not stop it.
    drillHits(1);
    pet().damage();
    step(60);
    EXPECT_EQ(pet().mc->currentLabel(), "die");
}

TEST_F(PetTest, AGiantSmashesWhatItRunsInto) {
    arrange({"....1R0", "0120120"});
    Giant::modeOn(pet());
    hold(1);
    step(3);
    EXPECT_LT(pet().scaleX, -1) << "it turns while it grows";
    step(40);
    // Ten blocks less the three of the upper row, the rock included.
    EXPECT_EQ(BlockBase::list().size(), 7U);
}

TEST_F(PetTest, TheJumpFingerLeavesTheStickAloneAndTheGapDoesNothing) {
    arrange({"0120120"});
    game->tapAt({380, 910});
    game->tapAt({540, 750});
    step(2);
    EXPECT_EQ(pet().position(), (engine::Point{322, 695}));

    hold(1);
    tapJump();
    step(5);
    EXPECT_TRUE(Controller::isMoving());
    EXPECT_GT(pet().x, 335);
    EXPECT_LT(pet().y, 600);
}

TEST_F(PetTest, AnArrowKeyTakesOverFromTouchForGood) {
    arrange({"0120120"});
    game->key("left", true);
    step(10);
    game->key("left", false);
    EXPECT_LT(pet().x, 280);
    // This is a touch, which no longer counts once a key has been used.
    tapJump();
    EXPECT_EQ(pet().dy, 0);
    game->key("space", true);
    EXPECT_LT(pet().dy, 0);
}

TEST_F(PetTest, TheMouseZonesAreInStagePointsInAScaledWindow) {
    options.device = device::Model::desktop;
    options.size = {320, 525};
    arrange({"0120120"});
    hold(1);
    step(10);
    EXPECT_GT(pet().x, 360);
    // Where Bot::steer also puts its finger to go right: 155 + 60.
    EXPECT_NEAR(drive::findNode("ui_center")->bounds.centre().x, 215, 0.01);
    letGo();
    tapJump();
    EXPECT_LT(pet().dy, 0);
}

TEST_F(PetTest, InOneHandModeADragMovesAndAFlickJumps) {
    options.device = device::Model::desktop;
    arrange({"0120120"});
    Controller::CONTROLL() = Controller::MODE_ONE_HAND;
    game->press(1, {300, 400});
    // 10 to the right gives dx 4.9 after both factors of 0.7, and 20 up is enough to count as a
    // flick.
    game->move(1, {310, 380});
    step();
    EXPECT_DOUBLE_EQ(pet().dx, 10 * 0.7 * 0.7);
    EXPECT_LT(pet().dy, 0);
}

}  // namespace
}  // namespace run
