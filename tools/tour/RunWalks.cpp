/*
 * Walks through the parts of the game that are played: the three lessons, a run with its items and
 * guards, the ways a run ends, and the intro. They start a run or scene as a player would, then
 * change the game's data or create effects directly to reach states that play alone would bring
 * late or by chance.
 */
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "app/DrillGame.h"
#include "app/GameLogic.h"
#include "drive/Scenery.h"
#include "framework/GameData.h"
#include "framework/GameScene.h"
#include "run/fx/FxGuard.h"
#include "run/fx/FxStage.h"
#include "run/pet/PetGpu.h"
#include "tour/Guide.h"
#include "tour/Walks.h"
#include "ui/popup/PopGameover.h"

namespace tour {
namespace {

using framework::Framework;

// Sets what the run has earned before the blow lands, so that the popups which follow pay these
// sums.
void endRun(int gold, int gems) {
    Framework::data().setGetGold(gold);
    Framework::data().setGetGem(gems);
    app::GameLogic::getInstance().drillGame->pet->damage("block");
}

}  // namespace

void walkLessons(Guide& guide) {
    for (int lesson = 0; lesson <= 2; ++lesson) {
        guide.launch({{"tutori", lesson}});
        if (lesson == 0) guide.show("first home", 60);
        guide.game().set("tutori", lesson);  // or the first would be passed over
        Framework::scene().goGame();
        guide.waitFor("view_tutorial");
        // Lessons count from 0 in the save but from 1 in the names, so "tutori" 2 is shown as
        // "lesson 3".
        guide.show(fmt::format("lesson {}", lesson + 1), 60);
    }
    // There is no launch in between: the gift pet comes out of the third lesson, still running
    // from the last pass.
    guide.waitFor("Res_pop_new_character");
    guide.show("gift pet", 60);
    guide.tap("Res_pop_new_character.btn_ok");
    guide.show("tip");

    // The lessons are over in this save, and it holds a single can.
    guide.launchVeteran({{"tutori", 3}, {"ar_can", {{{"gold", 5}, {"gem", 0}, {"type", 0}}}}});
    guide.show("first can");
}

void walkRun(Guide& guide) {
    guide.launchVeteran({{"coin_best", 20}});
    guide.game().tap("btn_start");
    guide.waitFor("Res_PopTitle");
    guide.show("run title", 30);
    guide.step(70);
    guide.game().free(9000);
    guide.show("run", 420);
    for (const int item : {1, 2, 4}) guide.game().item(item);
    guide.show("items", 40);
    run::FxStage::create(10);
    guide.show("new stage", 30);
    // Lets the stage notice pass, so that it is not in the shots of the guards.
    guide.step(120);
    for (const auto* guard : {"buff_6", "buff_14", "buff_15"}) {
        guide.game().free(9000);
        const auto notice = run::FxGuard::create(guard);
        guide.show(fmt::format("guard {}", guard), 20);
        // Each notice is removed by hand, or it could still be standing when the next is shown.
        notice->removeFromParent();
    }
    guide.back();
    guide.show("pause", 40);
    guide.tap("btn_resume");
    // The tap has already let 40 frames pass, so this is the countdown a little way in.
    guide.show("countdown");
}

void walkEndings(Guide& guide) {
    guide.launchCollector({{"coin_best", 20}});
    guide.tap("btn_start");
    guide.step(100);
    // The test itself does the hitting: every 5 frames it strikes the pet again until the offer
    // appears, as one blow may not end the run. It looks for the popup first, so no blow falls
    // once the offer stands.
    guide.stepUntil(
        [] {
            if (drive::findNode("Res_pop_continue")) return true;
            endRun(9999, 99);
            return false;
        },
        "the offer to continue");
    guide.show("continue", 40);
    // Turns down the offer to continue, which leads on to the interstitial and then the results.
    guide.back();
    guide.waitFor("standin_interstitial");
    guide.show("interstitial", 40);
    guide.tap("standin_interstitial.btn_close");
    guide.show("new best", 60);
    guide.game().tapAt({20, 20});
    guide.show("game over", 130);
    guide.tap("movie.btn");
    guide.show("video");
    // Waits for the node to go, the reverse of waitFor(), because the doubled reward is shown
    // after the video.
    guide.stepUntil([] { return !drive::findNode("standin_video"); }, "the video's end");
    guide.show("game over, doubled", 100);

    guide.options.device = device::Model::desktop;
    guide.launchVeteran({{"coin_best", 50}});
    // The popup is created without playing. The best of 50 is above both sums, 0 and 30, and only
    // the second pass sets isNotReward.
    for (const auto& [gold, screen] : {std::pair{0, "nothing earned"}, {30, "no free slot"}}) {
        // Called before the fields are set, so that each pass starts from a new run's data.
        Framework::data().gameInit();
        Framework::data().isNotReward = gold > 0;
        Framework::data().setGetGold(gold);
        const auto popup = ui::PopGameover::create();
        guide.show(screen, 100);
        popup->removeFromParent();
    }
}

void walkIntro(Guide& guide) {
    constexpr int kThumb = 1;
    constexpr engine::Point kRight{230, 910};
    guide.launchVeteran();
    guide.game().open("intro");
    guide.show("sound prompt", 40);
    guide.game().tapAt({320, 600});
    guide.show("farm", 100);
    // Held down from the farm through the hurdle and the factory, and released only when the
    // ending has come.
    guide.game().press(kThumb, kRight);
    guide.show("hurdle", 150);
    // A second touch while the thumb still holds.
    guide.game().tapAt({540, 910});
    guide.waitFor("Res_bg_siren");
    guide.show("factory", 90);
    guide.waitFor("Res_mc_ending");
    guide.game().release(kThumb);
    // Stops early if the ending has left the stage, so there are at most four shots, 100 frames
    // apart.
    for (int part = 1; part <= 4 && drive::findNode("Res_mc_ending"); ++part) {
        guide.show(fmt::format("ending {}", part), 100);
    }
}

}  // namespace tour
