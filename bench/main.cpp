/*
 * Either shows the bare frame until the process is killed, or runs the benchmarks and turns the
 * figures into an exit code: 0 when all targets are met, 1 when one is missed.
 */
#include <SDL_video.h>

#include <string_view>

#include "app/Options.h"
#include "bench/BareFrame.h"
#include "bench/Figures.h"
#include "engine/render/GlWindow.h"

namespace {

[[noreturn]] void showBareWindow() {
    const engine::GlWindow window("Bare", app::Size{}.width, app::Size{}.height);
    const bench::BareFrame frame;
    SDL_ShowWindow(window.handle());
    for (;;) {
        frame.draw();
        SDL_GL_SwapWindow(window.handle());
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Comes before the benchmark library, which would refuse the flag as unrecognised.
    if (argc == 2 && std::string_view(argv[1]) == "--bare-window") showBareWindow();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::RunSpecifiedBenchmarks();
    return bench::printFigures() ? 0 : 1;
}
