#pragma once

#include <functional>
#include <string>
#include <vector>

namespace device {

class InstalledApps {
public:
    virtual ~InstalledApps() = default;

    /// Answers later, with the package ids of the apps that the player has installed.
    virtual void list(std::function<void(std::vector<std::string>)> answer) = 0;
};

}  // namespace device
