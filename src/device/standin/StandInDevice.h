#pragma once

#include <filesystem>

#include "device/Device.h"
#include "device/standin/GameServiceStandIn.h"
#include "device/standin/LinksStandIn.h"

namespace device {

struct StandInSetup {
    Model model = Model::android;
    std::filesystem::path dataFolder;
    std::string language = "en";
    GameServiceStandIn::Catalogue achievements = [] { return std::vector<Achievement>(); };
    LinksStandIn::Browser browser = {};  ///< unset, no link really opens
    std::function<void()> onQuit = [] {};
};

/// A phone with a stand-in for each of its services, or a desktop with nothing but its browser.
Device makeStandInDevice(const StandInSetup& setup);

}  // namespace device
