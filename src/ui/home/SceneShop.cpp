/*
 * Sells gold and can speed for gems through one charge(), which either takes the whole price or
 * shows the shortage and takes nothing. Gold is paid out through the tab's own PayOut. Can speed
 * is a level in the saved data, and its buttons are greyed by comparing that level with what they
 * offer.
 */
#include "ui/home/SceneShop.h"

#include <array>
#include <string>

#include "framework/GameData.h"
#include "framework/GameSound.h"
#include "mobile/FlurryManager.h"
#include "mobile/KoreaOffManager.h"
#include "progress/GoldManager.h"
#include "ui/fx/NotEnough.h"
#include "ui/popup/PopCoupon.h"

namespace ui {
namespace {

using framework::Framework;
using mobile::FlurryManager;
using Offer = SceneShop::Offer;

// Larger packs give more gold for each gem: 500 for 50 is 10, while 6500 for 500 is 13.
constexpr std::array kGoldPacks{Offer{"btn1", 50, 500}, Offer{"btn2", 100, 1100},
                                Offer{"btn3", 250, 3000}, Offer{"btn4", 500, 6500}};
constexpr std::array kCanSpeeds{Offer{"btn10", 500, 2}, Offer{"btn11", 1500, 4}};

constexpr engine::Point kCoinSource{540, 480};
constexpr double kBoughtAlpha = 0.1;

const char* layout() {
    // Korea is tested first, so its layout wins over the iOS one.
    if (mobile::KoreaOffManager::isKorea()) return "korea";
    return Framework::isIOS() ? "ios" : "standard";
}

// A higher speed covers a lower one: with 4 saved, the offer of 2 counts as bought too. With
// nothing saved the level is 0 and both are for sale.
bool isBought(const Offer& item) {
    return Framework::data().memoryLoad().item_can_speed.value_or(0) >= item.gives;
}

}  // namespace

void SceneShop::setUp() {
    ap_ = AppleScroll::forList(*this);
    list().gotoAndStop(layout());
    for (const Offer& pack : kGoldPacks)
        list().onClick(pack.button, [this, pack] { buyGold(pack); });
    for (const Offer& item : kCanSpeeds) {
        list().onClick(item.button, [this, item] { buyCanSpeed(item); });
    }
    list().onClick("btn_coupon", [] {
        PopCoupon::create();
        FlurryManager::action("game-coupon(purchase)");
    });
    greyBoughtItems();
    listen(*this, engine::Event::REMOVED_FROM_STAGE, [this] { payOut_->hide(); });
}

bool SceneShop::charge(const Offer& offer) {
    auto& purse = progress::GoldManager::getInstance();
    if (purse.gem() < offer.gems) {
        showNotEnough(*this, Lack::gem, list().child(offer.button));
        return false;
    }
    purse.addGem(-offer.gems);
    return true;
}

void SceneShop::buyGold(const Offer& pack) {
    if (!charge(pack)) return;
    payOut_->add({.amount = pack.gives, .from = kCoinSource, .scattered = false, .cashreg = true});
    payOut_->next();
    FlurryManager::action("shop-buy_gold" + std::to_string(pack.gives));
}

void SceneShop::buyCanSpeed(const Offer& item) {
    // Greying only changes alpha, so taps still arrive here. Ownership is tested first because
    // charge() takes the gems as soon as it succeeds.
    if (isBought(item) || !charge(item)) return;
    Framework::data().memoryLoad().item_can_speed = item.gives;
    Framework::data().memorySave();
    greyBoughtItems();
    FlurryManager::action("shop-buy_etc" + std::to_string(item.gives));
    Framework::sound().cashreg();
}

void SceneShop::greyBoughtItems() const {
    for (const Offer& item : kCanSpeeds) {
        list().child(item.button).alpha = isBought(item) ? kBoughtAlpha : 1;
    }
}

}  // namespace ui
