/*
 * Loads a symbol file one step after construction and records which symbol names it added.
 */
#include "framework/LibraryLoader.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Assets.h"
#include "engine/symbol/Library.h"

namespace framework {

LibraryLoader::LibraryLoader(std::filesystem::path file) {
    // The delay lets the creator listen for COMPLETE first. The path is moved into the task, which
    // outlives the constructor's argument.
    after(0, [this, path = std::move(file)] { load(path); });
}

void LibraryLoader::load(const std::filesystem::path& file) {
    const auto before = engine::library().names();
    try {
        engine::library().loadFile(file);
    } catch (const engine::AssetError& error) {
        fmt::print(stderr, "{}\n", error.what());
        return;
    }
    // Both lists must be sorted for this. A name that was already in the library is not listed,
    // even if the file holds it too.
    std::ranges::set_difference(engine::library().names(), before,
                                std::back_inserter(info_.symbols));
    // Set before the event, so listeners find info complete.
    info_.loaded = true;
    dispatchEvent(engine::Event::COMPLETE);
}

}  // namespace framework
