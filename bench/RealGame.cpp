/*
 * Runs the real program and judges it only from outside: by pixels on the screen, by clicks and by
 * its process's counters. The bare window goes first to give a base for memory; then come the
 * launch, a tour and the game without focus. It relies on fixed screen positions, so a change of
 * layout can break it.
 */
#include <chrono>
#include <thread>

#include "bench/Desktop.h"
#include "bench/Figures.h"
#include "bench/Game.h"
#include "bench/Measure.h"

namespace bench {
namespace {

using namespace std::chrono_literals;
using std::this_thread::sleep_for;

bool isBlank() {
    return pixelAt(300, 300) == engine::Color::rgb(0);
}

// Green must lead both red and blue by more than 50: (90, 200, 60) passes, white does not.
bool showsStartButton() {
    const engine::Color pixel = pixelAt(210, 605);
    return pixel.g > pixel.r + 50 && pixel.g > pixel.b + 50;
}

/// Returns the seconds that it took.
double waitUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    const Cost wait = costOf([&] {
        // A condition that holds already returns at once. Otherwise the result can be late by
        // about one sleep of 2 ms.
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error("waited in vain");
            sleep_for(2ms);
        }
    });
    return wait.wallMs / 1000;
}

double measureBareWindow() {
    // A window still showing would end the next wait at once and make the start look instant.
    waitUntil(isBlank);
    const Process bare("burrowhen-bench", {"--bare-window"});
    note("bare window: first frame", waitUntil(std::not_fn(isBlank)), "s");
    sleep_for(1s);
    // Read while the process lives; it is killed when this function returns.
    return peakResidentMb(bare.id());
}

void tour() {
    constexpr int kTabsY = 910;
    sleep_for(4s);
    // The tab at 400 must come last: the wait below needs the screen that has the start button.
    for (const int x : {80, 240, 560, 400}) {
        clickAt(x, kTabsY);
        sleep_for(1s);
    }
    waitUntil(showsStartButton);
    clickAt(320, 605);
    sleep_for(8s);
}

void realGame(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        const double bareMb = measureBareWindow();
        const drive::TempFolder saves;
        saveVeteran(saves.path());

        waitUntil(isBlank);
        const Process game("burrowhen",
                           {"--data", saves.path(), "--size", "640x1050", "--seed", "1"});
        const double firstFrame = waitUntil(std::not_fn(isBlank));
        atMost("launch to first frame", firstFrame, 0.5, "s");
        // The second wait begins where the first ended, so the two add up: 0.3 s and 0.8 s make
        // 1.1 s since launch.
        atMost("launch to home screen", firstFrame + waitUntil(showsStartButton), 1.5, "s");

        tour();
        note("bare window: peak memory", bareMb, "MB");
        // Read after the tour, so the peak covers the tabs and the run as well as the launch.
        atMost("peak memory above the bare window's", peakResidentMb(game.id()) - bareMb, 60, "MB");

        takeFocusAway();
        sleep_for(2s);
        const double before = cpuMs(game.id());
        sleep_for(3s);
        // The CPU clock runs on from the start of the process, hence the difference. With a target
        // of 0, any work at all is a miss.
        atMost("CPU time in 3 s in the background", cpuMs(game.id()) - before, 0, "ms");
    }
}
BENCHMARK(realGame)->Apply(once);

}  // namespace
}  // namespace bench
