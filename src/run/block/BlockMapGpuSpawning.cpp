#include <cmath>

#include "engine/core/Random.h"
#include "run/RunState.h"
#include "run/block/BlockMapGpu.h"
#include "run/item/Giant.h"
#include "run/pet/PetGpu.h"

namespace run {

namespace {

constexpr int kGiantInterval = 15;
constexpr int kWaves = 2;
/// From a wave's first column to its last.
constexpr double kWaveSweepMs = 400;

/// From 100 frames down to 25: the time that drilling a few blocks takes at the pace of the moment.
int spawnInterval() {
    const double hitsPerSecond = 6 + pace() * 1.5;
    const double blocks = 4 - pace() / 2 * 1.5;
    return static_cast<int>(60 / (40 * hitsPerSecond / 100 / blocks));
}

}  // namespace

void BlockMapGpu::onEnterframe() {
    if (isPaused() || !isStart) return;
    if (Giant::active() && interval != kGiantInterval) timer = interval = kGiantInterval;
    if (++timer < interval) return;
    timer = 0;
    if (!Giant::active()) interval = spawnInterval();

    if (!mode_drop) {
        enterAnywhere(BlockBase::BLOCK);
    } else if (++count_drop <= kWaves) {
        dropWave();
    } else {
        mode_drop = false;
    }
}

void BlockMapGpu::startDropMode() {
    mode_drop = true;
    count_drop = 0;
}

void BlockMapGpu::dropWave() {
    const double gap = std::floor(player->x / BlockBase::kWidth);
    for (int i = 0; i < kColumns; ++i) {
        if (i == gap) continue;
        after(kWaveSweepMs * i / (kColumns - 1),
              [this, i, ii = heightOf(i)] { enter(i, ii, BlockBase::BLOCK); });
    }
    sound().alert();
}

void BlockMapGpu::createBox() {
    enterAnywhere(BlockBase::BOX);
}

void BlockMapGpu::createRock() {
    enterAnywhere(BlockBase::ROCK);
}

void BlockMapGpu::enterAnywhere(int type) {
    const int i = engine::randomBelow(kColumns);
    enter(i, heightOf(i), type);
}

// It waits at the top edge of the screen, as a warning, unless its column reaches higher still.
void BlockMapGpu::enter(int i, int ii, int type) {
    BlockBase& cell = createBlock(i, ii, type);
    cell.enter(std::min(-y, cell.y), interval);
}

}  // namespace run
