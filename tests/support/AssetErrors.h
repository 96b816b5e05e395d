#pragma once

#include <gmock/gmock.h>

#include "engine/core/Assets.h"

namespace support {

/// Matches a function that throws an AssetError which mentions `culprit`.
inline auto failsOver(const std::string& culprit) {
    return testing::ThrowsMessage<engine::AssetError>(testing::HasSubstr(culprit));
}

}  // namespace support
