/*
 * Shows a score with a word of praise on one shared clip. During a run, create() fills that clip
 * through init(), places it and adds it to the root; at other times it does nothing. A score stays
 * for three seconds, and in that time only an equal or higher one replaces it.
 */
#include "ui/fx/FxScore.h"

#include <array>

#include "engine/core/AppState.h"
#include "engine/display/TextField.h"
#include "engine/symbol/Library.h"
#include "framework/Framework.h"
#include "framework/GameScene.h"

namespace ui {
namespace {

using framework::Framework;

struct Praise {
    int above;
    const char* word;
};
constexpr std::array<Praise, 7> kPraise{{{405, "OMG!"},
                                         {320, "Crazy!"},
                                         {245, "Perfect!"},
                                         {180, "Great!"},
                                         {125, "Cool"},
                                         {80, "Nice"},
                                         {20, "Good"}}};

constexpr engine::Point kPlace{320, 400};
constexpr double kFromY = 320;
constexpr double kToY = 300;
constexpr double kRiseSeconds = 1;
constexpr double kShownMs = 3000;

// The table runs from high to low, so the first match is the best. Each bound is exclusive: 406
// gives "OMG!", 405 gives "Crazy!", and 20 or less gives no word.
const char* praiseFor(int score) {
    for (const Praise& praise : kPraise) {
        if (score > praise.above) return praise.word;
    }
    return "";
}

struct Reused {
    std::shared_ptr<FxScore> clip = engine::instantiate<FxScore>("Res_fxScore");
};

}  // namespace

void FxScore::create(int score) {
    if (!Framework::scene().is(framework::GameScene::GAME)) return;
    const auto& clip = engine::shared<Reused>().clip;
    clip->init(score);
    clip->setPosition(kPlace);
    Framework::root().addChild(clip);
}

void FxScore::init(int score) {
    if (score < shown_) return;
    shown_ = score;
    child<engine::TextField>("tf1").setText("+" + std::to_string(score));
    child<engine::TextField>("tf2").setText(praiseFor(score));

    // The old timer has to go, or it would take a newer score away before its three seconds are
    // up.
    timeOut_.cancel();
    timeOut_ = after(kShownMs, [this] {
        shown_ = 0;
        removeFromParent();
    });
    rise_.cancel();
    rise_ = tween(*this, &FxScore::y,
                  {kFromY, kToY, engine::seconds(kRiseSeconds), engine::ease::regularIn});
}

}  // namespace ui
