#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/AppState.h"

namespace device {

class Ads;
class Analytics;
class GameService;
class InstalledApps;
class Links;
class Notifications;
class Rating;
class Sharing;
class System;

enum class Model { android, ios, desktop };

/// The phone that the game runs on. A service that the phone lacks is null.
struct Device {
    std::string maker;      ///< holds "Android" or "iOS" on those phones
    std::string language;   ///< a code such as "en" or "zh-TW"
    bool packaged = false;  ///< the app on a touch screen, as against a desktop player

    std::shared_ptr<Ads> ads = {};
    std::shared_ptr<Analytics> analytics = {};
    std::shared_ptr<GameService> gameService = {};
    std::shared_ptr<InstalledApps> installedApps = {};
    std::shared_ptr<Links> links = {};
    std::shared_ptr<Notifications> notifications = {};
    std::shared_ptr<Rating> rating = {};
    std::shared_ptr<Sharing> sharing = {};
    std::shared_ptr<System> system = {};

    std::function<void()> quit = [] {};  ///< does nothing where an app may not end itself
};

/// What a service throws when it cannot take a request.
class ServiceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline Device& current() {
    return engine::shared<Device>();
}

}  // namespace device
