/*
 * Draws sets of sheets into a folder, one set for each name in a map of drawing functions. Beside
 * the five fixed sets there is one for every pair of language and tour, whose walk sends its
 * screens to a Sheet through the Guide's visitor. The exit status is 2 for bad arguments and 1 if
 * a set failed.
 */
#include <fmt/core.h>

#include <functional>
#include <map>

#include "sheets/ArtSheets.h"
#include "sheets/Sheet.h"
#include "tour/Guide.h"
#include "tour/Tours.h"

namespace {

using Path = std::filesystem::path;
using Sets = std::map<std::string, std::function<void(const Path&)>>;

void drawScreens(const Path& name, const tour::Tour& tour, std::string_view language) {
    constexpr app::Size kScreen{480, 788};
    sheets::Sheet sheet(name, {kScreen.width, kScreen.height, 4, 2});
    app::Options options;
    options.lang = language;
    options.size = kScreen;
    // The visitor holds the sheet by reference, so the sheet is declared first and outlives the
    // guide.
    tour::Guide guide(options, [&sheet](drive::Driver& game, const std::string& screen) {
        sheet.add(game.renderer(), screen, game.shot());
    });
    tour.walk(guide);
    sheet.finish();
}

Sets allSets() {
    Sets sets{{"pets", sheets::drawPets},
              {"drills", sheets::drawDrills},
              {"atlas", sheets::drawAtlas},
              {"symbols", sheets::drawSymbols},
              {"strips", sheets::drawStrips}};
    for (const auto language : tour::kLanguages) {
        for (const auto& tour : tour::tours()) {
            // Captures copies, as the function is called after both loops have ended.
            sets[fmt::format("screens-{}-{}", language, tour.name)] = [=](const Path& name) {
                drawScreens(name, tour, language);
            };
        }
    }
    return sets;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3 || argv[1][0] == '-') {
        fmt::print(stderr, "usage: burrowhen-sheets OUT_DIR [FILTER]\n");
        return 2;
    }
    const Path folder = argv[1];
    const std::string filter = argc == 3 ? argv[2] : "";
    auto sets = allSets();
    // The filter may match anywhere in a name: "screens-ko" keeps all the Korean tours, "home"
    // that one tour in four languages.
    std::erase_if(sets, [&](auto& set) { return set.first.find(filter) == std::string::npos; });
    if (sets.empty()) {
        fmt::print(stderr, "burrowhen-sheets: no set of sheets is called {}\n", filter);
        return 2;
    }

    int status = 0;
    for (const auto& [name, draw] : sets) {
        // Caught inside the loop, so one failed set does not stop the rest. A walk that throws
        // keeps the pages it has filled but loses the one under way.
        try {
            std::filesystem::create_directories(folder);
            draw(folder / name);
        } catch (const std::exception& error) {
            fmt::print(stderr, "burrowhen-sheets: {}: {}\n", name, error.what());
            status = 1;
        }
    }
    return status;
}
