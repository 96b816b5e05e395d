/*
 * Hands out pets through InvenManager and checks what the buff functions return afterwards. Owning
 * a pet changes nothing until BuffManager::init runs, so the fixture's helper ends with that call.
 * Guards and the double jump are used up by their own calls and must be renewed, while start items
 * drop on the clock for as long as their run's owner lives.
 */
#include "engine/time/Clock.h"
#include "progress/Buffs.h"
#include "progress/InvenManager.h"
#include "support/DataTest.h"

namespace progress {
namespace {

class BuffsTest : public support::DataTest {
protected:
    static void own(std::initializer_list<int> indexes) {
        for (const int index : indexes) InvenManager::getInstance().getItem(index);
        BuffManager::init();
    }
};

TEST_F(BuffsTest, EachFactorIsNeutralUntilItsPetIsOwned) {
    struct Case {
        int pet;
        double (*apply)();
        double before, after;
    };
    // The rows share one inventory, so their order matters: pet 16 starts from the 1.1 that pet 7
    // left. Bonuses are added, giving 1.2 and not 1.1 times 1.1, which is 1.21.
    const Case cases[] = {
        {7, PetSpeed::func, 1, 1.1},
        {16, PetSpeed::func, 1.1, 1.2},
        {8, [] { return GoldPercent::func(); }, 1, 1.1},
        {22, [] { return GemPercent::func(); }, 1, 1.1},
        {14, [] { return GiantTime::func(300); }, 300, 330},
        {21, [] { return GoldDoubleTime::func(300); }, 300, 330},
        {24, [] { return DrillTime::func(300); }, 300, 330},
        {20, [] { return MagnetTime::func(300); }, 300, 330},
        {15, [] { return CanTime::func(1000); }, 1000, 900},
        {25, [] { return CanTime::func(1000); }, 900, 800},
        {23, []() -> double { return BallCount::func(11); }, 11, 16},
    };
    for (const auto& [pet, apply, before, after] : cases) {
        InvenManager::getInstance().getItem(pet);
        // The pet is already owned here, but the old value must hold until init.
        EXPECT_DOUBLE_EQ(apply(), before) << pet;
        BuffManager::init();
        EXPECT_DOUBLE_EQ(apply(), after) << pet;
    }
    EXPECT_EQ(BuffManager::isBuff(25), 0);
}

TEST_F(BuffsTest, BonusGoldFollowsTheEquippedDrillAndRoundsDown) {
    own({54});
    EXPECT_EQ(BonusGold::func(120), 0);
    InvenManager::getInstance().equip(54);
    own({13});
    EXPECT_EQ(BonusGold::func(100), 47);
    own({9, 10});
    EXPECT_EQ(BonusGold::func(100), 56);
    // Scaling the 56 above by 1.2 gives only 67, so the 68 shows that the fraction is kept until
    // the final rounding.
    EXPECT_EQ(BonusGold::func(120), 68);
}

TEST_F(BuffsTest, AGuardAbsorbsOneHitOfItsKindEachRun) {
    own({19, 17});
    EXPECT_FALSE(BlockGuard::func("block"));
    // A hit of another kind must not use the guard up, as the next line shows.
    EXPECT_FALSE(MeteorGuard::func("spike"));
    EXPECT_TRUE(MeteorGuard::func("fire"));
    EXPECT_FALSE(MeteorGuard::func("fire"));
    EXPECT_TRUE(SpikeGuard::func("spike"));
    own({18});
    EXPECT_TRUE(MeteorGuard::func("fire"));
    EXPECT_TRUE(BlockGuard::func("block"));
}

TEST_F(BuffsTest, TheDoubleJumpGivesOneMoreJumpPerLanding) {
    EXPECT_FALSE(DoubleJump::checkDoubleJump());
    own({3});
    // The first use is the ordinary jump, which leaves the extra one available; the second spends
    // it.
    DoubleJump::useJump();
    EXPECT_TRUE(DoubleJump::checkDoubleJump());
    DoubleJump::useJump();
    EXPECT_FALSE(DoubleJump::checkDoubleJump());
    DoubleJump::endJump();
    EXPECT_TRUE(DoubleJump::checkDoubleJump());
}

TEST_F(BuffsTest, StartItemsDropOnTimeAndOnlyIntoTheirOwnRun) {
    using Drops = std::vector<std::pair<std::int64_t, int>>;
    const auto play = [this](int frames) {
        Drops drops;
        engine::Owner run;
        const auto start = engine::clock().millis();
        for (const auto func :
             {StartBall::func, StartDouble::func, StartGiant::func, StartMagnet::func}) {
            func(run,
                 [&](int type) { drops.emplace_back(engine::clock().millis() - start, type); });
        }
        step(frames);
        run.endLife();
        // Runs on for a second after the run has ended, so that a late drop would be caught.
        step(60);
        return drops;
    };
    EXPECT_EQ(play(60), Drops{});
    own({2, 4, 5, 6});
    EXPECT_EQ(play(60), (Drops{{200, 3}, {400, 1}, {600, 4}, {800, 6}}));
    // 18 frames are 300 ms, so the drop at 200 is out and the one at 400 must be cancelled.
    EXPECT_EQ(play(18), (Drops{{200, 3}}));
}

}  // namespace
}  // namespace progress
