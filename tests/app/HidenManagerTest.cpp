#include "app/HidenManager.h"
#include "progress/GoalEvents.h"
#include "progress/InvenManager.h"
#include "run/LevelManager.h"
#include "run/block/BlockMapGpu.h"
#include "support/RunPopupTest.h"
#include "ui/popup/Popup.h"

namespace {

using app::HidenManager;
using progress::GoalEvents;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kUntilPopup = 32;
constexpr int kUntilResume = 62;

class HidenManagerTest : public support::RunPopupTest {
protected:
    /// What a veteran has won since the launch, in order.
    static std::vector<int> won() {
        std::vector<int> pets;
        for (const auto& entry : progress::InvenManager::getInstance().list()) {
            if (entry.index != 1 && entry.index != 3 && entry.index != 26)
                pets.push_back(entry.index);
        }
        return pets;
    }

    void countDeath(const char* type) {
        pet().die_type = type;
        HidenManager::dieAction([this] { ++runEnds; });
    }

    int runEnds = 0;
};

TEST_F(HidenManagerTest, CountedGoalsUnlockAtTheirThresholds) {
    struct Case {
        nlohmann::json save;
        engine::EventType event;
        int times;
        std::vector<int> pets;
    };
    for (const Case& c : std::vector<Case>{
             {{{"coin_best", 99}}, GoalEvents::GAME_OVER, 1, {}},
             {{{"coin_best", 450}}, GoalEvents::GAME_OVER, 2, {2, 4, 5, 6, 8, 7, 16, 21}},
             {{{"count_saturday", 2}, {"count_daily", 5}}, GoalEvents::DAILY, 1, {}},
             {{{"count_saturday", 3}, {"count_daily", 7}}, GoalEvents::DAILY, 1, {22, 25}},
             {{{"count_saturday", 0}, {"count_daily", 0}}, GoalEvents::HIT_BALL, 14, {}},
             {nlohmann::json::object(), GoalEvents::HIT_BALL, 15, {23}},
             {nlohmann::json::object(), GoalEvents::BLOCK_7, 1, {24}}}) {
        SCOPED_TRACE(c.save.dump());
        launchVeteran(c.save);
        for (int i = 0; i < c.times; ++i) GoalEvents::send(c.event);
        EXPECT_EQ(won(), c.pets);
        step(kUntilPopup);
        EXPECT_EQ(ui::Popup::getLength(), c.pets.size());
    }
}

TEST_F(HidenManagerTest, EachStageFromTheFifthOnWinsTheNextPet) {
    launchVeteran();
    startRun();
    std::vector<int> pets;
    for (int stage = 4; stage <= 11; ++stage) {
        while (run::LevelManager::getLevel() < stage) {
            framework::GameData::setTime(framework::GameData::getTimer() + 1000);
            run::LevelManager::update();
        }
        GoalEvents::send(GoalEvents::GAME_OVER);
        if (stage >= 5) pets.push_back(stage + 4);
        EXPECT_EQ(won(), pets) << stage;
    }
}

TEST_F(HidenManagerTest, APlayerPastTheTutorialGetsItsGiftAtStartUp) {
    launchWith({{"tutori", 3}});
    waitFor("Res_pop_new_character");
    EXPECT_EQ(progress::InvenManager::getInstance().getCount(3), 1);
}

TEST_F(HidenManagerTest, AnotherKindOfDeathBreaksAStreak) {
    launchVeteran();
    startRun();
    for (const char* type : {"die_fire", "die_spike", "die_spike", "die_fire", "die", "die_spike"})
        countDeath(type);
    EXPECT_THAT(won(), IsEmpty());
    EXPECT_EQ(runEnds, 6);

    countDeath("die_spike");
    countDeath("die_spike");
    EXPECT_THAT(won(), ElementsAre(17));
    EXPECT_EQ(runEnds, 7);
    countDeath("die_spike");
    EXPECT_EQ(runEnds, 8) << "an owned pet holds nothing up";
}

TEST_F(HidenManagerTest, ADeathThatWinsTwoPetsEndsTheRunAfterBoth) {
    options.device = device::Model::desktop;
    launchVeteran({{"count_die", 99}, {"count_die_fire", 1}, {"play_count", 0}});
    startRun();
    pet().damage("fire");
    EXPECT_THAT(won(), ElementsAre(19, 18));
    step(kUntilPopup);
    back();
    step(300);
    EXPECT_TRUE(data().pause()) << "one popup is still open";
    EXPECT_EQ(save().play_count, 0);

    back();
    step(300);
    EXPECT_FALSE(data().pause());
    EXPECT_TRUE(shows("Res_pop_gameover.btn_ok"));
    EXPECT_EQ(save().play_count, 1);
}

TEST_F(HidenManagerTest, TheRunGoesOnInvulnerableAfterTheHeightGoal) {
    launchVeteran();
    startRun();
    pet().y = -2500;
    waitFor("Res_pop_new_character");
    EXPECT_THAT(won(), ElementsAre(20));
    step(120);
    EXPECT_EQ(ui::Popup::getLength(), 1u);

    tap("Res_pop_new_character.btn_ok", kUntilResume);
    EXPECT_FALSE(data().pause());
    EXPECT_TRUE(pet().isFree());
}

TEST_F(HidenManagerTest, AnUnlockDoesNotResumeARunThatThePlayerPaused) {
    launchVeteran();
    startRun();
    back();
    HidenManager::unlock(20);
    step(kUntilPopup);
    back();
    step(2 * kUntilResume);
    EXPECT_TRUE(data().pause());

    back();
    stepUntil([] { return !data().pause(); }, 200);
}

TEST_F(HidenManagerTest, ARunStartedDuringAnUnlockWaitsForIt) {
    launchVeteran();
    HidenManager::unlock(25);
    startRun();
    EXPECT_TRUE(data().pause());
    tap("Res_pop_new_character.btn_ok", kUntilResume + 30);
    EXPECT_FALSE(data().pause());
    EXPECT_GT(framework::GameData::getTimer(), 0u);
}

}  // namespace
