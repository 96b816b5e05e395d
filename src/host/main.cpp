#include <SDL.h>
#include <fmt/core.h>

#include <csignal>
#include <memory>
#include <random>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/CommandLine.h"
#include "host/Host.h"

namespace {

template <class T>
using SdlPointer = std::unique_ptr<T, decltype(&SDL_free)>;

std::filesystem::path userDataFolder() {
    const SdlPointer<char> folder(SDL_GetPrefPath(nullptr, "burrowhen"), SDL_free);
    if (!folder) throw std::runtime_error(fmt::format("no folder for saves: {}", SDL_GetError()));
    return folder.get();
}

std::string deviceLanguage() {
    const SdlPointer<SDL_Locale> locale(SDL_GetPreferredLocales(), SDL_free);
    if (!locale || !locale->language) return "en";
    // Only Chinese is told apart by its country.
    const std::string language = locale->language;
    return language == "zh" && locale->country ? language + '-' + locale->country : language;
}

// Closing the terminal must save too. SDL turns SIGTERM, like SIGINT, into an orderly quit.
void quitOnHangUp() {
    const auto before = std::signal(SIGHUP, [](int) { std::raise(SIGTERM); });
    if (before == SIG_IGN) std::signal(SIGHUP, SIG_IGN);
}

// Once a large bitmap has been freed, glibc would put the next ones on the heap and never give
// that memory back.
void returnLargeBlocks() {
#ifdef __GLIBC__
    constexpr int kLargeBytes = 256 << 10;
    mallopt(M_MMAP_THRESHOLD, kLargeBytes);
#endif
}

}  // namespace

int main(int argc, char** argv) try {
    app::CommandLine commandLine;
    if (const auto code = commandLine.parse(argc, argv, "Burrow Hen: dodge, climb and drill.")) {
        return *code;
    }
    app::Options& options = commandLine.options;
    if (options.data.empty()) options.data = userDataFolder();
    if (options.lang.empty()) options.lang = deviceLanguage();
    if (!options.seed) options.seed = std::random_device()();

    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    quitOnHangUp();
    returnLargeBlocks();
    host::Host(options).run();
    SDL_Quit();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "burrowhen: {}\n", error.what());
    return 1;
}
