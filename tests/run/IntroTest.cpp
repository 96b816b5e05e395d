/*
 * Plays the intro by touch, from the sound prompt past the hurdle and the dark stretch to the
 * ending and the first run. The fixture's helpers are stages that must be called in order, because
 * each starts where the one before it stopped. playThrough() chains them, while other tests stop
 * partway to look at the map, the pet, the sounds or the log. Screen positions are the map's x
 * plus the pet's x, as the map scrolls under the pet.
 */
#include <algorithm>

#include "framework/Framework.h"
#include "framework/GameData.h"
#include "framework/GameScene.h"
#include "framework/GpuMain.h"
#include "run/block/BlockMapGpu.h"
#include "run/intro/PetDummy.h"
#include "run/item/Item.h"
#include "run/pet/PetGpu.h"
#include "support/GameTest.h"

namespace {

using framework::Framework;
using framework::GameScene;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class IntroTest : public support::GameTest {
protected:
    static constexpr int kThumb = 1;

    static run::BlockMapGpu& map() { return *run::BlockMapGpu::getInstance(); }
    static run::PetGpu& pet() { return *map().player; }

    // A dummy is counted through its visible child nodes, so hidden ones do not add to the crowd.
    static std::ptrdiff_t crowd() {
        return std::ranges::count_if(drive::visibleNodes(), [](const drive::Node& node) {
            return dynamic_cast<const run::PetDummy*>(node.object->parent()) != nullptr;
        });
    }

    // The thumb stays down until letGo(), so a jump can be tapped while walking.
    void holdLeft() { game->press(kThumb, {80, 910}); }
    void holdRight() { game->press(kThumb, {230, 910}); }
    void letGo() { game->release(kThumb); }
    void jump() { game->tapAt({540, 910}); }

    void openAndAnswer() {
        game->open("intro");
        step(40);
        game->tapAt({320, 600});
        // The prompt takes some frames to close after the press.
        stepUntil([] { return !shows("pop"); });
    }

    void walkIntoTheDark() {
        holdRight();
        step(150);
        // Walking alone ends at the hurdle; right is still held, so this jump carries the pet over
        // it.
        jump();
        waitFor("Res_bg_siren");
        letGo();
    }

    void drillToTheEnding() {
        holdRight();
        waitFor("Res_mc_ending");
        letGo();
    }

    void playThrough() {
        openAndAnswer();
        walkIntoTheDark();
        drillToTheEnding();
        stepUntil([] { return Framework::scene().is(GameScene::GAME); });
    }

    // Empties the whole log, so a second call sees only milestones logged since the first; other
    // events are dropped.
    std::vector<std::string> takeMilestones() {
        auto events = game->takeLog().events;
        std::erase_if(events, [](auto& name) { return !name.starts_with("action-game-intro"); });
        return events;
    }
};

TEST_F(IntroTest, PromptWaitsForAPressAndThenStartsTheMusic) {
    launch();
    // Throws away the sounds of the launch, so that the prompt's silence can be checked.
    game->takeLog();
    game->open("intro");
    step(300);
    EXPECT_TRUE(shows("pop"));
    EXPECT_THAT(game->takeLog().sounds, IsEmpty());

    game->tapAt({320, 600});
    step(40);
    EXPECT_THAT(game->takeLog().sounds, ElementsAre("sound_chick"));
    step(1);
    // A second press while the prompt is closing must not sound the chick again; only the music is
    // new.
    game->tapAt({320, 600});
    EXPECT_THAT(game->takeLog().sounds, ElementsAre("sound_bgm_happy"));
    step(38);
    EXPECT_FALSE(shows("pop"));
}

TEST_F(IntroTest, HurdleStopsAWalkAndTheGateClosesTheWayBack) {
    launch();
    openAndAnswer();
    holdRight();
    step(200);
    // The hurdle begins at column 8, 8 × 92 = 736, and the pet's middle stops 22 short of it.
    EXPECT_NEAR(pet().x, 736 - 22, 2);
    // The map scrolls to hold the pet at 450 on the screen.
    EXPECT_NEAR(map().x + pet().x, 450, 0.01);
    letGo();

    const double scrolled = map().x;
    holdLeft();
    step(200);
    letGo();
    // Walking back does not scroll the map, so the pet is stopped by the left edge of the screen.
    EXPECT_EQ(map().x, scrolled);
    EXPECT_NEAR(map().x + pet().rect.x, 0, 0.01);
    EXPECT_EQ(crowd(), 24);

    walkIntoTheDark();
    step(2);
    EXPECT_EQ(crowd(), 0);
    const auto flash =
        std::dynamic_pointer_cast<engine::Clip>(drive::findNode("Res_fx_white").value().object);
    step(2 * flash->totalFrames());
    EXPECT_EQ(flash->currentFrame(), flash->totalFrames()) << "the flash plays once";
    EXPECT_FALSE(shows("Res_tutori"));
    EXPECT_FALSE(shows("Res_img_bg_yellow"));
    holdLeft();
    for (int attempt = 0; attempt < 4; ++attempt) {
        step(50);
        jump();
    }
    // Column 8 ends at 9 × 92 = 828; even with jumps the pet stays on the far side of it.
    EXPECT_GT(pet().x, 828);
}

TEST_F(IntroTest, ToughBlocksBarTheWayAndTheirChicksEarnNothing) {
    launch();
    // Taken before the intro opens, so that gold or experience added at any point in it would
    // show.
    const auto before = game->state();
    openAndAnswer();
    walkIntoTheDark();
    for (int column = 16; column < 20; ++column) EXPECT_EQ(map().getBlock(column, 0)->hp(), 150);

    holdRight();
    stepUntil([] { return map().getBlock(17, 0)->type != run::BlockBase::BLOCK; });
    // The neighbour is still at full strength, so the four blocks are worn down one by one, not as
    // a group.
    EXPECT_EQ(map().getBlock(18, 0)->hp(), 150);
    stepUntil([] { return pet().x > 1700; });
    // Keeping the pet at 450 would need less than -1250 here, so the scrolling has reached its
    // end: column 19 ends at 1840, which is now 640 on the screen.
    EXPECT_EQ(map().x, -1200);
    // Dropped on the pet to be picked up at once; the sound proves it was taken, although nothing
    // is earned.
    map().addItem(run::Item::COIN, pet().position());
    waitFor("Res_mc_ending");
    EXPECT_THAT(game->takeLog().sounds, Contains("sound_gem"));
    for (const char* field : {"gold", "coin_exp"}) EXPECT_EQ(game->state()[field], before[field]);
}

TEST_F(IntroTest, PlaysThroughToARunTwiceAndLogsItsMilestonesOnce) {
    launch();
    playThrough();
    EXPECT_THAT(takeMilestones(),
                ElementsAre("action-game-intro-2soundOn", "action-game-intro-3dark",
                            "action-game-intro-4goal"));
    EXPECT_FALSE(shows("Res_mc_ending"));
    EXPECT_EQ(game->state()["run"]["cells"].size(), 14);

    game->open("home");
    step(30);
    playThrough();
    EXPECT_THAT(takeMilestones(), IsEmpty());
    step(200);
    holdRight();
    step(10);
    // The controls must work in the run that follows a second intro.
    EXPECT_GT(pet().x, 340);
}

TEST_F(IntroTest, TakesOverFromAPausedRun) {
    launchVeteran();
    tap("btn_start", 200);
    back();
    ASSERT_TRUE(game->state()["run"]["pause"]);
    openAndAnswer();
    // Opening the intro ends the paused run altogether, and its pause screen must not come back.
    EXPECT_TRUE(game->state()["run"].is_null());
    EXPECT_FALSE(shows("ui_pause"));
    // As when a new-pet popup lets go of the pause just after the intro opened.
    Framework::data().setPause(true);
    Framework::data().setPause(false);
    EXPECT_FALSE(shows("ui_pause"));
    walkIntoTheDark();
}

TEST_F(IntroTest, LeavesNothingBehindWhereverItIsLeft) {
    launchVeteran();
    // Leaves the intro after the prompt, then in the dark, then at the ending.
    for (int parts = 0; parts < 3; ++parts) {
        openAndAnswer();
        if (parts > 0) walkIntoTheDark();
        if (parts > 1) drillToTheEnding();
        game->open("home");
        // Long enough for anything the intro left scheduled to show itself on the home screen.
        step(700);
        // The home screen and its backdrop.
        EXPECT_EQ(Framework::root().children().size(), 1) << parts;
        EXPECT_EQ(framework::GpuMain::getInst().children().size(), 1) << parts;
        EXPECT_TRUE(Framework::scene().is(GameScene::HOME)) << parts;
        EXPECT_THAT(game->takeLog().sounds, Not(Contains("sound_healing")));
    }
}

}  // namespace
