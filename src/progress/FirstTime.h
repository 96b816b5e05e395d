#pragma once

#include <string_view>

#include "framework/GameData.h"
#include "mobile/FlurryManager.h"

namespace progress {

constexpr unsigned kGiftPetFlag = 6;  ///< set once the tutorial has handed over its pet

/// Sets a first-time flag: true only once in the life of a save.
inline bool takeFlag(unsigned flag) {
    auto& data = framework::Framework::data();
    if (!data.isEnable(flag)) return false;
    data.saveEnable(flag);
    return true;
}

/// Logs an analytics event once in the life of a save.
inline void logFirstTime(unsigned flag, std::string_view name) {
    if (takeFlag(flag)) mobile::FlurryManager::action(name);
}

}  // namespace progress
