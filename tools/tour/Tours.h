#pragma once

#include <span>
#include <string_view>

namespace tour {

class Guide;

struct Tour {
    std::string_view name;
    void (*walk)(Guide&);
};

/// Between them they stop at every screen and popup of the game.
std::span<const Tour> tours();

}  // namespace tour
