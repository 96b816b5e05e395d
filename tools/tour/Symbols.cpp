/*
 * Gathers the names of the symbols that can be drawn alone. It needs a launched app, whose current
 * language decides which file is skipped, and it reads the names only after every load, so that
 * the new symbols are among them.
 */
#include "tour/Symbols.h"

#include "engine/core/Assets.h"
#include "engine/symbol/Library.h"
#include "framework/Localizing.h"
#include "run/intro/IntroGpu.h"
#include "run/pet/PetGpu.h"
#include "tour/Guide.h"

namespace tour {

std::vector<std::string> loadEverySymbol() {
    auto& library = engine::library();
    run::PetGpu::loadBundle();
    run::IntroGpu::init();
    for (const auto language : kLanguages) {
        // The app has loaded its own language's.
        if (language == framework::Localizing::getMode()) continue;
        library.loadFile(engine::assetPath(fmt::format("lang/{}.json", language)));
    }

    auto names = library.names();
    std::erase_if(names,
                  [](auto& name) { return name == "AppRoot" || name.starts_with("scene_"); });
    return names;
}

}  // namespace tour
