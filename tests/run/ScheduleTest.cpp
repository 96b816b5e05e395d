/*
 * Checks what the run sends at the pet over time: the pace of falling blocks, waves, queued
 * entries, meteors, stage changes and the end of giant mode, and also how the camera follows. Some
 * tests put the run clock at a chosen time with GameData::setTime and drive the map alone by
 * sending it ENTER_FRAME, so that the clock stands still; others step the whole game. Results are
 * read from the shared lists of blocks, meteors and items, or from the picture and the sounds.
 */
#include <map>
#include <vector>

#include "framework/GameData.h"
#include "framework/GpuMain.h"
#include "run/LevelManager.h"
#include "run/MapManager.h"
#include "run/Meteor.h"
#include "run/ScrollCamera.h"
#include "run/item/Giant.h"
#include "support/RunTest.h"

namespace run {
namespace {

using framework::Framework;
using framework::GameData;
using testing::ElementsAre;

class ScheduleTest : public support::RunTest {
protected:
    /// Until the next block enters, whatever else the schedule drops.
    int framesToNextBlock() {
        // Rocks sit in the same list, so only the BLOCK type is counted.
        const auto blocks = [] {
            int count = 0;
            BlockBase::list().forEach([&](auto& each) { count += each.type == BlockBase::BLOCK; });
            return count;
        };
        const int before = blocks();
        int frames = 0;
        for (; blocks() <= before && frames < 500; ++frames) step();
        return frames;
    }

    /// In the given column, whatever the dice say.
    static Meteor& launchMeteor(int column) {
        const auto meteor = engine::make<Meteor>();
        meteor->init(pet(), map());
        // Set after init so that this column has the last word; column 3 lands at 3.5 block
        // widths, its middle.
        meteor->x = (column + 0.5) * BlockBase::kWidth;
        return *framework::GpuMain::getInst().addChild(meteor);
    }
};

TEST_F(ScheduleTest, BlocksComeFasterForThreeMinutes) {
    enterRun();
    map().init(pet());
    map().start();
    // Only the map is stepped, so the run clock stays where it is put.
    for (const auto& [seconds, interval] : std::map<int, int>{
             {0, 100}, {15, 89}, {30, 80}, {60, 65}, {90, 52}, {120, 41}, {180, 25}, {400, 25}}) {
        GameData::setTime(seconds * 1000);
        const auto framesToTick = [] {
            int frames = 0;
            for (const auto before = BlockBase::list().size(); BlockBase::list().size() == before;
                 ++frames) {
                map().dispatchEvent(engine::Event::ENTER_FRAME);
            }
            return frames;
        };
        // The first wait may be the rest of an interval begun at the previous time, so only the
        // second is compared. At time 0 it is 1, as the first block comes straight away.
        const int first = framesToTick();
        if (seconds == 0) {
            EXPECT_EQ(first, 1);
        }
        EXPECT_EQ(framesToTick(), interval) << seconds;
    }
}

TEST_F(ScheduleTest, GiantModeDropsABlockAtOnceAndThenEveryFifteenFrames) {
    startRun();
    step(10);
    Giant::modeOn(pet());
    EXPECT_EQ(framesToNextBlock(), 1);
    EXPECT_EQ(framesToNextBlock(), 15);
}

TEST_F(ScheduleTest, TwoWavesSpareThePetsColumnAndARestFollows) {
    arrange({"0120120"});
    map().startDropMode();
    map().start();
    step(340);
    std::vector<std::size_t> heights;
    for (const auto& column : map().map) heights.push_back(column.size());
    // One floor block and one from each wave make 3; column 3, under the pet, keeps its single
    // one.
    EXPECT_THAT(heights, ElementsAre(3, 3, 3, 1, 3, 3, 3));
    EXPECT_EQ(heard("sound_alert"), 2);
    EXPECT_LT(framesToNextBlock(), 100);
}

TEST_F(ScheduleTest, EntriesFireInOrderOneAFrameAndComeBackSooner) {
    using enum MapManager::Type;
    enterRun();
    MapManager schedule;
    schedule.init(pet(), map());
    std::map<MapManager::Type, int> counts;
    for (const auto& entry : schedule.queue()) ++counts[entry.type];
    EXPECT_EQ(counts, (decltype(counts){{box, 14}, {wave, 17}, {meteor, 34}, {rock, 10}}));
    EXPECT_TRUE(std::ranges::is_sorted(schedule.queue(), {}, &MapManager::Entry::time));

    schedule.start();
    GameData::setTime(20000);
    // All four are due by 20000, but each frame fires one, and the entry fired goes to the back of
    // the queue with a later time.
    for (const auto due : {box, rock, meteor, meteor}) {
        map().dispatchEvent(engine::Event::ENTER_FRAME);
        EXPECT_EQ(schedule.queue().back().type, due);
    }
    // The next time is reckoned from the entry's own 15000, not from the clock's 20000: 300 s
    // later less 400 ms is 314600.
    EXPECT_EQ(schedule.queue().back().time, 15000 + 300000 - 400);
    EXPECT_EQ(Meteor::list().size(), 1U);
}

TEST_F(ScheduleTest, AStageRisesAfterThirtySecondsOfUnpausedPlay) {
    arrange({"0120120"});
    game->free(1e6);
    Framework::data().setPause(true);
    step(600);
    Framework::data().setPause(false);
    stepUntil([] { return GameData::getTimer() > 29980; }, 1810);
    EXPECT_EQ(LevelManager::getLevel(), 1);
    // Clears the items and sounds gathered so far, so that the counts below hold only what the new
    // stage brings.
    Item::removeAll();
    game->takeLog();

    // Two frames add about 33 ms, enough to pass 30000 from just over 29980.
    step(2);
    EXPECT_EQ(LevelManager::getLevel(), 2);
    EXPECT_EQ(heard("sound_levelup"), 1);
    EXPECT_EQ(textOf("tf_stage"), "Stage 2");
    EXPECT_EQ(Item::list().size(), 1U);
    EXPECT_EQ(Framework::root().child<engine::Clip>("mc_level").currentFrame(), 30);
    step(180);
    EXPECT_FALSE(shows("tf_stage"));
}

TEST_F(ScheduleTest, EachStageTintsTheBackdropAndTheGiantsGlowFadesInAfresh) {
    arrange({"0120120"});
    const auto sky = [this] { return game->shot().at(40, 420); };
    const auto glare = [](engine::Color lit, engine::Color unlit) {
        return (lit.r + lit.g + lit.b) - (unlit.r + unlit.g + unlit.b);
    };
    std::vector<engine::Color> looks{sky()};
    for (int stage = 2; stage <= 9; ++stage) {
        GameData::setTime((stage - 1) * 30000);
        LevelManager::update();
        ASSERT_EQ(LevelManager::getLevel(), stage);
        looks.push_back(sky());
    }
    // looks[0] is stage 1, so this compares stages 1 to 7 pairwise; stages 8 and 9 must look like
    // 7.
    for (std::size_t stage = 1; stage < 7; ++stage) {
        for (std::size_t before = 0; before < stage; ++before) {
            EXPECT_NE(looks[stage], looks[before]) << "stages " << before + 1 << ", " << stage + 1;
        }
    }
    EXPECT_EQ(looks[7], looks[6]);
    EXPECT_EQ(looks[8], looks[6]);

    // The second round shows that the glow starts from nothing again, not from where the first one
    // ended.
    for (int giant = 0; giant < 2; ++giant) {
        take(Item::GIANT);
        EXPECT_LT(glare(sky(), looks[8]), 30) << "the glow begins from nothing";
        step(60);
        EXPECT_GT(glare(sky(), looks[8]), 300);
        stepUntil([] { return !Giant::active(); });
        EXPECT_EQ(sky(), looks[8]);
    }
}

TEST_F(ScheduleTest, AMeteorWarnsThenClearsItsColumnEvenInASmallWindow) {
    options.size = {320, 525};
    arrange({"010....",  //
             "1210...",  //
             "0102..."});
    const Meteor& meteor = launchMeteor(1);
    step(119);
    EXPECT_FALSE(meteor.visible);
    step(10);
    EXPECT_EQ(meteor.y, 0);
    stepUntil([] { return Meteor::list().size() == 0; });
    EXPECT_TRUE(map().map[1].empty());
    // Eleven blocks less the three in column 1.
    EXPECT_EQ(BlockBase::list().size(), 8U);
}

TEST_F(ScheduleTest, AMeteorBurnsThePetUnlessItIsAGiant) {
    arrange({"0120120"});
    Giant::modeOn(pet());
    launchMeteor(3);
    stepUntil([] { return Meteor::list().size() == 0; });
    step(13);
    // A coin the pet has picked up has moved from the items to the gold, so only the sum is
    // steady.
    EXPECT_EQ(countItems(Item::COIN) + Framework::data().get_gold(), 3);
    EXPECT_EQ(map().map[3].size(), 1U);

    Giant::mode().remove();
    launchMeteor(3);
    stepUntil([] { return pet().hp < 0; });
    EXPECT_EQ(pet().die_type, "die_fire");
}

TEST_F(ScheduleTest, TheEndOfGiantModeClearsTheSky) {
    arrange({"0120120"});
    take(Item::GIANT);
    step(297);
    EXPECT_DOUBLE_EQ(pet().scaleY, 1.3);
    // Counted before the meteor goes up, so that a meteor or a warning left behind would show as
    // an extra child.
    const auto layers = framework::GpuMain::getInst().children().size();
    launchMeteor(0);
    map().createRock();
    step();
    ASSERT_TRUE(Giant::active());

    step();
    EXPECT_FALSE(Giant::active());
    EXPECT_EQ(BlockBase::list().size(), 7U);
    EXPECT_EQ(framework::GpuMain::getInst().children().size(), layers) << "nor is its warning left";
    step(179);
    EXPECT_TRUE(pet().isFree());
    step();
    EXPECT_FALSE(pet().isFree());
    EXPECT_EQ(pet().scaleY, 1);
}

TEST_F(ScheduleTest, TheCameraKeepsThePetInItsBandAndTheControlsInPlace) {
    arrange({"0120120"});
    Framework::data().setPause(true);
    // The map's shift stops at 200 and at 0; only 560 lies in between. The controls get the
    // opposite shift, which cancels the map's and keeps them still on the screen.
    for (const auto& [petY, mapY] : {std::pair{100, 200}, {400, 200}, {560, 100}, {775, 0}}) {
        pet().y = petY;
        step();
        EXPECT_EQ(map().y, mapY);
        EXPECT_EQ(map().spr_ui->y, -mapY);
    }
}

// No run takes the side course, but it must still hold the pet at x 300 within its bounds.
TEST_F(ScheduleTest, TheSideCourseFollowsThePetAcrossWithinItsBounds) {
    arrange({"0120120"});
    Framework::data().setPause(true);
    ScrollCamera{map(), pet(), ScrollCamera::HOLI};
    // At 500 the map moves by -200, which puts the pet at 300. The same rule would give 200 for
    // 100 and -1700 for 2000, so there the bounds of -20 and -1250 take over.
    for (const auto& [petX, mapX] : {std::pair{100, -20}, {500, -200}, {2000, -1250}}) {
        pet().x = petX;
        step();
        EXPECT_EQ(map().x, mapX);
        EXPECT_EQ(map().spr_ui->x, -mapX);
    }
}

}  // namespace
}  // namespace run
