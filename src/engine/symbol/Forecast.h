#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/display/Canvas.h"

namespace engine {

struct Definition;

/// The symbols that the app expects to show, so that a renderer can rasterise them ahead.
/// Nothing else reads it: without a renderer it has no effect.
struct Forecast {
    struct Entry {
        std::string symbol;
        std::vector<std::string> texts;  ///< that code may put in its empty text fields
    };
    /// A picture or text on any frame of a symbol.
    struct Part {
        const Definition* definition = nullptr;
        Detail detail;
        // The scales between which it may be seen.
        double least = 1;
        double most = 1;
        bool touchable = true;
        std::vector<std::string> texts;  ///< that code may put in it
    };

    /// Works from the definitions alone: it builds nothing, so no class is set up.
    std::vector<Part> partsOf(const Entry& entry) const;

    std::vector<Entry> certain;  ///< ready before the next frame is drawn, and kept
    std::vector<Entry> likely;   ///< made ready while there is time to spare, first to last
    /// Leaves out pictures that a symbol holds but will not show.
    std::function<bool(const std::filesystem::path& svg)> shows = [](const auto&) { return true; };
    unsigned revision = 0;  ///< to be raised with every change
};

}  // namespace engine
