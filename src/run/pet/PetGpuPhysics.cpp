#include <cmath>

#include "framework/StageData.h"
#include "run/Contact.h"
#include "run/Controller.h"
#include "run/RunState.h"
#include "run/block/BlockMapGpu.h"
#include "run/block/Rock.h"
#include "run/item/Giant.h"
#include "run/pet/PetGpu.h"

namespace run {

namespace {

constexpr double kGravity = 2;
constexpr double kSideDrag = 0.3;
constexpr double kFallDrag = 0.1;

constexpr double kFloorY = BlockMapGpu::_floor - 25;
constexpr double kIntroFloorY = BlockMapGpu::_floor - 17;
constexpr double kRightEdge = framework::StageData::stageWidth + 5;

constexpr int kProbes = 10;
constexpr double kProbeLift = 0.1;

// In degrees. The gap between a side and a top lets the pet round a corner without catching.
constexpr double kTopSpread = 43;
constexpr double kDrillSpread = 20;

}  // namespace

void PetGpu::onEnterframe() {
    const double startX = x;
    dy += kGravity;
    dx -= dx * kSideDrag;
    dy -= dy * kFallDrag;
    x += dx * framework::GameData::frame_rate;
    y += dy * framework::GameData::frame_rate;
    updateRect();

    if (y > kFloorY && inGame() && !Giant::active()) {
        endJump();
        damage(PlayerEvent::kSpike);
    }
    if (map) {
        if (y >= map->y + kFloorY) landAt(map->y + kFloorY);
        sweepFrom(startX);
    }
    updateRect();
    keepOnScreen();
}

// Stops the move at the first of its steps that lies in a cell, so that no speed tunnels through.
void PetGpu::sweepFrom(double startX) {
    const double way = x - startX;
    if (way == 0) return;
    const double probeY = y - kProbeLift * width();
    int first = kProbes;
    BlockBase::list().forEach([&](const BlockBase& cell) {
        // A block is drawn a point larger than its rectangle.
        if (probeY < cell.y || probeY > cell.y + BlockBase::kHeight + 1) return;
        for (int n = 0; n < first; ++n) {
            const double probeX = startX + way * n / kProbes;
            if (probeX < cell.x || probeX > cell.x + BlockBase::kWidth + 1) continue;
            if (cell.objectAt({probeX, probeY}, false)) first = n;
        }
    });
    if (first < kProbes) x = startX + way * first / kProbes;
}

void PetGpu::keepOnScreen() {
    const double push = inGame() ? pushInside(rect, kRightEdge)
                                 : std::max(-((map ? map->x : 0) + rect.left()), 0.0);
    x += push;
    rect.x += push;
}

void PetGpu::landAt(double groundY) {
    if (dy > 0) endJump();
    y = groundY;
    dy = 0;
}

void PetGpu::onBlock() {
    isHit = false;
    BlockBase::list().forEach([this](BlockBase& cell) {
        if (!hitTestRect(rect, cell.getRect())) return;
        const engine::Point before = position();
        if (Giant::active()) {
            smash(cell);
        } else {
            collide(cell);
        }
        rect = rect.moved(x - before.x, y - before.y);
    });
    keepOnScreen();  // an outer column's cell may have pushed it over the edge

    if (Controller::isMoving() && !isHit) delay = kDrillReady;
    updateWalk();
    if (!inGame() && y > kIntroFloorY) {
        landAt(kIntroFloorY);
        updateRect();
    }
}

void PetGpu::smash(BlockBase& cell) {
    const engine::Rect box = cell.getRect();
    if (Contact(box, rect).isOnTop()) {
        landAt(y + pushOnTop(box, rect));
    } else if (hp >= 0) {
        dispatchEvent(PlayerEvent::GIANT_HIT);
        cell.remove();
        sound().jumphit();
    }
}

void PetGpu::collide(BlockBase& cell) {
    const engine::Rect box = cell.getRect();
    const Contact contact(box, rect);
    const bool under = contact.isUnder(kTopSpread);
    if (under && !isBuriedBy(cell)) {
        y += pushUnder(box, rect);
        dy = 0;
        if (cell.isAir && !flag_jump && isCrushedBy(cell)) damage(PlayerEvent::kBlock);
    } else if (under || contact.isOnTop(kTopSpread)) {
        landAt(y + pushOnTop(box, rect));
        if (Rock::list().contains(cell) && isNearMiddleOf(cell)) {
            endJump();
            damage(PlayerEvent::kSpike);
        }
    } else if (contact.isRight()) {
        x += pushRight(box, rect);
        dx = 0;
        if (contact.isRight(kDrillSpread)) drill(cell, left);
    } else if (contact.isLeft()) {
        x += pushLeft(box, rect);
        dx = 0;
        if (contact.isLeft(kDrillSpread)) drill(cell, right);
    }
}

// There is no room under a landed cell: the one below would push the pet back up, for ever. The
// intro's roof is the exception.
bool PetGpu::isBuriedBy(const BlockBase& cell) const {
    return !cell.isAir && hp >= 0 && inGame() && isNearMiddleOf(cell);
}

// A block that comes down off the middle pushes the pet aside as it lands. Where a wall or a landed
// cell leaves no room aside, it crushes the pet instead, or the pet would be wedged inside the pile
// for ever, unharmed.
bool PetGpu::isCrushedBy(const BlockBase& cell) const {
    if (isNearMiddleOf(cell)) return true;
    const int aside = x < cell.x + cell.width() * 0.5 ? cell.i - 1 : cell.i + 1;
    if (aside < 0 || aside >= BlockMapGpu::kColumns) return true;
    if (!map) return false;
    for (const auto& beside : map->map[aside]) {
        const engine::Rect box = beside->getRect();
        if (!beside->isAir && box.top() < rect.bottom() && box.bottom() > rect.top()) return true;
    }
    return false;
}

bool PetGpu::isNearMiddleOf(const BlockBase& cell) const {
    const double cellWidth = cell.width();
    return std::abs(cell.x + cellWidth * 0.5 - x) < cellWidth * 0.25;
}

}  // namespace run
