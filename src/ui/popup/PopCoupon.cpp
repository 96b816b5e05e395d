#include "ui/popup/PopCoupon.h"

#include <utility>
#include <vector>

#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "framework/GameSound.h"
#include "ui/fx/PayOut.h"

namespace ui {
namespace {

using engine::Event;
using engine::TextField;
using framework::Framework;

constexpr double kBusyAlpha = 0.5;
constexpr double kMessageMs = 2000;
constexpr engine::Point kTokenSource{315, 428};

struct Coupons {
    std::string waiting;  ///< the code of a tapped notification
    /// The pay-outs since the last refusal: codes can be redeemed faster than their labels rise,
    /// and each label would stand over the message of the next refusal.
    std::vector<std::shared_ptr<PayOut>> payOuts;
};

}  // namespace

std::shared_ptr<PopCoupon> PopCoupon::create() {
    return showPopup<PopCoupon>("Res_pop_coupon");
}

std::string& PopCoupon::ready_coupon() {
    return engine::shared<Coupons>().waiting;
}

void PopCoupon::checkResumed() {
    if (ready_coupon().empty()) return;
    create()->child<TextField>("tf_code").setText(std::exchange(ready_coupon(), {}));
}

void PopCoupon::setUp() {
    child("msg").visible = false;
    engine::stage().input().setFocus(&child<TextField>("tf_code"));

    onClick("btn_ok", [this] { submit(); });
    onClick("btn_close", [this] { remove(); });
    listen(manager, Event::COMPLETE, [this] { pay(); });
    listen(manager, Event::CLOSE, [this] { refuse(Refusal::alreadyUsed); });
    listen(manager, Event::CANCEL, [this] { refuse(Refusal::notAccepted); });
    listen(*this, Event::REMOVED_FROM_STAGE, [this] { manager.remove(); });
}

void PopCoupon::submit() {
    auto& field = child<TextField>("tf_code");
    auto& button = child("btn_ok");
    if (field.text().empty() || button.alpha == kBusyAlpha) return;
    manager.check(field.text());
    field.setText({});
    button.alpha = kBusyAlpha;
}

void PopCoupon::pay() {
    child("btn_ok").alpha = 1;
    // The manager has made sure that the gem count can hold it.
    const auto payOut = engine::shared<Coupons>().payOuts.emplace_back(PayOut::create());
    payOut->add({.currency = Currency::gem,
                 .amount = static_cast<int>(manager.value),
                 .from = kTokenSource,
                 .scattered = false,
                 .cashreg = true});
    payOut->next();
}

void PopCoupon::refuse(Refusal reason) {
    child("btn_ok").alpha = 1;
    // The message is read over the big labels of redeems just before; the gems are still paid.
    for (const auto& payOut : std::exchange(engine::shared<Coupons>().payOuts, {})) payOut->hide();
    auto& msg = child<engine::Clip>("msg");
    msg.gotoAndStop(static_cast<int>(reason));
    msg.visible = true;
    hideMessage_.cancel();
    hideMessage_ = after(kMessageMs, [&msg] { msg.visible = false; });
    Framework::sound().cannot();
}

}  // namespace ui
