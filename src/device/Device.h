#pragma once

#include <functional>
#include <string>

#include "engine/core/AppState.h"

namespace device {

enum class Model { android, ios, desktop };

/// The phone that the game runs on. A service that the phone lacks is null.
struct Device {
    std::string maker;      ///< holds "Android" or "iOS" on those phones
    std::string language;   ///< a code such as "en" or "zh-TW"
    bool packaged = false;  ///< the app on a touch screen, as against a desktop player
};

inline Device& current() {
    return engine::shared<Device>();
}

}  // namespace device
