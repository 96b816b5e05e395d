/*
 * Decides once a frame what a player would do and passes it to the driver as two fingers, one on
 * the stick and one on the jump button. play calls decide before a step; decide flees an unsafe
 * column first, then drills a block beside the pet, then moves to a safe neighbour, and otherwise
 * centres the pet where it is. Nothing is planned ahead: the map is read anew each frame, and only
 * the held direction and the heading carry over.
 */
#include "support/Bot.h"

#include <algorithm>
#include <cmath>

#include "drive/Driver.h"
#include "run/Meteor.h"
#include "run/block/BlockMapGpu.h"
#include "run/pet/PetGpu.h"

namespace support {
namespace {

using run::BlockBase;
using run::BlockMapGpu;

constexpr int kStickFinger = 1;
constexpr int kJumpFinger = 2;
constexpr int kHighestClimb = 2;

BlockMapGpu& world() {
    return *BlockMapGpu::getInstance();
}

const run::PetGpu& pet() {
    return *world().player;
}

int columnAt(double x) {
    return std::min(static_cast<int>(x / BlockBase::kWidth), BlockMapGpu::kColumns - 1);
}

// Counts settled blocks from the bottom up to the first gap or falling block. The bot also asks
// about columns outside the map and relies on getBlock finding nothing there, which gives 0 and so
// makes them unsafe.
int groundOf(int column) {
    int rows = 0;
    while (world().getBlock(column, rows) && !world().getBlock(column, rows)->isAir) ++rows;
    return rows;
}

bool isSafe(int column) {
    const int ground = groundOf(column);
    if (ground == 0 || world().getBlock(column, ground)) return false;
    bool safe = world().getBlock(column, ground - 1)->type != BlockBase::ROCK;
    run::Meteor::list().forEach([&](const run::Meteor& meteor) {
        if (columnAt(meteor.x) == column) safe = false;
    });
    return safe;
}

/// Not a rock, and not part of the last thing between the pet and the spikes.
bool isWorthDrilling(const BlockBase* cell, int petColumn) {
    if (!cell || cell->isAir || cell->type == BlockBase::ROCK) return false;
    const auto group = world().fistRemoveLinkBlocks(cell->i, cell->ii, cell->kind);
    // If the pet stands on one block and that block belongs to the group, 1 < 1 fails and the
    // group is left alone.
    return std::ranges::count(group, petColumn, &BlockBase::i) < groundOf(petColumn);
}

}  // namespace

bool Bot::play(int frames) {
    const auto isDead = [] { return world().player && pet().hp < 0; };
    for (int frame = 0; frame < frames && !isDead(); ++frame) {
        if (world().player) decide();
        driver_.step();
    }
    steer(0);
    return !isDead();
}

void Bot::decide() {
    const int column = columnAt(pet().x);
    if (!isSafe(column)) return escape(column);
    const int row = groundOf(column);
    // The current heading is tried first, so the bot keeps going one way until it finds nothing
    // there.
    for (const int way : {heading_, -heading_}) {
        if (isWorthDrilling(world().getBlock(column + way, row), column)) {
            return steer(heading_ = way);
        }
    }
    for (const int way : {heading_, -heading_}) {
        if (isSafe(column + way) && groundOf(column + way) <= row + kHighestClimb) {
            heading_ = way;
            return goTo(column + way);
        }
    }
    goTo(column);
}

void Bot::escape(int column) {
    const int reach = static_cast<int>(world().map[column].size()) + kHighestClimb;
    for (int distance = 1; distance < BlockMapGpu::kColumns; ++distance) {
        // Of two columns equally far off, the one on the side the pet already leans to comes
        // first.
        const int nearSide = std::fmod(pet().x, BlockBase::kWidth) < BlockBase::kWidth / 2 ? -1 : 1;
        for (const int way : {nearSide, -nearSide}) {
            if (isSafe(column + way * distance) && groundOf(column + way) <= reach) {
                if (groundOf(column) == 0) jump();
                return goTo(column + way * distance);
            }
        }
    }
    jump();  // a block does no harm to a pet in the air
}

void Bot::goTo(int column) {
    constexpr double kNearEnough = 16;
    const double offset = (column + 0.5) * BlockBase::kWidth - pet().x;
    if (std::abs(offset) < kNearEnough) return steer(0);
    const int way = offset < 0 ? -1 : 1;
    steer(way);
    const int here = columnAt(pet().x);
    if (column != here && groundOf(here + way) > groundOf(here)) jump();
}

void Bot::steer(int way) {
    const engine::Point stick{155.0 + 60 * way, 910};
    // The driver hears only of changes; going from left to right moves the finger without lifting
    // it.
    if (way == held_) return;
    if (held_ == 0) {
        driver_.press(kStickFinger, stick);
    } else if (way == 0) {
        driver_.release(kStickFinger);
    } else {
        driver_.move(kStickFinger, stick);
    }
    held_ = way;
}

void Bot::jump() {
    driver_.press(kJumpFinger, {540, 910});
    driver_.release(kJumpFinger);
}

}  // namespace support
