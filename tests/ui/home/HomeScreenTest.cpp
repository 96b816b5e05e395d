/*
 * Plays the home screen as a player would: a test launches a save, taps named buttons, lets a
 * number of frames pass, then reads node positions, labels, sounds and balances. Much of it
 * concerns rewards still on their way, so the frame counts are part of what is tested: they place
 * a tap or an exit before, during or after a pay-out. A finished run is imitated by filling the
 * shared framework data and then opening the home screen, in that order. Loops over several cases
 * launch again for each one, but what the test does not reset may stay in the save.
 */
#include "engine/symbol/Library.h"
#include "framework/GameScene.h"
#include "progress/CanManager.h"
#include "progress/InvenManager.h"
#include "support/HomeTest.h"
#include "ui/fx/FeverRain.h"
#include "ui/home/SceneMain.h"

namespace {

using framework::Framework;
using framework::GameScene;

class HomeScreen : public support::HomeTest {
protected:
    // A tab at x 0 is in view; a positive x lies to the right of it and a negative one to the
    // left.
    static double tabX(std::string_view tab) { return Framework::root().child(tab).x; }

    // Leaves behind what a run would: a new can, the chicks caught, the bonus and the experience.
    // The fields must be filled before home is opened, since the opened screen plays them back.
    // The chicks count towards the can and the experience, while the bonus alone reaches the gold
    // balance: 120 and 250 end as 120 experience and 250 gold.
    void returnFromRun(int chicks, int bonus) {
        auto& data = Framework::data();
        data.new_can = progress::CanManager::getInstance().push(chicks, 0);
        data.setGetGold(chicks);
        data.get_bonus_gold = bonus;
        data.isNotExp = false;
        progress::GoldManager::getInstance().addCoinExp(chicks);
        game->open("home");
    }

    /// The chick in front of all, once one has fallen in since the last popup opened.
    std::shared_ptr<engine::DisplayObject> chickOnTop() {
        // Reads the last child afresh on each call, because the list changes while frames pass.
        // The shared pointer handed back keeps the chick alive even after it leaves the stage, so
        // a caller can still ask it about that.
        const auto top = [] { return Framework::root().children().back(); };
        stepUntil([&top] { return dynamic_cast<ui::FeverRain*>(top().get()) != nullptr; });
        return top();
    }
};

TEST_F(HomeScreen, TabsSlideAndASecondTapTurnsThemRound) {
    launchVeteran();
    // Six frames leave the slide unfinished, which the positive x of the main tab shows. The
    // second tap therefore lands in mid-slide, and both tabs must still end exactly in their
    // places.
    tap("btn_shop", 6);
    EXPECT_GT(tabX("scene_main"), 0);
    tap("btn_custom");
    EXPECT_EQ(tabX("scene_custom"), 0);
    EXPECT_EQ(tabX("scene_shop"), -1920);
    EXPECT_EQ(node("btn_custom").currentFrame(), 2);
    EXPECT_EQ(node("btn_shop").currentFrame(), 1);
}

TEST_F(HomeScreen, ShowsTheEquippedPetsName) {
    launchVeteran();
    // The pet is equipped after the launch, so the label has to follow the change without the
    // screen being rebuilt.
    progress::InvenManager::getInstance().equip(3);
    EXPECT_EQ(textOf("scene_main.tf_name"), "Hopscotch");
}

TEST_F(HomeScreen, TheTutorialLeadsToTheStartButtonAndNowhereElse) {
    launchWith({{"tutori", 2}});
    for (const auto* hidden : {"gift", "btn_more", "btn_option"})
        EXPECT_FALSE(shows(hidden)) << hidden;
    tap("btn_shop", 20);
    // The start button does nothing yet either: until the hint has appeared, a tap on it leaves
    // the player at home.
    tap("btn_start", 20);
    EXPECT_EQ(tabX("scene_main"), 0);
    EXPECT_TRUE(shows("btn_start"));

    waitFor("Res_tutori_start", 30);
    tap("Res_tutori_start.btn", 31);
    EXPECT_TRUE(Framework::scene().is(GameScene::GAME));
    EXPECT_FALSE(shows("Res_tutori_start"));
}

TEST_F(HomeScreen, TheStartHintLeavesThePetsNameInSight) {
    launch();
    waitFor("Res_tutori_start", 90);
    step(12);
    const auto bubble = drive::findNode("Res_tutori_start.bubble")->bounds;
    const auto name = drive::findNode("scene_main.tf_name")->bounds;
    // The y axis points down, so the bubble's lower edge must not pass the label's upper one.
    EXPECT_LE(bubble.y + bubble.height, name.y);
}

TEST_F(HomeScreen, TheStartHintDoesNotPlayOverADialog) {
    launch();
    // Opens a dialog, and the hint must stay away while it is up. The second back closes it, after
    // which the start button works.
    back();
    step(70);
    EXPECT_FALSE(shows("Res_tutori_start"));
    back();
    tap("btn_start", 31);
    EXPECT_TRUE(Framework::scene().is(GameScene::GAME));
}

TEST_F(HomeScreen, TheOtherHintsWaitForTheirOwnerAndThenTap) {
    struct Case {
        const char* symbol;
        // firstTap is the frame on which the hand starts to play, lastFrame the one on which the
        // hint comes to rest.
        int firstTap, lastFrame, completions;
    };
    launchVeteran();
    for (const Case& c :
         {Case{"Res_tutori_reward", 59, 59, 0}, Case{"Res_tutori_upgrade", 71, 107, 1}}) {
        SCOPED_TRACE(c.symbol);
        const auto hint = Framework::root().addChild(engine::instantiate(c.symbol));
        const auto& hand = hint->child<engine::Clip>("hand");
        int completions = 0;
        hint->listen(*hint, engine::Event::COMPLETE, [&completions] { ++completions; });
        // Nothing may move before play() is called. Had the hint run on by itself in these ten
        // frames, the hand would already be playing at the first check below.
        step(10);
        hint->play();
        // From frame 1, firstTap - 1 steps reach firstTap. For 59 that is 57 steps with the hand
        // still, and one more that sets it off.
        step(c.firstTap - 2);
        EXPECT_FALSE(hand.isPlaying());
        step();
        EXPECT_TRUE(hand.isPlaying());
        step(200);
        EXPECT_EQ(hint->currentFrame(), c.lastFrame);
        EXPECT_EQ(completions, c.completions);
        hint->removeFromParent();
    }
}

TEST_F(HomeScreen, ShakenSlotsComeBackToTheirPlaces) {
    launchVeteran();
    node<ui::SceneMain>("scene_main").showNotEnoughSlot();
    step(2);
    EXPECT_TRUE(shows("Res_fx_not_enough_slot"));
    // Two frames in, the slot must be off its place; otherwise the check for 560 at the end would
    // pass without any shaking.
    EXPECT_NE(node("slot3").x, 560);
    step(120);
    EXPECT_FALSE(shows("Res_fx_not_enough_slot"));
    EXPECT_EQ(node("slot3").x, 560);
}

TEST_F(HomeScreen, NothingOpensOnceARunIsStarting) {
    launchVeteran();
    tap("btn_start", 5);
    back();
    tap("btn_option", 60);
    EXPECT_TRUE(Framework::scene().is(GameScene::GAME));
    EXPECT_EQ(countOf("Res_pop_option"), 0);
    EXPECT_EQ(countOf("Res_pop_exit"), 0);
}

TEST_F(HomeScreen, AsksOneQuestionAVisitAndPaysForAYes) {
    launchVeteran({{"play_count", 6}, {"gold", 0}});
    tap("btn_yes", 70);
    EXPECT_EQ(countOf("Res_pop_ask"), 1) << "too early to answer";
    // These frames carry the question past the time in which it ignores its buttons, and the same
    // tap now pays 10 gold.
    step(20);
    tap("btn_yes", 61);
    EXPECT_EQ(gold(), 10);

    game->open("home");
    step(90);
    // Empties the log, so that only the sounds following the answer are counted.
    game->takeLog();
    tap("btn_yes", 400);
    EXPECT_EQ(std::ranges::count(game->takeLog().sounds, "sound_key"), 10) << "one for each chick";

    game->open("home");
    step(90);
    tap("btn_no", 90);
    // Still the 10 from the first answer: the chicks of the second visit were not caught, and a no
    // pays nothing.
    EXPECT_EQ(gold(), 10);

    launch();
    EXPECT_EQ(countOf("Res_pop_ask"), 0);
}

TEST_F(HomeScreen, AQuestionsChicksDoNotFollowThePlayerIntoARun) {
    launchVeteran({{"play_count", 4}});
    back();  // the second question is the one that pays in chicks
    game->open("home");
    step(90);
    tap("btn_yes", 40);
    // Without rain at this point, the count of 0 after the change of scene would prove nothing.
    ASSERT_GT(countOf("Res_fever_rain"), 0);
    Framework::scene().goGame();
    step(91);
    EXPECT_EQ(countOf("Res_fever_rain"), 0);
}

TEST_F(HomeScreen, AQuestionsChicksAreNotSeenOverTheNextRunsTitle) {
    launchVeteran({{"play_count", 4}});
    back();
    game->open("home");
    step(90);
    tap("btn_yes", 40);
    ASSERT_GT(countOf("Res_fever_rain"), 0);
    tap("btn_start", 0);
    stepUntil([] { return Framework::scene().is(GameScene::GAME); });
    ASSERT_TRUE(shows("Res_PopTitle"));
    int framesWithChicks = 0;
    // Looks at every frame of the title, as a chick seen for a single frame would be missed by one
    // check at the end. The limit of 120 ends the loop if the title never goes.
    for (int frame = 0; shows("Res_PopTitle") && frame < 120; ++frame) {
        framesWithChicks += countOf("Res_fever_rain") > 0;
        step();
    }
    EXPECT_EQ(framesWithChicks, 0);
}

TEST_F(HomeScreen, AFallingChickLeavesADialogsButtonsToTheDialog) {
    const engine::Point onTheDialog{320, 440};  // off its buttons
    // Puts a chick under the finger and returns the gold that one tap brings: 5 if the chick was
    // caught, 0 if something else took the tap.
    const auto catchAt = [this](engine::Point at) {
        const auto chick = chickOnTop();
        chick->setPosition(at);
        const int before = gold();
        game->tapAt(at);
        return gold() - before;
    };
    struct Case {
        const char* rain;
        std::function<void()> rainUnderADialog;
        const char* dialog;
        const char* button;
    };
    const std::vector<Case> cases{
        {"a question's",
         [&, this] {
             back();  // the second question is the one that pays in chicks
             game->open("home");
             step(90);
             tap("btn_yes", 0);  // and the next visit asks the third
             // The home screen's own buttons are no dialog's.
             EXPECT_EQ(catchAt(drive::findNode("btn_start")->bounds.centre()), 5);
             game->open("home");
         },
         "Res_pop_ask", "btn_yes"},
        {"the fever's",
         [this] {
             back();
             tap("gift");  // closing it starts the first fever
             back();
             step(60);
             game->tapAt({320, 480});
             waitFor("Res_fever_rain");
             back();  // the exit question
         },
         "Res_pop_exit", "btn_no"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rain);
        launchVeteran({{"play_count", 6}});
        c.rainUnderADialog();
        // Long enough for a question to accept an answer, which it refuses right after it opens.
        step(100);
        ASSERT_EQ(countOf(c.dialog), 1);
        EXPECT_EQ(catchAt(onTheDialog), 5);

        const auto chick = chickOnTop();
        // Over a button the dialog wins: the chick stays on the stage and the dialog closes. Over
        // the rest of the dialog, as checked just before, the chick is caught.
        chick->setPosition(drive::findNode(c.button)->bounds.centre());
        game->tap(c.button);
        EXPECT_TRUE(chick->onStage()) << "caught instead";
        step(30);
        EXPECT_EQ(countOf(c.dialog), 0);
    }
}

TEST_F(HomeScreen, PlaysBackTheCanThenTheBonusThenTheExperience) {
    launchVeteran({{"gold", 0}});
    step(90);
    returnFromRun(120, 250);
    step(30);
    // The three parts come one after another: the can fills its slot while gold is 0, then the
    // label appears with 250 gold paid and the experience still at 0, and only then does the
    // counter climb to 120.
    EXPECT_FALSE(shows("slot0"));
    waitFor("slot0", 40);
    EXPECT_EQ(gold(), 0);

    waitFor("Res_fx_gold", 70);
    EXPECT_EQ(gold(), 250);
    EXPECT_EQ(textOf("tf_coin"), "0");
    step(120);
    EXPECT_EQ(textOf("tf_coin"), "120");
    EXPECT_EQ(gold(), 250);
}

TEST_F(HomeScreen, TheBonusIsPaidOnceWhenThePlayerLeavesBeforeItsTurn) {
    const std::map<std::string, std::function<void()>> ways{
        {"the next run", [this] { tap("btn_start", 40); }},
        {"background", [this] { game->away(1000); }},
        {"quitting", [this] { launch(); }},
    };
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(name);
        launchVeteran({{"gold", 0}});
        returnFromRun(120, 250);
        // Five frames are well before the bonus is due, as the can has not even reached its slot
        // by frame 30. Leaving must therefore pay the 250 at once, and the later check shows that
        // its usual turn does not pay it again.
        step(5);
        leave();
        EXPECT_EQ(gold(), 250);
        step(300);
        EXPECT_EQ(gold(), 250);
        EXPECT_EQ(countOf("Res_fx_gold"), 0);
    }
}

TEST_F(HomeScreen, ARewardOnItsWayIsPaidInFullButNotShownInTheRun) {
    struct Case {
        std::string name;
        nlohmann::json save;
        std::function<void()> earn;
        int gold;
        int gems;
    };
    // Holds 40 gold and 2 gems but is expected to pay 80 and 2: the gold is doubled, the gems are
    // not.
    const nlohmann::json premiumCan = {
        {"gold", 40}, {"gem", 2}, {"type", 1}, {"premium", true}, {"time", date - kHour}};
    const std::vector<Case> cases{
        {"a can collected",
         {{"ar_can", nlohmann::json::array({premiumCan})}},
         [this] { tap("slot0", 0); },
         80,
         2},
        {"the last run's bonus and experience", nlohmann::json::object(),
         [this] {
             returnFromRun(120, 250);
             waitFor("Res_fx_gold", 200);
         },
         250, 0},
        {"the last run's can", nlohmann::json::object(), [this] { returnFromRun(10, 0); }, 0, 0},
        {"a gold pack bought",
         {{"gem", 50}},
         [this] {
             tap("btn_shop");
             tap("btn1", 5);
             tap("btn_main", 20);
         },
         500,
         0},
        // These have no queue of a screen's own.
        {"the gem box",
         {{"coin_exp", 1040}, {"time_box", date - 13 * kHour}},
         [this] {
             tap("view_box");
             waitFor("Res_fx_gem", 90);
             step(10);  // the label outstays its queue
         },
         0,
         10},
        {"a first visit to a page", nlohmann::json::object(),
         [this] {
             tap("btn_like", 20);
             tap("btn_back", 59);  // the gems come a second after the return
         },
         0, 10},
        // Last, as the count of plays stays in the save.
        {"a question's gold", {{"play_count", 3}}, [this] { tap("btn_yes", 0); }, 10, 0},
    };
    for (const auto& [name, save, earn, paidGold, paidGems] : cases) {
        SCOPED_TRACE(name);
        nlohmann::json fields = {{"gold", 0}, {"gem", 0}};
        // A case's own fields replace the zeros, so the gold pack starts with 50 gems and ends
        // with 0 gems and 500 gold.
        fields.update(save);
        launchVeteran(fields);
        step(70);
        earn();
        // No frames pass between earning and starting, so the reward is still under way when the
        // run begins.
        tap("btn_start", 0);
        stepUntil([this] { return game->state()["scene"] == "game"; });
        ASSERT_TRUE(shows("Res_PopTitle"));
        // The title stands longer than any of these pay-outs takes.
        int framesWithLabels = 0;
        int framesWithFliers = 0;
        for (int frame = 0; shows("Res_PopTitle") && frame < 120; ++frame) {
            // The sum is compared with 0 before it is added, so a frame counts once however many
            // labels it shows.
            framesWithLabels += countOf("Res_fx_gold") + countOf("Res_fx_gem") > 0;
            framesWithFliers +=
                countOf("Res_twCoin") + countOf("Res_twGem") + countOf("Res_slot_can_img") > 0;
            step();
        }
        EXPECT_EQ(framesWithLabels, 0);
        EXPECT_EQ(framesWithFliers, 0);
        EXPECT_EQ(gold(), paidGold);
        EXPECT_EQ(gems(), paidGems);
    }
}

TEST_F(HomeScreen, RebuildingItLeavesNothingBehind) {
    launchVeteran();
    const auto liveAfterRebuild = [this] {
        game->open("home");
        step(600);
        return game->state()["live"];
    };
    // The baseline is taken after a rebuild and 600 frames, when passing effects have had time to
    // go. Later rebuilds must then match it exactly.
    const auto first = liveAfterRebuild();
    // This screen is replaced by the next open with no frames stepped in between, which covers one
    // torn down before it has settled.
    game->open("home");
    EXPECT_EQ(liveAfterRebuild()["objects"], first["objects"]);
    EXPECT_EQ(liveAfterRebuild()["listeners"], first["listeners"]);
}

}  // namespace
