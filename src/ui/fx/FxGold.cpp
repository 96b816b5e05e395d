/*
 * Floats labels up from a point, with a separate pool for each of the three kinds. launch() takes
 * one from its pool, places it and starts the rise; the caller sets the number afterwards with
 * setValue(). Leaving the stage, for whatever reason, is what sends a label back.
 */
#include "ui/fx/FxGold.h"

#include "engine/core/AppState.h"
#include "engine/display/TextField.h"
#include "engine/symbol/Library.h"
#include "framework/Framework.h"
#include "framework/StageData.h"
#include "framework/util/ObjectPool.h"
#include "ui/fx/TwBase.h"

namespace ui {
namespace {

constexpr double kRise = 100;
constexpr double kQuickSeconds = 1;
constexpr double kSlowSeconds = 2;

template <class Label>
constexpr const char* kSymbol = "Res_fx_gold";
template <>
constexpr const char* kSymbol<FxGem> = "Res_fx_gem";
template <>
constexpr const char* kSymbol<FxExp> = "Res_fx_exp";

// Label makes each pool a type of its own, so a gem's symbol is never handed out as gold.
template <class Label>
struct Pool : framework::ObjectPool<FxGold> {
    Pool() {
        onCreate = [] { return engine::instantiate<Label>(kSymbol<Label>); };
    }
};

}  // namespace

template <class Label>
std::shared_ptr<FxGold> FxGold::launch(engine::Point at, double seconds) {
    const std::shared_ptr<FxGold> label = engine::shared<Pool<Label>>().getInstance();
    label->touchable = false;
    // Exactly (0, 0) stands for the centre of the stage.
    label->setPosition(at.x == 0 && at.y == 0 ? framework::StageData::centre : at);
    label->gotoAndPlay(1);
    // The rise starts from the current y, so the position has to be set first.
    label->tw(seconds);
    // Also when its screen takes it off before the rise is over.
    label->listen(*label, engine::Event::REMOVED_FROM_STAGE, [&self = *label] {
        self.returnInstance();
        // Undoes what the last user set, so that the next one gets a plain, empty label.
        self.setScale(1);
        self.child<engine::TextField>("tf_gold").setText("");
    });
    goesWithTheHomeScreen(*label);
    return framework::Framework::root().addChild(label);
}

void FxGold::setValue(int value) {
    value_ = value;
    child<engine::TextField>("tf_gold").setText("+" + std::to_string(value));
}

void FxGold::tw(double seconds) {
    tween(*this, &FxGold::y, {y, y - kRise, engine::seconds(seconds)}).then([this] {
        // The removal listener does the return to the pool; doing it here as well would return the
        // label twice.
        removeFromParent();
    });
}

std::shared_ptr<FxGold> FxGold::create(double x, double y) {
    return launch<FxGold>({x, y}, kQuickSeconds);
}

std::shared_ptr<FxGold> FxGem::create(double x, double y) {
    return launch<FxGem>({x, y}, kSlowSeconds);
}

std::shared_ptr<FxGold> FxExp::create(double x, double y) {
    return launch<FxExp>({x, y}, kSlowSeconds);
}

void FxGold::returnInstance() {
    engine::shared<Pool<FxGold>>().returnInstance(*this);
}

void FxGem::returnInstance() {
    engine::shared<Pool<FxGem>>().returnInstance(*this);
}

void FxExp::returnInstance() {
    engine::shared<Pool<FxExp>>().returnInstance(*this);
}

}  // namespace ui
