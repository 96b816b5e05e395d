/*
 * Pays gold for each accepted hit on a can and sends it off again until its hits are used up.
 * After a bounce, enable stays false for half a second, and hits in that time do nothing.
 */
#include "run/item/Ball.h"

#include "engine/core/Random.h"
#include "framework/StageData.h"
#include "progress/Buffs.h"
#include "progress/GoalEvents.h"
#include "run/Pictures.h"
#include "run/RunState.h"
#include "run/item/Earnings.h"

namespace run {

namespace {

constexpr unsigned kHits = 10;
constexpr double kSpin = 3;
constexpr double kRestMs = 500;
constexpr double kBounce = 5;
constexpr double kSideKick = 10;  // at most, either way

}  // namespace

void Ball::setUp() {
    image_ = addChild(centredPicture("img_can")).get();
}

void Ball::init() {
    Item::init();
    count = 0;
    life = progress::BallCount::func(kHits);
    enable = true;
    listen(*this, engine::Event::ENTER_FRAME, [this] { image_->rotation += kSpin; });
}

void Ball::keepInside(const engine::Rect& box) {
    // Turns the can only while it still heads outwards. Otherwise one that needs several frames to
    // come back in would flip on each of them.
    if ((box.left() < 0 && dx < 0) || (box.right() > framework::StageData::stageWidth && dx > 0)) {
        dx = -dx;
    }
}

void Ball::hitBall() {
    if (!enable) return;
    earnGold(position());
    sound().gem();
    // With a life of 10, hits 1 to 9 bounce the can and the tenth removes it.
    if (++count < life) {
        enable = false;
        after(kRestMs, [this] { enable = true; });
        dy = -kBounce;
        dx = engine::random() * 2 * kSideKick - kSideKick;
        y -= kBounce;
    } else {
        remove();
    }
    progress::GoalEvents::send(progress::GoalEvents::HIT_BALL);
}

}  // namespace run
