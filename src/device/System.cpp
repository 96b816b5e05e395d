/*
 * Asks the current device's system service to quit, and does nothing where that service is null.
 */
#include "device/System.h"

#include "device/Device.h"

namespace device {

void quitApp() {
    if (const auto& system = current().system) system->quit();
}

}  // namespace device
