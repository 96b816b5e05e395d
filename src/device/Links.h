#pragma once

#include <string>

namespace device {

class Links {
public:
    virtual ~Links() = default;

    /// Hands the address to the browser or the store unchecked: go through mobile::openLink.
    virtual void open(const std::string& url) = 0;
};

}  // namespace device
