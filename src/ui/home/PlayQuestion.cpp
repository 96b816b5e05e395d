/*
 * Looks for the first table row whose play count is reached and whose flag is still enabled, and
 * opens its popup, which stays unseen for a second. The flag goes to the first-time log as the
 * popup opens, not when it is answered, so a refusal counts as asked. COMPLETE pays the row's
 * reward, in gold or in falling chicks.
 */
#include "ui/home/PlayQuestion.h"

#include <algorithm>
#include <array>

#include "framework/GameScene.h"
#include "framework/Localizing.h"
#include "progress/FirstTime.h"
#include "ui/fx/FeverRain.h"
#include "ui/fx/PayOut.h"
#include "ui/fx/TwBase.h"
#include "ui/popup/PopAsk.h"

namespace ui {
namespace {

using framework::Framework;

// Rows share message keys, so the flag is what tells them apart. The reward is also handed to the
// message text.
struct Question {
    unsigned flag;
    int plays;
    int reward;
    std::string_view key;
};

constexpr std::string_view kChickQuestion = "PopAsk-msg3";  // pays in falling chicks, not gold
// The search runs from the top and takes one row a call, so the rows stay in rising order of
// plays. With 20 plays and no flag used, 100 is asked first and 101 on the next call.
constexpr std::array<Question, 10> kQuestions{{
    {100, 3, 10, "PopAsk-msg1"},
    {101, 4, 10, kChickQuestion},
    {102, 6, 5, "PopAsk-msg2"},
    {103, 7, 10, "PopAsk-msg4"},
    {104, 8, 20, "PopAsk-msg5"},
    {105, 9, 20, "PopAsk-msg6"},
    {106, 11, 20, "PopAsk-msg1"},
    {107, 13, 30, "PopAsk-msg2"},
    {108, 15, 30, kChickQuestion},
    {109, 17, 30, "PopAsk-msg4"},
}};

constexpr double kRevealDelayMs = 1000;
constexpr double kChickGapMs = 500;

void pay(const Question& question) {
    if (question.key != kChickQuestion) {
        PayOut::play({.amount = question.reward,
                      .tokenScale = TwBase::kScale,
                      .tokens = PayOut::kMaxTokens});
        return;
    }
    // Ten chicks are spread over 4500 ms. The timers belong to the app, so they can come due
    // during a run; those chicks are dropped, not postponed.
    for (int k = 0; k < question.reward; ++k) {
        engine::appOwner().after(k * kChickGapMs, [] {
            // Over a run they would hide the blocks and take the player's touches.
            if (Framework::scene().is(framework::GameScene::HOME)) FeverRain::create();
        });
    }
}

// The home screen gets a moment to itself first.
void revealLater(PopAsk& popup) {
    popup.alpha = 0;
    // Alpha alone would leave the unseen buttons open to taps.
    popup.touchChildren = false;
    popup.after(kRevealDelayMs, [&popup] {
        popup.alpha = 1;
        popup.touchChildren = true;
        // Its entrance played unseen.
        for (const auto& part : popup.children()) {
            if (auto* clip = part->asClip()) clip->gotoAndPlay(1);
        }
    });
}

}  // namespace

void askPlayQuestion() {
    auto& data = Framework::data();
    const auto due = std::ranges::find_if(kQuestions, [&data](const Question& question) {
        return data.memoryLoad().play_count >= question.plays && data.isEnable(question.flag);
    });
    if (due == kQuestions.end()) return;

    const auto popup = PopAsk::create();
    revealLater(*popup);
    popup->need = due->plays;
    popup->msg(framework::Localizing::get(due->key, due->reward));
    popup->listenOnce(*popup, engine::Event::COMPLETE, [question = *due] { pay(question); });
    progress::logFirstTime(due->flag, fmt::format("PopAsk-{}", due->plays));
}

}  // namespace ui
