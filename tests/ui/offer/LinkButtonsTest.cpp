/*
 * Checks the buttons at the edge of the home screen that lead out of the game: links that pay gems
 * on a first visit, the game service, and the other games. The link itself is read from the log of
 * calls, the reward from the game's state before and after a return or a new launch. Every test
 * runs once for each phone that the fixture lists, and timings may differ between them.
 */
#include "framework/GameData.h"
#include "framework/Settings.h"
#include "support/BothPhonesTest.h"

namespace ui {
namespace {

using testing::Contains;

using LinkButtonsTest = support::BothPhonesTest;
INSTANTIATE_TEST_SUITE_P(, LinkButtonsTest, LinkButtonsTest::phones(), LinkButtonsTest::nameOf);

TEST_P(LinkButtonsTest, AFirstVisitPaysAfterTheReturnAndOnlyOnce) {
    launchVeteran();
    tap("btn_like", 0);
    const auto log = game->takeLog();
    EXPECT_THAT(log.calls, Contains("open link " + framework::settings().links.facebook));
    EXPECT_THAT(log.events, Contains("action-game-option-like"));

    step(20);
    // On Android the gems are still missing 58 frames after the return and there by 62; on the
    // other phone the bounds are 90 and 122.
    tap("btn_back", onAndroid() ? 58 : 90);
    EXPECT_EQ(game->state()["gem"], 0);
    step(onAndroid() ? 4 : 32);
    EXPECT_EQ(game->state()["gem"], 10);

    game->away(1000);
    step(120);
    launch();
    EXPECT_EQ(game->state()["gem"], 10);
    EXPECT_FALSE(shows("btn_like"));
    EXPECT_TRUE(shows("btn_youtube"));
}

TEST_P(LinkButtonsTest, QuittingFromTheBrowserKeepsTheGems) {
    launchVeteran();
    tap("btn_youtube");
    EXPECT_THAT(game->takeLog().calls,
                Contains("open link " + framework::settings().links.youtube));
    // The player never comes back from the browser, so the 30 gems must be credited by the next
    // launch.
    launch();
    EXPECT_EQ(game->state()["gem"], 30);
    EXPECT_FALSE(shows("btn_youtube"));
}

TEST_P(LinkButtonsTest, TheLinksThatRemainCloseUpWhicheverGoesFirst) {
    const auto top = [](const char* button) { return drive::findNode(button)->bounds.y; };
    for (const auto& [first, second] :
         {std::pair{"btn_like", "btn_youtube"}, std::pair{"btn_youtube", "btn_like"}}) {
        launchVeteran();
        // The lowest place, where the remaining link has to stand whichever was used first, both
        // at once and after a new launch.
        const double below = top("btn_like");
        const double pitch = below - top("btn_otherGame");
        tap(first);
        EXPECT_EQ(top(second), below) << first;
        launch();
        EXPECT_EQ(top(second), below) << first;
        tap(second);
        EXPECT_TRUE(shows("btn_otherGame"));
        // below - pitch is the height at which this button began, so it stays there when both
        // links are gone.
        EXPECT_EQ(top("btn_otherGame"), below - pitch);
    }
}

TEST_P(LinkButtonsTest, TheGameServiceOpensAfterTheTutorialAndTurnsScoresOn) {
    launchVeteran({{"tutori", 2}});
    EXPECT_FALSE(shows("btn_ranking") || shows("btn_achievement"));

    for (const auto& [button, view] : {std::pair{"btn_ranking", "standin_board"},
                                       std::pair{"btn_achievement", "standin_achievements"}}) {
        // The service starts switched off; opening either view must turn it on in the save, which
        // the new launch reads back.
        launchVeteran({{"readyGameCenter", false}});
        tap(button);
        waitFor(view);
        launch();
        EXPECT_TRUE(framework::Framework::data().memoryLoad().readyGameCenter);
    }
}

TEST_P(LinkButtonsTest, OtherGamesOpenOnThePress) {
    launchVeteran();
    // Only pressed and never released: the link must already be open by then.
    game->press(0, drive::findNode("btn_otherGame")->bounds.centre());
    EXPECT_THAT(game->takeLog().calls, Contains("open link " + framework::settings().links.site));
}

}  // namespace
}  // namespace ui
