#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/net/HttpClient.h"

namespace device {

/// Plays the game's web servers in process. It answers an address that is only a path, which is
/// what a server left unset gives; any other goes out to the network.
class WebStandIn : public engine::HttpClient {
public:
    explicit WebStandIn(std::map<std::string, double> couponGems)
        : couponGems_(std::move(couponGems)) {}

    void start(std::shared_ptr<engine::HttpExchange> exchange) override;

    bool offline = false;  ///< fails every request that it would have answered

private:
    engine::HttpReply answer(const engine::HttpRequest& request) const;
    double gemsFor(const engine::Form& form) const;

    std::map<std::string, double> couponGems_;
    std::unique_ptr<engine::HttpClient> network_;
    engine::Owner timers_;
};

}  // namespace device
