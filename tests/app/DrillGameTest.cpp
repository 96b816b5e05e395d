#include "app/DrillGame.h"
#include "app/GameLogic.h"
#include "engine/display/Stage.h"
#include "framework/GameData.h"
#include "framework/GameScene.h"
#include "mobile/ADMobUtil.h"
#include "progress/Buffs.h"
#include "progress/Catalogue.h"
#include "run/LevelManager.h"
#include "run/block/Block.h"
#include "run/block/Box.h"
#include "run/block/Rock.h"
#include "run/fx/FxBlockGpu.h"
#include "run/fx/FxDouble.h"
#include "run/item/Ball.h"
#include "run/item/Coin.h"
#include "run/item/Double.h"
#include "run/item/Gem.h"
#include "run/item/Giant.h"
#include "run/item/Magnet.h"
#include "run/item/Powerup.h"
#include "support/Bot.h"
#include "support/RunTest.h"

namespace app {
namespace {

using framework::Framework;
using framework::GameData;
using nlohmann::json;
using run::Item;
using testing::Contains;

constexpr int kMinute = 60 * 60;
/// Owned from the start, so that winning them does not stop the bot. None is a guard.
constexpr std::initializer_list<int> kWonInMidRun{20, 23, 24};

template <class... Kinds>
void emptyPoolsOf() {
    const auto empty = [](auto& pool) {
        EXPECT_THAT(pool.activeList(), testing::IsEmpty()) << "handed out, and never given back";
        pool.dispose();
    };
    (empty(run::Pooled<Kinds>::pool()), ...);
}

class DrillGameTest : public support::RunTest {
protected:
    json runState() { return game->state()["run"]; }

    static bool hasStarted() { return run::BlockBase::list().size() > 14; }

    /// Through whatever stands between a death and the home screen.
    void leaveRun() {
        for (int tries = 0; GameLogic::getInstance().drillGame && tries < 100; ++tries) {
            if (shows("btn_close")) {
                game->tap("btn_close");
            } else if (shows("btn_ok")) {
                game->tap("btn_ok");
            } else {
                game->tapAt({320, 100});
            }
            step(30);
        }
        ASSERT_TRUE(Framework::scene().is(framework::GameScene::HOME));
    }

    /// Counted as a run begins, since what lives on the home screen depends on the runs before.
    json liveInNextRun(bool withoutPools = false) {
        game->open("home");
        stepUntil([this] {
            if (!engine::stage().isActive()) back();  // whatever the phone has put on top
            return engine::stage().isActive();
        });
        step(700);  // until the save is written
        if (withoutPools) {
            using namespace run;
            emptyPoolsOf<Block, Box, Rock, Coin, Gem, Ball, Magnet, Powerup, Giant, Double,
                         FxBlockGpu, FxDouble>();
        }
        game->open("game");
        return game->state()["live"];
    }

    /// The state of a whole run, once a second.
    json record(std::uint64_t seed) {
        const support::TempFolder fresh;
        options.data = fresh.path();
        options.seed = seed;
        enterRun(5, kWonInMidRun);
        support::Bot bot(*game);
        json states;
        for (int second = 0; second < 45 && bot.play(60); ++second) states.push_back(runState());
        stepUntil([] { return pet().hp < 0; }, 5 * kMinute);
        states.push_back(runState());
        leaveRun();
        states.push_back(game->state()["save"]);
        quit();
        return states;
    }
};

TEST_F(DrillGameTest, TheSameSeedReplaysAWholeRun) {
    const json first = record(7);
    EXPECT_GT(first.back()["coin_best"], 0);
    EXPECT_EQ(record(7), first);
    EXPECT_NE(record(8), first);
}

TEST_F(DrillGameTest, ASimpleBotGetsPastStageTwo) {
    bool survived = false;
    for (options.seed = 1; *options.seed <= 8 && !survived; ++*options.seed) {
        startRun(5, kWonInMidRun);
        survived = support::Bot(*game).play(kMinute + 60);
    }
    EXPECT_TRUE(survived);
    EXPECT_EQ(run::LevelManager::getLevel(), 3);
    EXPECT_GT(Framework::data().get_gold(), 0);
}

TEST_F(DrillGameTest, TwoCyclesOfTheScheduleLeaveNothingBehind) {
    // With every pet owned, no goal interrupts the run.
    startRun(5, {2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25});
    // The first game over and its pay-out start services that stay.
    Framework::data().setGetGold(50);
    pet().damage();
    leaveRun();
    const json before = liveInNextRun(true);
    support::Bot bot(*game);
    for (int second = 0; second < 603; ++second) {
        game->free(2000);  // again and again, since the end of giant mode cuts it short
        ASSERT_TRUE(bot.play(60));
        ASSERT_FALSE(Framework::data().pause());
    }
    EXPECT_EQ(run::LevelManager::getLevel(), 21);
    const std::weak_ptr<run::PetGpu> oldPet = GameLogic::getInstance().drillGame->pet;
    const auto oldMap = engine::Owner::weakOf(map());
    stepUntil([] { return !pet().isFree(); }, 2 * kMinute);
    pet().damage();
    leaveRun();

    EXPECT_TRUE(oldPet.expired() && oldMap.expired());
    EXPECT_EQ(run::BlockBase::list().size() + Item::list().size(), 0U);
    EXPECT_EQ(liveInNextRun(true), before);
}

TEST_F(DrillGameTest, ARepeatedRunNeedsNoNewObjects) {
    launchVeteran();
    const auto playBriefly = [this] {
        const json live = liveInNextRun();
        step(200);
        return live;
    };
    playBriefly();
    const json second = playBriefly();
    EXPECT_EQ(playBriefly(), second);
}

TEST_F(DrillGameTest, TheButtonAndTheBackgroundPauseALivingPetOnly) {
    startRun();
    step(120);
    game->tap("ui_pause");
    step();
    const json paused = runState();
    EXPECT_TRUE(paused["pause"]);
    EXPECT_FALSE(shows("ui_pause"));
    hold(1);
    step(200);
    letGo();
    EXPECT_EQ(runState(), paused);

    tap("btn_resume");
    stepUntil([] { return !Framework::data().pause(); });
    game->away(5000);
    EXPECT_TRUE(shows("btn_resume"));
    step(30);
    tap("btn_resume");
    stepUntil([] { return !Framework::data().pause(); });

    pet().damage();
    game->away(10);
    EXPECT_FALSE(shows("btn_resume"));
}

TEST_F(DrillGameTest, TheFirstDeathOffersAContinueAndTheSecondEndsTheRun) {
    startRun();
    stepUntil([] { return mobile::ADMobUtil::getInstance().isRewardedVideoReady(); });
    pet().damage();
    const auto timeOfDeath = GameData::getTimer();
    step(89);
    EXPECT_FALSE(shows("Res_pop_continue"));
    step(30);
    tap("Res_pop_continue.btn_ok");
    stepUntil([] { return pet().hp == 0; });
    EXPECT_EQ(GameData::getTimer(), timeOfDeath);
    EXPECT_TRUE(pet().isFree());

    step(600);
    EXPECT_GT(GameData::getTimer(), timeOfDeath + 9900);
    pet().damage();
    EXPECT_FALSE(shows("ui_button"));
    EXPECT_EQ(game->state()["save"]["play_count"], 1);
}

TEST_F(DrillGameTest, TheHudShowsTheBetterBestAndGemsOnlyOnceThereAreAny) {
    startRun();
    auto& data = Framework::data();
    data.memoryLoad().coin_best = 3;
    for (const auto& [gold, best] : {std::pair{2, "3"}, {4, "4"}}) {
        data.setGetGold(gold);
        EXPECT_EQ(textOf("tf_best"), best);
    }
    EXPECT_FALSE(shows("ui_gem") || shows("tf_gem"));
    data.setGetGem(1);
    EXPECT_TRUE(shows("ui_gem") && shows("tf_gem"));
    EXPECT_EQ(textOf("tf_gem"), "1");
}

TEST_F(DrillGameTest, TheFirstRunsWaitForTheirLessonAndBeginWithHelp) {
    for (const auto& [tutori, gift] : {std::pair{0, Item::POWERUP}, {1, Item::GIANT}}) {
        startRun(tutori);
        EXPECT_EQ(run::Powerup::active(), tutori > 0);
        EXPECT_THAT(game->takeLog().events,
                    Contains("action-game-tutori" + std::to_string(tutori) + "-start"));
        step(149);
        EXPECT_TRUE(shows("view_tutorial"));
        EXPECT_FALSE(hasStarted());
        step();
        EXPECT_FALSE(shows("view_tutorial"));
        EXPECT_TRUE(hasStarted());
        EXPECT_EQ(countItems(gift), 1);
    }
}

TEST_F(DrillGameTest, TheThirdLessonGivesAPetWhoseDoubleJumpCountsAtOnce) {
    startRun(2);
    for (int tries = 0; !shows("Res_pop_tip1") && tries < 60; ++tries) {
        if (shows("btn_ok")) game->tap("btn_ok");
        step(30);
    }
    step(200);
    EXPECT_FALSE(hasStarted());
    tap("Res_pop_tip1", 1);
    EXPECT_TRUE(hasStarted());
    EXPECT_TRUE(progress::DoubleJump::active());
    EXPECT_EQ(pet().customData.body(), progress::Catalogue::getNumber(3));

    startRun(2);
    stepUntil(hasStarted, 180);
}

TEST_F(DrillGameTest, WhatComesDueAfterItsRunDoesNothing) {
    const auto restartAfter = [this](int frames) {
        step(frames);
        game->open("home");
        game->set("tutori", 5);
        game->open("game");
    };
    startRun(1);
    restartAfter(160);  // the second giant is on its way
    game->free(5000);
    step(310);
    EXPECT_EQ(countItems(Item::GIANT), 0);
    ASSERT_EQ(pet().hp, 0);

    pet().damage();
    restartAfter(10);  // and here the continue offer
    step(200);
    EXPECT_FALSE(shows("Res_pop_continue"));
    EXPECT_TRUE(shows("ui_button"));
}

TEST_F(DrillGameTest, ALessonGoesWithItsRun) {
    for (const int tutori : {1, 2}) {
        startRun(tutori);
        step(10);
        game->open("home");
        EXPECT_FALSE(shows("view_tutorial")) << tutori;
        game->set("tutori", 5);
        game->open("game");
        game->free(10000);
        game->takeLog();
        step(400);
        EXPECT_FALSE(shows("Res_pop_new_character")) << tutori;
        EXPECT_FALSE(Framework::data().pause());
        EXPECT_EQ(heard("sound_grow"), 0) << tutori;
    }
}

}  // namespace
}  // namespace app
