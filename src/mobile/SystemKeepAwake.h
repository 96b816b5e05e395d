/*
 * Asks the device to stay awake, if it has a system service.
 */
#pragma once

#include "device/Device.h"
#include "device/System.h"

namespace mobile {

struct SystemKeepAwake {
    static void init() {
        if (const auto& system = device::current().system) system->keepAwake();
    }
};

}  // namespace mobile
