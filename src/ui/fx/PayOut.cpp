/*
 * Pays rewards through a queue of steps, each of which schedules the next. For a reward, add()
 * queues its tokens and then one step that shows the label and pays: ten tokens start at 0 to 900
 * ms, and the label follows at 1000. Showing depends on the home screen and on hide(), paying on
 * neither.
 */
#include "ui/fx/PayOut.h"

#include <algorithm>
#include <utility>

#include "engine/core/Random.h"
#include "framework/Framework.h"
#include "framework/GameSound.h"
#include "progress/GoldManager.h"
#include "ui/fx/FxGold.h"
#include "ui/fx/TwBase.h"

namespace ui {
namespace {

constexpr double kScatter = 15;
constexpr double kLabelScale = 3;

void credit(const Reward& reward) {
    auto& purse = progress::GoldManager::getInstance();
    if (reward.currency == Currency::gold) {
        purse.addGold(reward.amount);
    } else {
        purse.addGem(reward.amount);
    }
}

}  // namespace

engine::Point scatter(engine::Point around) {
    // A random 0 gives value - 15, 0.5 gives the value itself, and numbers near 1 come close to
    // value + 15.
    const auto off = [](double value) {
        return value + engine::random() * 2 * kScatter - kScatter;
    };
    return {off(around.x), off(around.y)};
}

void PayOut::play(const Reward& reward) {
    const auto payOut = create();
    payOut->add(reward);
    payOut->next();
}

std::shared_ptr<FxGold> PayOut::showLabel(Currency currency, int amount) {
    const auto label = currency == Currency::gold ? FxGold::create() : FxGem::create();
    label->setScale(kLabelScale);
    label->setValue(amount);
    return label;
}

void PayOut::add(const Reward& reward) {
    for (int i = 0; i < std::min(reward.tokens, kMaxTokens); ++i) {
        addToken([reward] {
            const auto [x, y] = reward.scattered ? scatter(reward.from) : reward.from;
            const auto token =
                reward.currency == Currency::gold ? TwCoin::create(x, y) : TwGem::create(x, y);
            token->setScale(reward.tokenScale);
            return token;
        });
    }
    // The step and debts_ each hold this debt, so cutShort() can pay it without the step. It
    // settles the whole list, paid entries too, and so relies on a debt paying only once between
    // its copies.
    const auto debt = debts_.emplace_back([reward] { credit(reward); });
    addStep([this, reward, debt] {
        if (showing()) {
            show(showLabel(reward.currency, reward.amount));
            if (reward.cashreg) framework::Framework::sound().cashreg();
        }
        debt.settle();
    });
}

void PayOut::addToken(std::function<std::shared_ptr<TwBase>()> launch) {
    fm.push([this, launch = std::move(launch)] {
        // A token that cannot show costs no wait, so the payment behind it comes sooner.
        if (!showing()) return next();
        show(launch());
        nextSoon();
    });
}

void PayOut::addStep(std::function<void()> step) {
    fm.push([this, step = std::move(step)] {
        step();
        nextSoon();
    });
}

void PayOut::next() {
    fm.next();
}

bool PayOut::showing() const {
    return !hidden_ && onHomeScreen();
}

void PayOut::nextSoon() {
    // The timer belongs to the application and holds the queue, so the payments go on after a
    // screen has left or play() has let go of its pointer.
    engine::appOwner().after(kStepMs, [self = shared_from_this()] { self->next(); });
}

void PayOut::show(const std::shared_ptr<engine::DisplayObject>& object) {
    std::erase_if(shown_, [](const Shown& shown) {
        const auto held = shown.object.lock();
        return !held || held->life() != shown.life;
    });
    shown_.push_back({object, object->life()});
}

void PayOut::hide() {
    hidden_ = true;
    for (const auto& [object, life] : std::exchange(shown_, {})) {
        const auto held = object.lock();
        // A label whose life number has changed is in use for something else by now and must stay.
        if (held && held->life() == life) held->removeFromParent();
    }
}

void PayOut::cutShort() {
    hide();
    fm.remove();
    for (const auto& debt : debts_) debt.settle();
}

}  // namespace ui
