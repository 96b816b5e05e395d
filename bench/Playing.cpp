/*
 * Measures what long play does to the game: whether a step gets dearer as the piles grow, and
 * whether memory grows from run to run. Both scenarios keep one Game alive throughout, since the
 * build-up is what they look for.
 */
#include <unistd.h>

#include "bench/Figures.h"
#include "bench/Game.h"
#include "bench/Measure.h"
#include "run/block/BlockMapGpu.h"
#include "support/Bot.h"
#include "support/BusyRun.h"

namespace bench {
namespace {

using engine::kFramesPerSecond;

struct Minute {
    double stepMs = 0;
    double cells = 0;
};

/// The means of a minute's play. The pet cannot die and does not drill, so the piles grow.
Minute playMinute(Game& game) {
    constexpr int kSeconds = 60;
    Minute mean;
    for (int second = 0; second < kSeconds; ++second) {
        game->free(2000);
        const Cost cost = costOf([&] { game->step(kFramesPerSecond); });
        game->takeLog();
        // Divided by steps and seconds at once, so the sum over the minute is the mean CPU time of
        // one step.
        mean.stepMs += cost.cpuMs / kFramesPerSecond / kSeconds;
        for (const auto& column : run::BlockMapGpu::getInstance()->map) {
            // Adds a sixtieth of the cells present at the end of each second: a steady 300 cells
            // add 5 each time and end at 300.
            mean.cells += static_cast<double>(column.size()) / kSeconds;
        }
    }
    return mean;
}

void report(const std::string& what, const Minute& minute) {
    // A frame's length over the cost of its step: a step that takes a two-hundredth of a frame
    // scores exactly 200 and passes.
    atLeast(what + ": stepping", engine::kFrameMs / minute.stepMs, 200, "x real time");
    note(what + ": cells", minute.cells, "");
}

void stepping(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        Game game;
        game.startRun();
        const Minute first = playMinute(game);
        // Minutes 2 to 9 are played and not measured, so the next one is the tenth.
        for (int minute = 2; minute < 10; ++minute) playMinute(game);
        const Minute tenth = playMinute(game);
        report("minute 1", first);
        report("minute 10", tenth);
        // The target is the growth in cells: with three times the cells a step may cost up to
        // three times as much, but not more.
        atMost("minute 10: cost of a step", tenth.stepMs / first.stepMs, tenth.cells / first.cells,
               "x minute 1");
    }
}
BENCHMARK(stepping)->Apply(once);

// Each round goes back to the home screen and finishes the idle work there, so every run starts
// from the same place and memory is read in a settled state.
void playRuns(Game& game, int count) {
    constexpr int kSeconds = 4;
    for (int i = 0; i < count; ++i) {
        game.startRun();
        support::makeRunBusy(game.driver());
        for (int second = 0; second < kSeconds; ++second) {
            support::Bot(game.driver()).play(kFramesPerSecond);
            game.draw();
        }
        game->open("home");
        game->step(kFramesPerSecond);
        game.draw();
        game.idle();
        game->takeLog();
    }
}

void hundredRuns(benchmark::State& state) {
    constexpr double kAllocatorSlackMb = 2;
    for ([[maybe_unused]] auto _ : state) {
        Game game;
        playRuns(game, 10);
        // Ten runs come first, so that caches filled once are not taken for growth.
        const double early = residentMb(getpid());
        playRuns(game, 90);
        atMost("memory: growth from run 10 to run 100", residentMb(getpid()) - early,
               kAllocatorSlackMb, "MB");
    }
}
BENCHMARK(hundredRuns)->Apply(once);

}  // namespace
}  // namespace bench
