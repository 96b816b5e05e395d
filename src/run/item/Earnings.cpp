/*
 * Counts a caught coin or gem and flies it to the counter; the number of flights started is the
 * number added, so what is seen and what is counted agree.
 */
#include "run/item/Earnings.h"

#include "progress/GoldManager.h"
#include "run/RunState.h"
#include "run/block/BlockMapGpu.h"
#include "run/fx/FxDouble.h"
#include "run/fx/TwCoin.h"
#include "run/fx/TwGem.h"
#include "run/item/Double.h"

namespace run {

namespace {

constexpr double kSecondFlightMs = 100;

/// Returns how many flew.
template <class Flight>
int fly(engine::Point at, bool gold) {
    Flight::create(at.x, at.y);
    if (!Double::active()) return 1;
    // The point is captured by value, since this runs 100 ms later, when the call has long
    // returned.
    BlockMapGpu::getInstance()->after(kSecondFlightMs, [at] { Flight::create(at.x, at.y); });
    FxDouble::create(at.x, at.y, gold);
    return 2;
}

}  // namespace

void earnGold(engine::Point at) {
    auto& data = framework::Framework::data();
    const int amount = fly<TwCoin>(at, true);
    data.setGetGold(data.get_gold() + amount);
    // Experience gets the doubled amount too.
    if (!data.isNotExp) progress::GoldManager::getInstance().addCoinExp(amount);
}

void earnGem(engine::Point at) {
    auto& data = framework::Framework::data();
    data.setGetGem(data.get_gem() + fly<TwGem>(at, false));
}

}  // namespace run
