/*
 * Three scenarios measure drawing: the cost of screens against BareFrame, a minute's run that must
 * neither upload nor read, and the first opening of popups. Each builds its own Game, brings it to
 * the state wanted and hands its results to the figures table. Drawing is timed around calls that
 * wait for the GPU, so the wall time includes its work.
 */
#include <fmt/core.h>

#include <algorithm>
#include <functional>

#include "bench/BareFrame.h"
#include "bench/Figures.h"
#include "bench/Game.h"
#include "bench/Measure.h"
#include "support/Bot.h"
#include "support/BusyRun.h"
#include "ui/popup/PopContinue.h"
#include "ui/popup/PopCoupon.h"
#include "ui/popup/PopExit.h"
#include "ui/popup/PopFever.h"
#include "ui/popup/PopFull.h"
#include "ui/popup/PopGameover.h"
#include "ui/popup/PopGift.h"
#include "ui/popup/PopInfo.h"
#include "ui/popup/PopLocal.h"
#include "ui/popup/PopMysteryBox.h"
#include "ui/popup/PopNewCharacter.h"
#include "ui/popup/PopNewDrill.h"
#include "ui/popup/PopNewScore.h"
#include "ui/popup/PopOption.h"
#include "ui/popup/PopPause.h"
#include "ui/popup/PopResume.h"

namespace bench {
namespace {

using engine::kFrameMs;
using engine::kFramesPerSecond;

// Three separate medians: ratio need not equal wallMs / bareWallMs, as it compares CPU time and
// not wall time.
struct Comparison {
    double ratio = 0;
    double wallMs = 0;
    double bareWallMs = 0;
};

// In turn, so that whatever else the machine is doing weighs on both alike.
Comparison compare(Game& game, const BareFrame& bare) {
    // An odd number, so that the median is a value really measured: the eleventh of 21.
    constexpr int kRounds = 21;
    std::vector<double> ratios, walls, bareWalls;
    for (int round = 0; round < kRounds; ++round) {
        const Cost own = costOf([&] { game.draw(); });
        const Cost reference = costOf([&] { bare.draw(); });
        // Divided within a round, so a slow spell that hits both draws of a round largely cancels
        // out.
        ratios.push_back(own.cpuMs / reference.cpuMs);
        walls.push_back(own.wallMs);
        bareWalls.push_back(reference.wallMs);
    }
    return {median(ratios), median(walls), median(bareWalls)};
}

// The targets: at most twice the CPU time of the bare frame, and a limit on draw calls that the
// caller sets for the screen. Wall time is only noted and cannot be missed.
void report(const std::string& what, const Comparison& cost, int calls, int mostCalls) {
    atMost(what + ": cost", cost.ratio, 2, "x bare");
    note(what + ": time", cost.wallMs, "ms");
    atMost(what + ": draw calls", calls, mostCalls);
}

void frames(benchmark::State& state) {
    constexpr int kBusyFrames = 220;  // the meteors warn, and then fall
    constexpr int kFramesBetweenSamples = 10;
    for ([[maybe_unused]] auto _ : state) {
        Game game;
        const BareFrame bare;
        game.idle();
        note("bare frame: time", compare(game, bare).bareWallMs, "ms");
        // The main tab comes last, so it is the one in use when the run starts below.
        for (const std::string tab : {"shop", "drill", "custom", "main"}) {
            game->tap("btn_" + tab);
            // A second of steps before measuring, so the tab is not caught in its first frames.
            game->step(kFramesPerSecond);
            const Comparison cost = compare(game, bare);
            report("home, " + tab + " tab", cost, game.renderer().drawCalls(), 30);
        }

        game.startRun();
        support::makeRunBusy(game.driver());
        Comparison busiest;
        int calls = 0;
        // Samples follow frames 10, 20 and so on up to 220, which makes 22 comparisons of 21
        // rounds each.
        for (int frame = 0; frame < kBusyFrames; frame += kFramesBetweenSamples) {
            game->step(kFramesBetweenSamples);
            // Compares by ratio but keeps the whole Comparison, so the wall time reported belongs
            // to the same sample. The highest number of draw calls is tracked apart and may come
            // from another one.
            busiest = std::ranges::max(busiest, compare(game, bare), {}, &Comparison::ratio);
            calls = std::max(calls, game.renderer().drawCalls());
        }
        report("busiest frame of a run", busiest, calls, 12);
    }
}
BENCHMARK(frames)->Apply(once);

void runFrames(benchmark::State& state) {
    constexpr int kSeconds = 60;
    constexpr int kFramesBetweenDraws = 3;
    for ([[maybe_unused]] auto _ : state) {
        Game game;
        game.startRun();
        game->free(kSeconds * 1000);
        support::Bot bot(game.driver());
        // The counter runs on from the game's start, so only its growth during the run counts. A
        // single miss breaks the target of 0.
        const int before = game.renderer().cache().misses();
        const double reads = readsIn([&] {
            // Three steps for each draw: the bot plays every frame, but only every third is drawn.
            for (int frame = 0; frame < kSeconds * kFramesPerSecond; frame += kFramesBetweenDraws) {
                bot.play(kFramesBetweenDraws);
                game.draw();
            }
        });
        atMost("a minute's run: rasterisations and uploads",
               game.renderer().cache().misses() - before, 0);
        atMost("a minute's run: reads", reads, 0);
    }
}
BENCHMARK(runFrames)->Apply(once);

using Open = std::function<std::shared_ptr<engine::DisplayObject>()>;

// Times the opening frame by frame and holds the slowest to the length of one frame, since an
// average over 40 frames would hide a single hitch. The label also gives the cache misses and the
// most CPU time this thread spent in a frame, which need not be the slowest one.
void openFirst(Game& game, const char* name, const Open& open) {
    constexpr int kOpeningFrames = 40;
    const int before = game.renderer().cache().misses();
    std::shared_ptr<engine::DisplayObject> popup;
    double longest = 0;
    double mostWork = 0;
    for (int frame = 0; frame < kOpeningFrames; ++frame) {
        const Cost cost = costOf([&] {
            // Created inside the timed work, so that building the popup counts towards its first
            // frame.
            if (!popup) popup = open();
            game->step();
            game.draw();
        });
        longest = std::max(longest, cost.wallMs);
        mostWork = std::max(mostWork, cost.ownThreadMs);
    }
    const int made = game.renderer().cache().misses() - before;
    atMost(fmt::format("first {} ({} rasters, {:.1f} ms own work)", name, made, mostWork), longest,
           kFrameMs, "ms");
    // Taken away so that it is not drawn along with the next popup and does not add to that one's
    // times.
    popup->removeFromParent();
}

void popups(benchmark::State& state) {
    using namespace ui;
    for ([[maybe_unused]] auto _ : state) {
        // All popups share this game, so what an earlier one has put into the cache is already
        // there for a later one. Changing their order can therefore change the figures.
        Game game;
        game.idle();
        openFirst(game, "options", PopOption::create);
        openFirst(game, "languages", PopLocal::create);
        openFirst(game, "coupon", PopCoupon::create);
        openFirst(game, "info", PopInfo::create);
        openFirst(game, "exit", [] { return PopExit::create(); });
        openFirst(game, "slots full", PopFull::create);
        openFirst(game, "gift", PopGift::create);
        openFirst(game, "fever", PopFever::createFree);
        openFirst(game, "new pet", PopNewCharacter::create);
        openFirst(game, "new drill", PopNewDrill::create);
        openFirst(game, "mystery box", [] { return PopMysteryBox::create(2); });

        game.startRun();
        openFirst(game, "pause", PopPause::create);
        openFirst(game, "countdown", PopResume::create);
        openFirst(game, "continue", PopContinue::create);
        openFirst(game, "new best", [] { return PopNewScore::create(1234); });
        openFirst(game, "game over", PopGameover::create);
    }
}
BENCHMARK(popups)->Apply(once);

}  // namespace
}  // namespace bench
