/*
 * Shows the lesson of the saved tutorial step ahead of a run, then calls `start`. Steps 0 to 2
 * have lessons, and step 2 can lead on to a gift box and a tip, whose click then starts play. The
 * waiting listeners and timers belong to the run, so a run that ends early cuts the chain and
 * `start` is not called.
 */
#include "app/RunTutorial.h"

#include <string>

#include "engine/display/InputEvent.h"
#include "engine/display/TextField.h"
#include "engine/symbol/Library.h"
#include "framework/Localizing.h"
#include "mobile/FlurryManager.h"
#include "progress/BuffManager.h"
#include "progress/FirstTime.h"
#include "run/RunState.h"
#include "ui/popup/PopMysteryBox.h"

namespace app {

namespace {

using engine::Event;
using framework::Framework;
using mobile::FlurryManager;
using progress::takeFlag;
using Run = engine::EventDispatcher;
using Start = std::function<void()>;

constexpr int kGiftStep = 2;
constexpr int kLastLoggedStep = 4;
constexpr unsigned kFirstRunFlag = 0;
constexpr int kGiftPet = 3;
constexpr double kLessonDelayMs = 500;
constexpr double kLessonMs = 2500;

void showDuring(Run& run, const std::shared_ptr<engine::Clip>& clip) {
    Framework::root().addChild(clip);
    // The clip owns this listener and captures itself by reference, as a shared pointer here would
    // make it keep itself alive.
    clip->listen(run, Event::COMPLETE, [&self = *clip] { self.removeFromParent(); });
}

void showTip(Run& run, const Start& start) {
    const auto tip = engine::instantiate("Res_pop_tip1");
    tip->child<engine::TextField>("tf").setText(framework::Localizing::get("buff_1"));
    showDuring(run, tip);
    FlurryManager::action("tutori2-tip1");
    run.listenOnce(*tip, engine::PointerEvent::CLICK, [tip, start] {
        // The run's pet was dressed before the gift box opened, so it has to take on its look
        // again.
        Framework::logic().dressRunningPet();
        progress::BuffManager::init();  // so that the gift's double jump counts in this very run
        tip->removeFromParent();
        FlurryManager::action("tutori2-tip2");
        start();
    });
}

void giveGift(Run& run, const Start& start) {
    run.listenOnce(*ui::PopMysteryBox::create(kGiftPet), Event::REMOVED_FROM_STAGE,
                   [&run, start] { showTip(run, start); });
}

void showLesson(Run& run, int step, const Start& start) {
    const auto lesson = engine::instantiate("Res_pop_tutori_stage");
    auto& view = lesson->child<engine::Clip>("view_tutorial");
    view.gotoAndStop("tutori" + std::to_string(step));
    if (step == 0) {
        view.play();
    } else {
        view.after(kLessonDelayMs, [&view] { view.play(); });
    }
    showDuring(run, lesson);

    const auto finish = [&run, step, lesson, start] {
        lesson->removeFromParent();
        if (step == kGiftStep && takeFlag(progress::kGiftPetFlag)) {
            giveGift(run, start);
        } else {
            start();
        }
    };
    // Step 2 lasts as long as its animation. Steps 0 and 1 end after 2500 ms, of which step 1
    // spends the first 500 waiting to play.
    if (step == kGiftStep) {
        run.listenOnce(view, Event::COMPLETE, finish);
    } else {
        run.after(kLessonMs, finish);
    }
}

}  // namespace

bool RunTutorial::hasLesson() {
    return run::tutorialStep() <= kGiftStep;
}

void RunTutorial::play(Run& run, const Start& start) {
    const int step = run::tutorialStep();
    if (step == 0) takeFlag(kFirstRunFlag);
    if (hasLesson()) {
        showLesson(run, step, start);
    } else {
        start();
    }
    // `step` was read before `start` could run. Logging goes on to step 4, beyond the last lesson.
    if (step <= kLastLoggedStep) {
        FlurryManager::action("game-tutori" + std::to_string(step) + "-start");
    }
}

}  // namespace app
