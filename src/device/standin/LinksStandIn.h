#pragma once

#include <functional>

#include "device/Links.h"

namespace device {

/// A phone leaves the app for its browser, and a page that shows the address stands in for that.
class LinksStandIn : public Links {
public:
    using Browser = std::function<void(const std::string& url)>;

    /// With a `browser`, the link also opens for real.
    LinksStandIn(bool phone, Browser browser) : phone_(phone), browser_(std::move(browser)) {}

    void open(const std::string& url) override;

private:
    bool phone_;
    Browser browser_;
};

}  // namespace device
