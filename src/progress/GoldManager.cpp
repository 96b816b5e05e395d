/*
 * Stores gold, gems and chicks in the save, masked by an exclusive or that the same mask undoes.
 * Setters write first and announce afterwards, so a listener reads the new amount.
 */
#include "progress/GoldManager.h"

#include <algorithm>

#include "engine/core/AppState.h"
#include "framework/GameData.h"
#include "progress/Wrap.h"

namespace progress {
namespace {

using framework::Framework;
using framework::SaveObject;
using Amount = std::optional<std::int32_t> SaveObject::*;

// Hides the amounts from a casual look at the save. Changing it spoils every existing save.
constexpr std::int32_t kMask = 0x2B6E'51C9;
constexpr int kStartingGold = 100;

void write(Amount amount, double value) {
    Framework::data().memoryLoad().*amount = toInt32(value) ^ kMask;
    Framework::data().memorySave();
}

// The first read of a missing amount also saves its initial value. The reference then sees what
// was written, so the last line is never reached with an empty optional.
int read(Amount amount, int initial) {
    const auto& masked = Framework::data().memoryLoad().*amount;
    if (!masked) write(amount, initial);
    return *masked ^ kMask;
}

// Added in double and then clamped: 2147483600 + 100 gives 2147483647 instead of wrapping to a
// negative amount.
double sum(int amount, double change) {
    return std::clamp<double>(amount + change, -GoldManager::kMaxAmount, GoldManager::kMaxAmount);
}

}  // namespace

GoldManager& GoldManager::getInstance() {
    return engine::shared<GoldManager>();
}

int GoldManager::gold() const {
    return read(&SaveObject::gold, kStartingGold);
}

int GoldManager::gem() const {
    return read(&SaveObject::gem, 0);
}

int GoldManager::coin_exp() const {
    return read(&SaveObject::coin_exp, 0);
}

void GoldManager::setGold(double value) {
    write(&SaveObject::gold, value);
    dispatchEvent(CHANGE_GOLD);
}

void GoldManager::setGem(double value) {
    write(&SaveObject::gem, value);
    dispatchEvent(CHANGE_GEM);
}

// Unlike gold and gems, this sends no event.
void GoldManager::setCoinExp(double value) {
    write(&SaveObject::coin_exp, value);
}

void GoldManager::addGold(double change) {
    setGold(sum(gold(), change));
}

void GoldManager::addGem(double change) {
    setGem(sum(gem(), change));
}

void GoldManager::addCoinExp(double change) {
    setCoinExp(sum(coin_exp(), change));
}

}  // namespace progress
