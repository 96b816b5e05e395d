/*
 * A first session is played by tapping, dragging and typing, from the two tutorial runs to a can,
 * a drill, a coupon and a pet, and then the game is launched again to compare what was kept. The
 * steps share one save and build on each other, so their order matters. The fixture supplies the
 * longer moves: sitting out a run, dragging a button into reach, and following a link and coming
 * back.
 */
#include "framework/GameScene.h"
#include "progress/InvenManager.h"
#include "support/HomeTest.h"

namespace {

using framework::Framework;
using framework::GameScene;
using progress::InvenManager;

constexpr int kGiftPet = 3;
constexpr int kCheapestPet = 2;
constexpr int kFirstPaidDrill = 27;

/// A new player, who has nothing but the screen to work with.
class NewPlayer : public support::HomeTest {
protected:
    static int owned(int index) { return InvenManager::getInstance().getCount(index); }

    /// Stands still until the run ends, and taps through whatever it asks on the way home.
    void sitOutRun() {
        // The run has to begin first: while the scene is still HOME, the loop below would end at
        // once.
        stepUntil([] { return Framework::scene().is(GameScene::GAME); });
        for (int second = 0; !Framework::scene().is(GameScene::HOME); ++second) {
            ASSERT_LT(second, 300) << "the run never ended";
            for (const auto* prompt :
                 {"standin_interstitial.btn_close", "Res_pop_new_character.btn_ok", "Res_pop_tip1",
                  "Res_pop_newScore", "Res_pop_gameover.btn_ok"}) {
                if (!shows(prompt)) continue;
                tap(prompt, 0);
                // Answers one prompt a round, the first in the list that shows, then gives the
                // next 60 frames to appear.
                break;
            }
            step(60);
        }
    }

    /// Drags slowly, so that nothing glides on, until that button is in reach.
    void dragUntil(std::string_view button, engine::Point by) {
        constexpr engine::Point kFrom{420, 520};
        constexpr int kMoving = 24;
        constexpr int kResting = 12;
        // Gives up silently after eight drags, which leaves it to the following tap to find the
        // button.
        for (int drags = 0; drags < 8 && !shows(button); ++drags) {
            game->press(0, kFrom);
            for (int frame = 1; frame <= kMoving; ++frame) {
                // With `by` at -400 down the screen, frame 12 of 24 is at 520 - 200 = 320. The
                // finger then rests before it lifts.
                game->move(0, {kFrom.x + by.x * frame / kMoving, kFrom.y + by.y * frame / kMoving});
                step();
            }
            step(kResting);
            game->release(0);
            step(60);
        }
    }

    void visit(std::string_view link) {
        tap(link);
        tap("btn_back", 90);
    }
};

TEST_F(NewPlayer, GetsThroughTheTutorialToACanADrillAndAPetAndKeepsThem) {
    launch();
    for (int lesson = 1; lesson <= 2; ++lesson) {
        waitFor("Res_tutori_start");
        tap("Res_tutori_start.btn");
        ASSERT_NO_FATAL_FAILURE(sitOutRun());
    }
    EXPECT_EQ(save().tutori, 3);
    EXPECT_EQ(owned(kGiftPet), 1);

    step(240);
    const int goldBeforeCan = gold();
    tap("slot0");
    tap("btn_ok");
    // Allows up to 3,600 frames for the slot to complete.
    stepUntil([] { return labelOf("slot0") == "complete"; }, 60 * 60);
    tap("slot0", 120);
    EXPECT_GE(gold(), goldBeforeCan + 5);

    tap("btn_drill");
    tap("scene_drill.btn_buy", 120);
    tap("Res_pop_new_drill.btn_ok");
    EXPECT_EQ(owned(kFirstPaidDrill), 1);

    tap("btn_main");
    visit("btn_like");
    visit("btn_youtube");
    tap("btn_shop");
    dragUntil("btn_coupon", {0, -400});
    tap("btn_coupon");
    tap("tf_code");
    game->type("WELCOME");
    tap("Res_pop_coupon.btn_ok", 120);
    tap("Res_pop_coupon.btn_close");

    tap("btn_custom");
    dragUntil("scene_custom.btn_buy", {-240, 0});
    tap("scene_custom.btn_buy", 120);
    tap("Res_pop_new_character.btn_ok");
    EXPECT_EQ(owned(kCheapestPet), 1);

    // Read before the second launch, to be compared with what that launch loads.
    const int goldLeft = gold();
    const int gemsLeft = gems();
    launch();
    EXPECT_EQ(gold(), goldLeft);
    EXPECT_EQ(gems(), gemsLeft);
    EXPECT_EQ(save().inven_body, kCheapestPet);
    EXPECT_EQ(save().inven_drill, kFirstPaidDrill);
    EXPECT_EQ(textOf("scene_main.tf_name"), "Jumbo Dodo");
    // The can that was collected must not come back.
    EXPECT_EQ(labelOf("slot0"), "empty");
    EXPECT_EQ(labelOf("slot1"), "exist");
}

}  // namespace
