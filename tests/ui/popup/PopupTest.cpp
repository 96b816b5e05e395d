/*
 * Checks how the popup stack, the back key and the exit question work together. The tests send
 * back() and then read Popup::getLength() or what is on screen. The key goes to the top popup, and
 * over an empty stack it opens PopExit. The last two tests cover the intro, where the stack stays
 * empty, and a run, where the key pauses first.
 */
#include "engine/display/Stage.h"
#include "framework/GameScene.h"
#include "support/GameTest.h"
#include "ui/popup/BackManager.h"
#include "ui/popup/PopExit.h"
#include "ui/popup/PopFull.h"
#include "ui/popup/PopInfo.h"
#include "ui/popup/PopOption.h"
#include "ui/popup/Popup.h"

namespace ui {
namespace {

using testing::ElementsAre;

class PopupTest : public support::GameTest {
protected:
    void SetUp() override { launchVeteran(); }
};

TEST_F(PopupTest, TheBackKeyClosesTheTopPopupUnlessItIsLockedOrThePressIsTaken) {
    PopInfo::create();
    const auto top = PopOption::create();

    // The two obstacles are tried one at a time: the lock is lifted before the listener is added,
    // so each press alone must leave both popups open.
    top->lock_close = true;
    back();
    top->lock_close = false;
    // Listens for a single press, so the back() after the next one reaches the top popup again.
    engine::appOwner().listenOnce(BackManager::dispatcher(), engine::Event::CANCEL,
                                  BackManager::stopBack);
    back();
    EXPECT_EQ(Popup::getLength(), 2U);

    back();
    EXPECT_FALSE(top->onStage());
    EXPECT_EQ(Popup::getLength(), 1U);
    EXPECT_TRUE(shows("Res_pop_info"));
}

TEST_F(PopupTest, APopupThatIsDroppedUnshownLeavesTheStack) {
    // Creating the object is enough to put it on the stack, though it never reaches the stage. Its
    // destruction must therefore take it off.
    auto unshown = engine::instantiate<PopInfo>("Res_pop_info");
    EXPECT_EQ(Popup::getLength(), 1U);
    unshown.reset();
    // A stale entry would receive this press; the exit question opens only if the stack is empty.
    back();
    EXPECT_TRUE(PopExit::pop());
}

TEST_F(PopupTest, QuittingWithPopupsOpenLeavesNothingBehind) {
    PopOption::create();
    step(30);
    tap("btn_coupon");
    quit();
    EXPECT_EQ(engine::DisplayObject::countLive(), 0U);
    launch();
    EXPECT_EQ(Popup::getLength(), 0U);
}

TEST_F(PopupTest, OnlyTheYesButtonOfTheExitQuestionQuits) {
    PopFull::create();  // not on the stack, so the question opens above it
    game->takeLog();
    back();
    EXPECT_FALSE(PopExit::create());
    back();
    EXPECT_FALSE(PopExit::pop());
    EXPECT_TRUE(shows("Res_popFull"));

    for (const char* answer : {"Res_pop_exit.btn_no", "Res_pop_exit.btn_yes"}) {
        // In the second round this shows that the no button did not quit.
        EXPECT_FALSE(game->hasQuit());
        back();
        step(20);
        game->tap(answer);
    }
    EXPECT_TRUE(game->hasQuit());
    // The question closed by back() leaves one entry without an answer. Each round of the loop
    // then adds an opening and an answer, which makes 1 + 2 + 2 = 5.
    EXPECT_THAT(game->takeLog().events,
                ElementsAre("action-popExit", "action-popExit", "action-popExit-no",
                            "action-popExit", "action-popExit-yes"));
}

TEST_F(PopupTest, TheIntroLeavesTheBackKeyToThePlatform) {
    game->open("intro");
    back();
    EXPECT_EQ(Popup::getLength(), 0U);
}

TEST_F(PopupTest, InARunTheBackKeyPausesAndOverTheResultsItAsksToQuit) {
    tap("btn_start");
    waitFor("ui_pause");
    back();
    EXPECT_TRUE(shows("Res_pop_pause"));
    back();
    EXPECT_TRUE(shows("Res_pop_resume"));

    waitFor("Res_pop_continue", kLongestRun);
    // Back on the continue offer leads on to the results; the next press asks to quit instead of
    // closing them.
    back();
    waitFor("Res_pop_gameover");
    back();
    EXPECT_TRUE(PopExit::pop());
}

}  // namespace
}  // namespace ui
