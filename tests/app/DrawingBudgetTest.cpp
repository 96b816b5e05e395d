#include "engine/render/Renderer.h"
#include "framework/Framework.h"
#include "framework/Localizing.h"
#include "progress/Buffs.h"
#include "progress/InvenManager.h"
#include "run/fx/FxGuard.h"
#include "support/Bot.h"
#include "support/BusyRun.h"
#include "support/RunTest.h"

namespace {

struct DrawingBudgetTest : support::RunTest {
    int drawCalls() {
        game->shot();
        return game->renderer().drawCalls();
    }
    int misses() { return game->renderer().cache().misses(); }
};

TEST_F(DrawingBudgetTest, ARunTakesFewCallsAndRasterisesNothingAfterItsFirstFrame) {
    constexpr int kFramesBetweenShots = 7;
    options.lang = "ko";
    enterRun(5, {7});
    progress::InvenManager::getInstance().equip(7);
    framework::Framework::logic().dressRunningPet();
    game->shot();
    const int missesAtFirst = misses();

    support::Bot bot(*game);
    const auto watch = [&](const char* what, int frames, bool playing = false) {
        for (int frame = 0; frame < frames; frame += kFramesBetweenShots) {
            playing ? void(bot.play(kFramesBetweenShots)) : step(kFramesBetweenShots);
            ASSERT_LE(drawCalls(), 12) << what << ", frame " << frame;
            ASSERT_EQ(misses(), missesAtFirst) << what << ", frame " << frame;
        }
    };
    watch("the title", 100);
    support::makeRunBusy(*game);
    run::FxGuard::create("buff_" + std::to_string(progress::SpikeGuard::kId));
    watch("a busy run", 200, true);
    back();
    watch("the pause", 21);
    tap("btn_resume", 0);
    watch("the countdown", 190);
    pet().gameover(run::PlayerEvent::kFire);
    watch("dying", 120);
    EXPECT_TRUE(shows("btn_ok"));
}

TEST_F(DrawingBudgetTest, EveryHomeTabTakesFewCalls) {
    launchVeteran();
    for (const char* tab : {"btn_shop", "btn_drill", "btn_custom", "btn_main"}) {
        tap(tab, 60);
        EXPECT_LE(drawCalls(), 30) << tab;
    }
}

TEST_F(DrawingBudgetTest, APopupIsReadyBeforeItOpensInWhateverLanguage) {
    launchVeteran();
    for (const char* language : {"en", "pt"}) {
        framework::Localizing::setMode(language);
        game->shot();
        while (game->renderer().warmUp(std::chrono::steady_clock::now() + std::chrono::hours(1))) {
        }
        const int before = misses();
        back();
        step(30);
        game->shot();
        EXPECT_TRUE(shows("btn_yes"));
        EXPECT_EQ(misses(), before) << language;
        back();
        step(30);
    }
}

}  // namespace
