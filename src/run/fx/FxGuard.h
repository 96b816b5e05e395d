#pragma once

#include <string_view>

#include "engine/symbol/Clip.h"

namespace run {

/// The notice that a guard has taken a hit.
class FxGuard : public engine::Clip {
public:
    /// Shows the text of that key for a while.
    static std::shared_ptr<FxGuard> create(std::string_view key);
};

}  // namespace run
