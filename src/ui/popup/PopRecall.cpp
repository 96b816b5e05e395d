/*
 * Reads the saved can-speed level at set-up, shows the frame for its refund, and on a tap of the
 * button clears the item, saves, and only then pays the gems.
 */
#include "ui/popup/PopRecall.h"

#include <array>

#include "framework/GameData.h"
#include "mobile/FlurryManager.h"
#include "ui/fx/PayOut.h"
#include "ui/popup/Popup.h"

namespace ui {
namespace {

using framework::Framework;

struct Refund {
    int level;
    int frame;
    int gems;
};
constexpr std::array kRefunds{Refund{2, 1, 150}, Refund{4, 2, 500}};
constexpr engine::Point kTokenSource{400, 400};

// Null for a level without a refund: setUp() then chooses no frame, and recall() still clears the
// item but pays nothing.
const Refund* refundFor(int level) {
    for (const Refund& refund : kRefunds) {
        if (refund.level == level) return &refund;
    }
    return nullptr;
}

}  // namespace

void PopRecall::create() {
    showPopup("Res_pop_recall");
}

void PopRecall::setUp() {
    // Kept in a field because recall() resets the saved level before it looks up the refund.
    type = Framework::data().memoryLoad().item_can_speed.value_or(0);
    if (const auto* refund = refundFor(type)) gotoAndStop(refund->frame);
    onClick("btn_ok", [this] { recall(); });
}

void PopRecall::recall() {
    Framework::data().memoryLoad().item_can_speed.reset();
    Framework::data().memorySave();
    if (const auto* refund = refundFor(type)) {
        mobile::FlurryManager::action("popRecall-" + std::to_string(refund->gems));
        PayOut::play({.currency = Currency::gem, .amount = refund->gems, .from = kTokenSource});
    }
    removeFromParent();
}

}  // namespace ui
