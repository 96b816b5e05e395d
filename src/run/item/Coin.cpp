/*
 * Moves a chick among the cells and decides what hurts it. collide offers it the cells its hit box
 * touches; touch pushes it out of each and picks the picture to show. Spikes, rocks and a close
 * press from above cost a life through damage, while a squeeze from both sides goes straight to
 * die.
 */
#include "run/item/Coin.h"

#include "engine/core/Random.h"
#include "framework/StageData.h"
#include "run/Contact.h"
#include "run/Pictures.h"
#include "run/RunState.h"
#include "run/block/BlockMapGpu.h"
#include "run/block/Rock.h"

namespace run {

namespace {

constexpr int kLives = 3;
constexpr double kHopSpeed = -3;
constexpr double kSpikesY = BlockMapGpu::_floor - 25;
constexpr int kBurstSize = 3;
constexpr double kBurstGapMs = 100;

}  // namespace

void Coin::burst(BlockMapGpu& map, engine::Point at) {
    for (int n = 0; n < kBurstSize; ++n) {
        // The chicks come after 0, 100 and 200 ms. The timers are the map's, because the broken
        // cell that asked for the burst may be gone by then.
        map.after(kBurstGapMs * n, [&map, at] {
            Item& chick = *map.addItem(COIN, at);
            chick.dy = -3 - 3 * engine::random();
            chick.dx = 5 * engine::random() - 2;
            sound().coin();
        });
    }
}

void Coin::setUp() {
    running_ = addChild(flappingChick()).get();
    still_ = addChild(centredPicture("img_chick_stay")).get();
    setScale(1.3);
}

void Coin::init() {
    Item::init();
    hp = kLives;
    tmp = Push::none;
    showStanding(false);
}

// Drawn where its hit box is, or it would hover above the cell it stands on.
void Coin::paint(engine::Canvas& canvas, const engine::Paint& paint) const {
    // Only the drawing is shifted, on a copy of the paint; the position and the hit box stay as
    // they are.
    engine::Paint grounded = paint;
    grounded.matrix = paint.matrix * engine::Matrix{.tx = still_->width() * kHitOverhang,
                                                    .ty = still_->height() * kHitOverhang};
    Item::paint(canvas, grounded);
}

void Coin::collide() {
    if (!inGame()) return;
    showStanding(false);
    if (y > kSpikesY) damage();
    // damage may just have removed the chick, and then no cell should touch it.
    if (!onStage()) return;
    BlockBase::list().forEach([this](const BlockBase& cell) {
        return !rect->touches(cell.getRect()) || (touch(cell) && onStage());
    });
}

bool Coin::touch(const BlockBase& cell) {
    const engine::Rect box = cell.getRect();
    const engine::Point before = position();
    const Contact contact(box, *rect);
    if (contact.isUnder()) {
        // Pressed this close under a cell, the chick loses a life instead of being pushed out, and
        // the false result tells collide so.
        if (contact.squaredDistance() < kCrushSquaredDistance) {
            damage();
            return false;
        }
        y += pushUnder(box, *rect);
        dy = 0;
    } else if (contact.isOnTop()) {
        y += pushOnTop(box, *rect);
        dy = 0;
        const bool onRock = Rock::list().contains(cell);
        showStanding(!onRock);
        // Comes after dy is cleared, or the hop that damage starts would be lost.
        if (onRock) damage();
    } else if (contact.isRight()) {
        pushed(Push::right, pushRight(box, *rect));
    } else if (contact.isLeft()) {
        pushed(Push::left, pushLeft(box, *rect));
    }

    const double inward = pushInside(*rect, framework::StageData::stageWidth);
    x += inward;
    // The right edge of the stage counts as a push to the left, so a cell that then pushes the
    // chick right kills it.
    if (inward < 0) tmp = Push::left;
    // Brings the hit box along, so that the next cell is tested against the corrected place.
    moveRectFrom(before);
    return true;
}

// tmp holds the way of the last sideways push. A push right followed by one left means a squeeze,
// which kills whatever lives remain.
void Coin::pushed(Push way, double distance) {
    x += distance;
    dx = 0;
    if (tmp != Push::none && tmp != way) die();
    tmp = way;
}

void Coin::damage() {
    // Of three lives, the first two hits make the chick hop and the third kills it.
    if (--hp > 0) {
        dy = kHopSpeed;
    } else {
        die();
    }
}

void Coin::die() {
    remove();
    sound().die(0.3);
}

void Coin::showStanding(bool standing) {
    still_->visible = standing;
    running_->visible = !standing;
}

}  // namespace run
