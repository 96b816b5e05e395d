#pragma once

#include <string>

#include "engine/event/EventDispatcher.h"

namespace engine {
struct HttpReply;
}

namespace progress {

/// Asks the server what a coupon code is worth. It answers with COMPLETE (good, and now recorded:
/// the listener pays `value` gems), CLOSE (already redeemed) or CANCEL (not good, or no reply).
class CouponManager : public engine::EventDispatcher {
public:
    static std::string endpoint();
    explicit CouponManager(const std::string& url = endpoint());

    /// Does nothing while an earlier check is running.
    void check(const std::string& code);
    void remove() { request_.cancel(); }

    /// Whether the code is yet to be redeemed on this device.
    static bool isEnable(const std::string& code);

    double value = 0;

private:
    void onReply(const std::string& code, const engine::HttpReply& reply);

    std::string url_;
    engine::Handle request_;
};

}  // namespace progress
