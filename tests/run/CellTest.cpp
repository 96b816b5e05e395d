/*
 * Lays out small maps and checks how cells are hit, grouped, drawn, removed and reused. arrange()
 * takes rows from top to bottom, so the last string is row 0, and cell() takes the column first.
 * Hits go through firstHit(), which spreads the damage over a group of landed blocks of one kind
 * and breaks the group as a whole. Drawing is checked by tracing the shown textures back to their
 * atlas names.
 */
#include <algorithm>

#include "framework/GameATF.h"
#include "framework/GameData.h"
#include "progress/GoalEvents.h"
#include "run/block/LinkTile.h"
#include "run/block/Rock.h"
#include "support/RunTest.h"

namespace run {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

class CellTest : public support::RunTest {
protected:
    static int hitsToBreak(int i, int ii) {
        BlockBase& target = cell(i, ii);
        int hits = 0;
        // Counts hits until the target leaves the stage; the cap of 100 keeps a block that will
        // not break from hanging the test.
        for (; target.onStage() && hits < 100; ++hits) map().firstHit(target, 40);
        return hits;
    }

    static std::string nameOf(const engine::DisplayObject& image) {
        const auto& shown = dynamic_cast<const engine::Image&>(image).texture;
        for (const auto& [name, texture] : framework::GameATF::ingame().all()) {
            // Textures are matched by the pixels they share with the atlas entry, since an image
            // does not carry its name.
            if (texture.pixels == shown.pixels) return name;
        }
        return {};
    }

    /// Left top, left bottom, right bottom, right top.
    static std::vector<int> piecesOf(int i, int ii) {
        std::vector<int> pieces;
        for (const auto& quarter : dynamic_cast<LinkTile&>(*cell(i, ii).children()[0]).children()) {
            // The piece number is the two digits at characters 8 and 9 of the texture name.
            pieces.push_back(std::stoi(nameOf(*quarter).substr(8, 2)));
        }
        return pieces;
    }

    static std::string crackOf(const BlockBase& block) {
        // Relies on the crack overlay being the last child; a hidden overlay reads as no crack.
        const auto& overlay = *block.children().back();
        return overlay.visible ? nameOf(overlay) : "";
    }
};

TEST_F(CellTest, ALoneBlockCracksThreeTimesAndBreaksOnTheFourthHit) {
    arrange({"0..1"});
    BlockBase& block = cell(0, 0);
    EXPECT_EQ(crackOf(block), "");
    // 100 points fall by 40 to 60, 20 and then 0; the second and third hits show the same crack,
    // and only a hit on a spent block breaks it.
    for (const char* crack : {"broken2", "broken4", "broken4"}) {
        EXPECT_FALSE(map().firstHit(block, 40));
        EXPECT_EQ(crackOf(block), crack);
    }
    EXPECT_TRUE(map().firstHit(block, 40));
    EXPECT_EQ(map().getBlock(0, 0), nullptr);
}

TEST_F(CellTest, AGroupSharesItsHitsRightThenUpThenLeft) {
    arrange({".0.....",  //
             "0001..0"});
    const auto hitPoints = [] {
        return std::vector{cell(1, 0).hp(), cell(2, 0).hp(), cell(1, 1).hp(), cell(0, 0).hp()};
    };
    for (int hit = 0; hit < 7; ++hit) map().firstHit(cell(1, 0), 40);
    // Cell (1, 0) takes three hits, its right neighbour the next three, and the one above gets the
    // seventh, leaving it 60.
    EXPECT_THAT(hitPoints(), ElementsAre(0, 0, 60, 100));
    // Four cells absorb three hits apiece and one more breaks them: 13 in all, of which 7 are
    // spent.
    EXPECT_EQ(hitsToBreak(1, 0), 3 * 4 + 1 - 7);
    EXPECT_EQ(BlockBase::list().size(), 2U);
}

TEST_F(CellTest, AGroupIsWalkedDepthFirstAndLeavesOutCornersAndFallingCells) {
    arrange({"0.0....",  //
             "110....",  //
             "0012..."});
    // The block of kind 1 at (2, 0) touches the group only at a corner.
    EXPECT_THAT(map().fistRemoveLinkBlocks(0, 1, 1), ElementsAre(&cell(0, 1), &cell(1, 1)));
    cell(2, 2).isAir = true;
    EXPECT_THAT(map().fistRemoveLinkBlocks(2, 1, 0), ElementsAre(&cell(2, 1)));
    EXPECT_FALSE(map().firstHit(cell(2, 2), 40));
    EXPECT_EQ(cell(2, 2).hp(), 100);
    EXPECT_EQ(map().getBlock(-1, 0), nullptr);
    EXPECT_EQ(map().getBlock(0, -1), nullptr);
}

TEST_F(CellTest, OnlyAGroupOfSevenIsAGoal) {
    arrange({"0...1..",  //
             "000.111",  //
             "0002111"});
    // Takes the left group down from seven cells to six, so it breaks after 3 × 6 + 1 = 19 hits
    // without a goal; the right one needs 3 × 7 + 1 = 22.
    cell(0, 2).remove();
    int goals = 0;
    map().listen(progress::GoalEvents::dispatcher(), progress::GoalEvents::BLOCK_7,
                 [&goals] { ++goals; });
    EXPECT_EQ(hitsToBreak(0, 0), 19);
    EXPECT_EQ(goals, 0);
    EXPECT_EQ(hitsToBreak(4, 0), 22);
    EXPECT_EQ(goals, 1);
}

TEST_F(CellTest, QuartersJoinWithLandedBlocksOfTheSameKind) {
    arrange({"000....",  //
             "000.1..",  //
             "0002110"});
    // 0, 12, 15, 3 are the quarters of a block that joins nothing; the next line is a block with
    // its own kind on every side.
    EXPECT_THAT(piecesOf(3, 0), ElementsAre(0, 12, 15, 3));
    EXPECT_THAT(piecesOf(1, 1), ElementsAre(10, 6, 5, 9));
    EXPECT_THAT(piecesOf(4, 0), ElementsAre(8, 12, 13, 17));
    EXPECT_THAT(piecesOf(5, 0), ElementsAre(2, 14, 15, 3));

    cell(1, 0).remove();
    // The removed block's place in the column has passed to the one above it, which is still on
    // its way down.
    EXPECT_THAT(piecesOf(1, 0), ElementsAre(0, 12, 15, 3)) << "falling, so alone";
    stepUntil([] { return !cell(1, 1).isAir; });
    // Rows are 80 apart and row 0 rests at 720.
    EXPECT_EQ(cell(1, 1).y, 640);
    EXPECT_THAT(piecesOf(1, 0), ElementsAre(10, 14, 13, 9));
}

// A meteor or a giant takes single cells out of a blob.
TEST_F(CellTest, BlocksBesideARemovedCellAreNoLongerDrawnJoinedToIt) {
    struct Case {
        int column;
        int row;
        std::vector<int> left, leftTop, right;
    };
    for (const auto& [column, row, left, leftTop, right] : {
             // The column above falls, and so does the join with it.
             Case{1, 0, {8, 12, 15, 11}, {0, 4, 7, 3}, {0, 12, 15, 3}},
             // The one below and the one aside get their edges back; the corner between them opens.
             Case{1, 1, {8, 12, 13, 17}, {0, 4, 7, 3}, {2, 14, 15, 3}},
         }) {
        arrange({"00.....",  //
                 "000...."});
        cell(column, row).remove();
        EXPECT_THAT(piecesOf(0, 0), ElementsAreArray(left)) << column << row;
        EXPECT_THAT(piecesOf(0, 1), ElementsAreArray(leftTop)) << column << row;
        EXPECT_THAT(piecesOf(2, 0), ElementsAreArray(right)) << column << row;
    }
}

TEST_F(CellTest, ARockIgnoresTheDrillAndWearsOncePerBreakBesideIt) {
    arrange({"00.....",  //
             "0R12..."});
    // Two members of the group touch this rock, one from the left and one from above, yet the
    // break costs it a single 40.
    BlockBase& rock = cell(1, 0);
    EXPECT_FALSE(map().firstHit(rock, 40));
    hitsToBreak(0, 0);
    EXPECT_EQ(rock.hp(), 60);
    hitsToBreak(2, 0);
    EXPECT_EQ(rock.hp(), 20);
    // Clears what the broken blocks dropped, so that only the rock's own chicks are counted below.
    Item::removeAll();

    static_cast<Rock&>(rock).rockDamage();
    // Reusing the rock in column 6 at once shows whether its drops still fall at the old place:
    // column 1 is centred on 92 + 46 = 138.
    ASSERT_EQ(&map().createBlock(6, 0, BlockBase::ROCK), &rock) << "straight back from the pool";
    step(13);
    EXPECT_EQ(countItems(Item::COIN), 3);
    Item::list().forEach([](const Item& chick) { EXPECT_NEAR(chick.x, 138, 45); });
}

TEST_F(CellTest, ABoxOpensOnTheSixthHitAndLeavesHalfASecondLater) {
    arrange({"1......",  //
             "B.B0..."});
    BlockBase& box = cell(0, 0);
    for (int hit = 1; hit <= 5; ++hit) {
        EXPECT_FALSE(map().firstHit(box, 40));
        EXPECT_DOUBLE_EQ(box.alpha, 1 - 0.1 * hit);
    }
    EXPECT_TRUE(map().firstHit(box, 40));
    // An opened box still reports success, but another hit must not give a second item.
    EXPECT_TRUE(map().firstHit(box, 40));
    step(29);
    EXPECT_TRUE(box.onStage());
    step();
    // The block that stood on the box is now the only one in the column.
    EXPECT_EQ(map().map[0].size(), 1U);
    EXPECT_EQ(Item::list().size(), 1U);

    cell(2, 0).remove();
    EXPECT_EQ(Item::list().size(), 2U) << "a smashed box pops its item too";
}

TEST_F(CellTest, ACellRemovedOnItsWayInIsNotDraggedInItsNextLife) {
    arrange({"...0"});
    map().createBox();
    BlockBase* box = nullptr;
    BlockBase::list().forEach([&](BlockBase& each) { box = &each; });
    // Five frames leave the box partway through its entry, so any movement tied to it is still
    // pending when it is removed.
    step(5);
    box->remove();
    // Back as a landed cell, as the start rows of a run are made, so that nothing else moves it.
    ASSERT_EQ(&map().createBlock(0, 0, BlockBase::BOX), box);
    box->isAir = false;
    step(200);
    // 720 is the resting height of row 0; movement left over from the first life would have
    // shifted it.
    EXPECT_EQ(box->y, 720);
}

TEST_F(CellTest, TwoInThreeBlocksDropSomething) {
    arrange({"...0"});
    constexpr int kBlocks = 3000;
    for (int n = 0; n < kBlocks; ++n) map().createBlock(0, 0).remove();
    // About 1975 chicks and 25 each of gems and cans are expected; the margins are roughly three
    // standard deviations, so a chance failure is rare.
    EXPECT_NEAR(countItems(Item::COIN), kBlocks * 0.6583, 80);
    EXPECT_NEAR(countItems(Item::GEM), kBlocks * 0.0083, 15);
    EXPECT_NEAR(countItems(Item::BALL), kBlocks * 0.0083, 15);
}

}  // namespace
}  // namespace run
