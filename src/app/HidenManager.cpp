/*
 * Compares the player's progress with fixed goals, gives the pet of each goal that is met and
 * presents it while the game is held. Goal events, a frame check, a timer and the pet's death all
 * end in unlock(), which turns away a pet that is already owned and otherwise starts an
 * UnlockFlow. The flow enters the pet in the inventory, shows the popup, then lets the game go on
 * and runs the caller's continuation.
 */
#include "app/HidenManager.h"

#include <array>
#include <memory>

#include "app/DrillGame.h"
#include "app/GameLogic.h"
#include "framework/GameData.h"
#include "mobile/GameCenterID.h"
#include "progress/GoalEvents.h"
#include "progress/InvenManager.h"
#include "run/LevelManager.h"
#include "run/RunState.h"
#include "run/block/BlockMapGpu.h"
#include "run/pet/PetGpu.h"
#include "ui/popup/PauseHold.h"
#include "ui/popup/PopNewCharacter.h"

namespace app {
namespace {

using engine::appOwner;
using engine::Event;
using framework::Framework;
using progress::GoalEvents;
using progress::InvenManager;

// Reaching `least` is enough: {2, 100} wins pet 2 at 100 or more.
struct Goal {
    int pet;
    int least;
};

constexpr std::array<Goal, 8> kScoreGoals{
    {{2, 100}, {4, 150}, {5, 200}, {6, 250}, {8, 300}, {7, 350}, {16, 400}, {21, 450}}};
constexpr std::array<Goal, 7> kStageGoals{
    {{9, 5}, {10, 6}, {11, 7}, {12, 8}, {13, 9}, {14, 10}, {15, 11}}};
constexpr Goal kTutorialGoal{3, 3};
constexpr Goal kSaturdayGoal{22, 3};
constexpr Goal kDailyGoal{25, 7};
constexpr Goal kBallGoal{23, 15};
constexpr Goal kFireGoal{19, 2};
constexpr Goal kSpikeGoal{17, 3};
constexpr Goal kDeathGoal{18, 100};
constexpr int kBigGroupPet = 24;
constexpr int kHeightPet = 20;
constexpr double kGoalHeight = 1000;

constexpr double kTutorialCheckMs = 1000;
constexpr double kPopupDelayMs = 500;
constexpr double kResumeDelayMs = 1000;
constexpr double kFreeMs = 5000;

// `next` is passed on or run on both paths, so a caller can wait for it whether or not the goal is
// met.
void check(Goal goal, int reached, const HidenManager::Next& next = {}) {
    if (reached >= goal.least) {
        HidenManager::unlock(goal.pet, next);
    } else if (next) {
        next();
    }
}

/// One new pet on its way to the player. It outlives scenes and runs, so the pause always ends.
class UnlockFlow : public std::enable_shared_from_this<UnlockFlow> {
public:
    UnlockFlow(int index, HidenManager::Next next) : index_(index), next_(std::move(next)) {}

    void start() {
        pause_.take();
        // The pet is entered before the popup delay, so that repeated checks, such as the one in
        // each frame for the height, find it owned and start no second flow.
        InvenManager::getInstance().getItem(index_);
        // Nothing else holds the flow, so each pending callback carries a shared pointer that
        // keeps it alive until resume().
        appOwner().after(kPopupDelayMs, [self = shared_from_this()] { self->present(); });
    }

private:
    void present() {
        const auto popup = ui::PopNewCharacter::create();
        popup->init(index_);
        mobile::GameCenterID::update(index_);
        appOwner().listenOnce(*popup, Event::REMOVED_FROM_STAGE, [self = shared_from_this()] {
            appOwner().after(kResumeDelayMs, [self] { self->resume(); });
        });
    }

    void resume() {
        pause_.release();
        const auto& game = GameLogic::getInstance().drillGame;
        // The run may have ended while the popup was up, which leaves either the game or its pet
        // null.
        if (game && game->pet) game->pet->setFree(kFreeMs);
        if (next_) next_();
    }

    int index_;
    HidenManager::Next next_;
    ui::PauseHold pause_;
};

}  // namespace

HidenManager::HidenManager() {
    listen(dispatcher(), GoalEvents::DAILY, [this] { onDaily(); });
    listen(dispatcher(), GoalEvents::GAME_OVER, [this] { onGameOver(); });
    listen(dispatcher(), GoalEvents::HIT_BALL, [this] { onHitBall(); });
    listen(dispatcher(), GoalEvents::BLOCK_7, [] { unlock(kBigGroupPet); });
    listen(Framework::root(), Event::ENTER_FRAME, [this] { checkHeight(); });
    after(kTutorialCheckMs, [this] { checkTutorial(); });
}

engine::EventDispatcher& HidenManager::dispatcher() {
    return GoalEvents::dispatcher();
}

bool HidenManager::unlock(int index, Next next) {
    if (InvenManager::getInstance().getCount(index) > 0) {
        if (next) next();
        return false;
    }
    std::make_shared<UnlockFlow>(index, std::move(next))->start();
    return true;
}

void HidenManager::dieAction(Next next) {
    const auto* map = run::BlockMapGpu::getInstance();
    const std::string_view type = map && map->player ? map->player->die_type : "";
    auto& save = Framework::data().memoryLoad();
    // Fire and spike deaths count only in a row: two by fire give 2 and win that goal, but a spike
    // death in between sets the fire count back to 0. count_die just grows.
    save.count_die_fire = type == "die_fire" ? save.count_die_fire + 1 : 0;
    save.count_die_spike = type == "die_spike" ? save.count_die_spike + 1 : 0;
    ++save.count_die;
    Framework::data().memorySave();

    const std::array counts{std::pair{kFireGoal, save.count_die_fire},
                            std::pair{kSpikeGoal, save.count_die_spike},
                            std::pair{kDeathGoal, save.count_die}};
    // Each check gets its own copy of this function, so the count sits behind a shared pointer. It
    // starts at 3, each check settles once, and the last to do so runs `next`.
    const Next settled = [waiting = std::make_shared<std::size_t>(counts.size()),
                          next = std::move(next)] {
        if (--*waiting == 0 && next) next();
    };
    for (const auto& [goal, count] : counts) check(goal, count, settled);
}

void HidenManager::onDaily() {
    const auto& save = Framework::data().memoryLoad();
    check(kSaturdayGoal, save.count_saturday);
    check(kDailyGoal, save.count_daily);
}

void HidenManager::onGameOver() {
    // One result can win several pets: a best of 210 meets the goals of 100, 150 and 200, and each
    // pet not yet owned starts its own flow.
    for (const Goal goal : kScoreGoals) check(goal, Framework::data().memoryLoad().coin_best);
    for (const Goal goal : kStageGoals) check(goal, run::LevelManager::getLevel());
}

void HidenManager::onHitBall() {
    // The count is a member and is not saved, so the 15 hits must come within one launch, though
    // they may be spread over several runs.
    check(kBallGoal, static_cast<int>(++count_ball));
}

void HidenManager::checkHeight() {
    const auto* map = run::BlockMapGpu::getInstance();
    if (map && map->y > kGoalHeight) unlock(kHeightPet);
}

void HidenManager::checkTutorial() {
    // This runs once, a second after construction, so a step reached later is noticed at the next
    // launch.
    check(kTutorialGoal, run::tutorialStep());
}

}  // namespace app
