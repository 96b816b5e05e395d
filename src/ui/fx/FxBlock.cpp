/*
 * Throws a pooled piece of debris onto the root and moves it once a frame until its life runs out.
 * create() sets speed, size and life anew, because a reused piece still holds those of its last
 * flight.
 */
#include "ui/fx/FxBlock.h"

#include "engine/core/AppState.h"
#include "engine/core/Random.h"
#include "engine/symbol/Library.h"
#include "framework/Framework.h"
#include "framework/util/ObjectPool.h"

namespace ui {
namespace {

constexpr int kLife = 30;
constexpr double kSpread = 7;
constexpr double kLeastLift = 10;
constexpr double kSpin = 20;
constexpr double kGravity = 1;

struct Pieces : framework::ObjectPool<FxBlock> {
    Pieces() {
        onCreate = [] { return engine::instantiate<FxBlock>("Res_fx_block"); };
    }
};

}  // namespace

std::shared_ptr<FxBlock> FxBlock::create(double x, double y, int kind, double scale) {
    auto piece = framework::Framework::root().addChild(engine::shared<Pieces>().getInstance());
    piece->setPosition({x, y});
    piece->setScale(scale);
    piece->gotoAndStop(kind + 1);
    piece->dx = (engine::random() * 2 * kSpread - kSpread) * scale;
    // Upwards, at 10 to 20 points a frame for scale 1.
    piece->dy = (engine::random() * -kLeastLift - kLeastLift) * scale;
    piece->size_ = scale;
    piece->framesLeft_ = kLife;
    piece->listen(*piece, engine::Event::ENTER_FRAME, [&self = *piece] { self.fly(); });
    return piece;
}

void FxBlock::fly() {
    rotation += kSpin;
    dy += kGravity;
    x += dx;
    y += dy;
    // Shrinks from 30/30 of its size on the first call to 0 on the 31st, which also ends the
    // flight.
    setScale(size_ * framesLeft_ / kLife);
    if (--framesLeft_ >= 0) return;
    removeFromParent();
    engine::shared<Pieces>().returnInstance(*this);
}

}  // namespace ui
