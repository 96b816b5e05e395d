/*
 * Flies a gem to the gold counter by way of launch in TwBase, with a sound at the start. Its spin
 * runs on a frame listener, apart from the tweens that move it.
 */
#pragma once

#include "run/Pictures.h"
#include "run/RunState.h"
#include "run/fx/TwBase.h"

namespace run {

class TwGem : public TwBase {
public:
    static std::shared_ptr<TwGem> create(double x, double y) {
        auto flight = engine::make<TwGem>();
        flight->launch({x, y});
        sound().gem2();
        return flight;
    }

protected:
    void setUp() override {
        addChild(centredPicture("img_gem"));
        listen(*this, engine::Event::ENTER_FRAME, [this] { rotation += kSpin; });
    }

private:
    static constexpr double kSpin = 5;
};

}  // namespace run
