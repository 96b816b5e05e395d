/*
 * Launches the game beside an older save file and checks when its contents are taken over. The
 * fixture plays a current save, quits, writes the old file and starts again, which leaves the game
 * at the notice for the test to answer.
 */
#include "framework/GameData.h"
#include "progress/InvenManager.h"
#include "support/GameTest.h"

namespace app {
namespace {

class SeasonCheckTest : public support::GameTest {
protected:
    /// Leaves the game waiting on the notice.
    void launchWithOldSave(int gemsNow, const std::string& oldSave) {
        launchVeteran({{"gem", gemsNow}});
        // The game is closed before the file is written, so that the next start is the one to find
        // it.
        quit();
        folder.write("test.drill.GameData.json", R"({"data": )" + oldSave + "}");
        relaunch();
    }
    void relaunch() {
        game.emplace(options, date);
        waitFor("Res_pop_restart");
        step(120);
    }
};

TEST_F(SeasonCheckTest, TheOldSaveIsCarriedOverOnceAndOnlyWhenThePlayerSaysSo) {
    launchWithOldSave(20, R"({"gem": 50})");
    // Starting again without an answer must change nothing: the notice returns and the gems stay
    // at 20.
    relaunch();
    EXPECT_EQ(game->state()["scene"], "title");
    EXPECT_EQ(game->state()["gem"], 20);

    tap("Res_pop_restart.btn_start");
    waitFor("Res_pop_new_character");
    EXPECT_EQ(game->state()["scene"], "home");

    launch();
    EXPECT_FALSE(shows("Res_pop_restart"));
    EXPECT_EQ(game->state()["gem"], 50);
    EXPECT_TRUE(framework::Framework::data().memoryLoad().season1);
    EXPECT_EQ(progress::InvenManager::getInstance().getCount(15), 1);
}

TEST_F(SeasonCheckTest, TheGemsNeverFall) {
    // The larger amount wins, so 50 against 80 stays 80. A text or a missing entry counts for
    // nothing, and 1e12 is held at the largest 32-bit int.
    const std::pair<const char*, int> cases[] = {{R"({"gem": 50})", 80},
                                                 {R"({"gem": "many"})", 80},
                                                 {"{}", 80},
                                                 {R"({"gem": 1e12})", 2147483647}};
    for (const auto& [oldSave, gems] : cases) {
        launchWithOldSave(80, oldSave);
        tap("Res_pop_restart.btn_start");
        EXPECT_EQ(game->state()["gem"], gems) << oldSave;
    }
}

TEST_F(SeasonCheckTest, AnOldStoreWithoutASaveIsIgnored) {
    folder.write("test.drill.GameData.json", R"({"data": 5})");
    launch();
    EXPECT_FALSE(framework::Framework::data().memoryLoad().season1);
}

}  // namespace
}  // namespace app
