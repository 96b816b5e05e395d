/*
 * Checks the title and the popups around a run by counting frames. A run stays paused under a
 * popup and through the countdown that follows, and goes on when the countdown ends. The
 * PopContinue tests share dieAndAccept(), which stops halfway through that countdown, and differ
 * in what happens in its second half.
 */
#include "framework/Localizing.h"
#include "support/RunPopupTest.h"
#include "ui/popup/PopContinue.h"
#include "ui/popup/PopTitle.h"

namespace {

using RunPopupsTest = support::RunPopupTest;

// Still paused after 179 frames, running after 180.
constexpr int kCountdownFrames = 180;

TEST_F(RunPopupsTest, TheTitleEndsOnItsNinetyFirstFrameAndKeepsItsFirstArt) {
    options.lang = "ko";
    launchVeteran();
    int calls = 0;
    for (int showing = 0; showing < 2; ++showing) {
        const auto title = ui::PopTitle::create([&] { ++calls; });
        step(75);
        EXPECT_EQ(title->currentFrame(), 3);
        EXPECT_DOUBLE_EQ(title->alpha, 0.5);
        step(15);
        // 75 + 15 = 90 frames have passed and this showing has not called back yet; the single
        // step that follows is the 91st.
        EXPECT_EQ(calls, showing);
        step();
        EXPECT_EQ(calls, showing + 1);
        EXPECT_FALSE(title->onStage());
        // The language changes between the showings, yet the second must again stand on frame 3,
        // the one chosen under "ko".
        framework::Localizing::setMode("en");
    }
}

TEST_F(RunPopupsTest, PausingDuringTheCountdownStartsItAfresh) {
    launchVeteran();
    startRun();
    back();
    step(30);
    // 100 of the 180 countdown frames pass here, so 80 are left when the next tap comes.
    tap("btn_resume", 100);
    EXPECT_TRUE(data().pause());

    game->tapAt({31, 44});
    // Far more than the 80 frames left, so a first countdown that was still running would have
    // lifted the pause by now.
    step(200);
    EXPECT_TRUE(data().pause()) << "the first countdown must not resume under the popup";
    back();
    step(kCountdownFrames - 1);
    EXPECT_TRUE(data().pause());
    step();
    EXPECT_FALSE(data().pause());
    EXPECT_FALSE(shows("Res_pop_resume"));
}

TEST_F(RunPopupsTest, TheControlsWorkThroughTheLesson) {
    launchWith({{"tutori", 1}});
    startRun();
    const engine::Point start = pet().position();
    // Two fingers are held at once under different ids, so a control that follows a single finger
    // would move the pet in one direction only.
    game->press(1, {230, 911});
    game->press(2, {543, 909});
    step(10);
    EXPECT_TRUE(shows("view_tutorial"));
    EXPECT_GT(pet().x, start.x);
    EXPECT_LT(pet().y, start.y);
}

class PopContinueTest : public support::RunPopupTest {
protected:
    void dieAndAccept() {
        launchVeteran();
        startRun();
        pet().damage("block");
        waitFor("Res_pop_continue");
        step(30);
        // The second argument is the number of frames to step after the tap, so 90 of the 180 are
        // left for the test.
        tap("Res_pop_continue.btn_ok", kCountdownFrames / 2);
    }
};

TEST_F(PopContinueTest, AcceptingRevivesAfterTheCountdownAndOwesAVideo) {
    dieAndAccept();
    EXPECT_TRUE(data().pause());
    // hp stays at -1 until the revival at the end of the countdown sets it to 0.
    EXPECT_EQ(pet().hp, -1);

    step(kCountdownFrames / 2);
    EXPECT_FALSE(data().pause());
    EXPECT_EQ(pet().hp, 0);
    EXPECT_TRUE(ui::PopContinue::isStartAd());
    EXPECT_EQ(ui::Popup::getLength(), 0u);
    EXPECT_FALSE(shows("Res_pop_gameover"));
}

TEST_F(PopContinueTest, BackDuringTheCountdownEndsTheRunForGood) {
    dieAndAccept();
    back();
    EXPECT_TRUE(shows("Res_pop_gameover"));
    EXPECT_FALSE(data().pause());
    // A whole countdown's worth of frames, to show that the one cut off by back() no longer
    // revives the pet.
    step(kCountdownFrames);
    EXPECT_EQ(pet().hp, -1);
}

TEST_F(PopContinueTest, WithoutAVideoItNeverShows) {
    options.device = device::Model::desktop;
    launchVeteran();
    startRun();
    pet().damage("block");
    // Looks again while the frames go by, since an offer or a pause that came and went would
    // escape a check made at the end.
    stepUntil([] {
        EXPECT_FALSE(shows("Res_pop_continue") || data().pause());
        return shows("Res_pop_gameover");
    });
    EXPECT_EQ(ui::Popup::getLength(), 0u);
}

}  // namespace
