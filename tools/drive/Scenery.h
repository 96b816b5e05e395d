#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/DisplayObject.h"

namespace drive {

/// A visible object that has a name or is a symbol.
struct Node {
    std::string path;
    std::shared_ptr<engine::DisplayObject> object;
    engine::Rect bounds;  ///< of what shows of it, in stage points
    bool onScreen;        ///< its centre is within the screen and every mask
};

/// Bottom to top.
std::vector<Node> visibleNodes();

/// The topmost node on the screen whose path ends with these names.
std::optional<Node> findNode(std::string_view pathEnd);

}  // namespace drive
