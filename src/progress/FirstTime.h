#pragma once

#include <string_view>

#include "framework/GameData.h"
#include "mobile/FlurryManager.h"

namespace progress {

/// Logs an analytics event once in the life of a save, by setting a first-time flag.
inline void logFirstTime(unsigned flag, std::string_view name) {
    auto& data = framework::Framework::data();
    if (!data.isEnable(flag)) return;
    data.saveEnable(flag);
    mobile::FlurryManager::action(name);
}

}  // namespace progress
