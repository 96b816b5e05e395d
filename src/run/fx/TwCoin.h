/*
 * Flies a flapping chick to the gold counter by way of launch in TwBase, and plays a sound as it
 * sets off.
 */
#pragma once

#include "run/Pictures.h"
#include "run/RunState.h"
#include "run/fx/TwBase.h"

namespace run {

class TwCoin : public TwBase {
public:
    static std::shared_ptr<TwCoin> create(double x, double y) {
        auto flight = engine::make<TwCoin>();
        flight->launch({x, y});
        sound().gem();
        return flight;
    }

protected:
    void setUp() override { addChild(flappingChick()); }
};

}  // namespace run
