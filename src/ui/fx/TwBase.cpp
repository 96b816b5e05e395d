/*
 * Launches tokens that fly from a point to an icon on the root and then vanish. Each create()
 * plays a sound and names a symbol and an icon; launch() places the token, starts the flight with
 * tw() and ties it to the home screen. Token and icon are both children of the root, so the icon's
 * x and y serve as the goal without conversion.
 */
#include "ui/fx/TwBase.h"

#include <array>

#include "engine/core/Random.h"
#include "engine/symbol/Library.h"
#include "framework/Framework.h"
#include "framework/GameScene.h"
#include "framework/GameSound.h"

namespace ui {
namespace {

using framework::Framework;
namespace ease = engine::ease;

constexpr double kFlightSeconds = 0.5;
// Picked at random, so that a row of tokens fans out.
constexpr std::array<engine::Easing, 3> kCurves{ease::regularOut, ease::linear, ease::regularIn};

}  // namespace

std::shared_ptr<TwBase> TwBase::launch(std::string_view symbol, engine::Point at,
                                       std::string_view icon) {
    auto token = engine::instantiate<TwBase>(symbol);
    token->touchable = false;
    token->setPosition(at);
    token->setScale(kScale);
    // A pay-out can outlast the home screen, and a token with nowhere to go would stay for ever.
    const DisplayObject* target = Framework::root().find(icon);
    if (target) Framework::root().addChild(token);
    token->tw(target);
    goesWithTheHomeScreen(*token);
    return token;
}

bool onHomeScreen() {
    return Framework::scene().is(framework::GameScene::HOME);
}

void goesWithTheHomeScreen(engine::DisplayObject& effect) {
    effect.listen(Framework::scene(), engine::Event::CHANGE, [&effect] {
        if (!onHomeScreen()) effect.removeFromParent();
    });
}

void TwBase::tw(const DisplayObject* target) {
    // launch() passes null when the root has no such icon; the token is then neither added nor
    // moved, yet the caller still gets it.
    if (!target) return;
    // Only y gets the random curve. Both coordinates take the same half second, so tokens sent
    // together part on the way and meet at the icon.
    const engine::Easing curve = engine::randomOf(kCurves);
    const auto flight = engine::seconds(kFlightSeconds);
    tween(*this, &TwBase::x, {x, target->x, flight});
    tween(*this, &TwBase::y, {y, target->y, flight, curve}).then([this] { removeFromParent(); });
}

std::shared_ptr<TwBase> TwCoin::create(double x, double y, bool toExp) {
    Framework::sound().gem();
    return launch("Res_twCoin", {x, y}, toExp ? "icon_exp" : "icon_coin");
}

std::shared_ptr<TwBase> TwGem::create(double x, double y) {
    Framework::sound().gem2();
    return launch("Res_twGem", {x, y}, "icon_gem");
}

std::shared_ptr<TwBase> TwExp::create(double x, double y) {
    Framework::sound().grow();
    return launch("Res_twExp", {x, y}, "icon_exp");
}

}  // namespace ui
