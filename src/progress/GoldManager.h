#pragma once

#include <limits>

#include "engine/event/EventDispatcher.h"

namespace progress {

/// The three lasting amounts. Every change is saved, and then announced for gold and gems.
class GoldManager : public engine::EventDispatcher {
public:
    static constexpr engine::EventType CHANGE_GOLD = "CHANGE_GOLD";
    static constexpr engine::EventType CHANGE_GEM = "CHANGE_GEM";
    static constexpr int kMaxAmount = std::numeric_limits<int>::max();

    static GoldManager& getInstance();

    int gold() const;
    int gem() const;
    /// Chicks toward the gem box.
    int coin_exp() const;

    // The value is cut to a whole number and wrapped to 32 bits.
    void setGold(double value);
    void setGem(double value);
    void setCoinExp(double value);

    // These stop at the limit instead of wrapping. A spender checks the price first.
    void addGold(double change);
    void addGem(double change);
    void addCoinExp(double change);
};

}  // namespace progress
