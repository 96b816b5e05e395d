#pragma once

#include <functional>

#include "app/Options.h"
#include "device/Device.h"

namespace app {

/// The phone that the options ask for, played by stand-ins. Only a `live` one really opens links.
device::Device makeDevice(const Options& options, bool live, std::function<void()> onQuit);

/// Starts the phone and web services, once the shell is up.
void startServices();
/// For a player who is past the tutorial's pet box.
void startCrossPromotion();

}  // namespace app
