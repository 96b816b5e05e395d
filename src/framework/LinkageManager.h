#pragma once

#include <memory>
#include <string_view>

#include "engine/symbol/Clip.h"

namespace framework {

/// The library by linkage name. Every look-up gives null for a name that is not defined, and
/// every instance is a new one.
struct LinkageManager {
    static const engine::Definition* getClass(std::string_view name);

    static std::shared_ptr<engine::DisplayObject> getDisplayObject(std::string_view name);
    /// Null also when the symbol is not a clip.
    static std::shared_ptr<engine::Clip> getClip(std::string_view name);
};

}  // namespace framework
