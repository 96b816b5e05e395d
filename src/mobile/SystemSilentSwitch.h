/*
 * Switches the app to ambient audio, if the device has a system service.
 */
#pragma once

#include "device/Device.h"
#include "device/System.h"

namespace mobile {

struct SystemSilentSwitch {
    static void init() {
        if (const auto& system = device::current().system) system->useAmbientAudio();
    }
};

}  // namespace mobile
