/*
 * Answers addresses that start with a slash from a fixed set of paths, and passes others to a
 * network client created on first use. Unknown paths get a default reply.
 */
#include "device/standin/WebStandIn.h"

#include <fmt/core.h>

#include <string_view>

#include "engine/net/CurlClient.h"
#include "engine/time/Clock.h"

namespace device {
namespace {

using namespace std::string_view_literals;

// The sv suffix takes the length from the literal; read as a plain C string, it would end at the
// first zero byte.
constexpr auto kClearPixelPng =
    "\x89PNG\r\n\x1A\n"
    "\0\0\0\x0DIHDR\0\0\0\x01\0\0\0\x01\x08\x06\0\0\0\x1F\x15\xC4\x89"
    "\0\0\0\x0AIDAT\x78\x9C\x63\0\x01\0\0\x05\0\x01\x0D\x0A\x2D\xB4"
    "\0\0\0\0IEND\xAE\x42\x60\x82"sv;

}  // namespace

void WebStandIn::start(std::shared_ptr<engine::HttpExchange> exchange) {
    if (exchange->request.url.starts_with('/')) {
        // The captured exchange stays alive until the timer fires, and `offline` is read only
        // then.
        timers_.after(0, [this, exchange] { exchange->finish(answer(exchange->request)); });
        return;
    }
    if (!network_) network_ = std::make_unique<engine::CurlClient>();
    network_->start(std::move(exchange));
}

engine::HttpReply WebStandIn::answer(const engine::HttpRequest& request) const {
    if (offline) return {};
    // Without a question mark, `find` gives npos and the whole address is kept; "/time?x=1"
    // becomes "/time".
    const std::string path = request.url.substr(0, request.url.find('?'));
    if (path == "/time") return {true, fmt::format("{:.0f}", engine::clock().date())};
    if (path == "/drill/server/coupon.php" && request.form) {
        return {true, fmt::format("{}", gemsFor(*request.form))};
    }
    if (path == "/drill/server/switch.php") return {true, ""};
    if (path == "/server/getpackagelist.php") return {true, "[]"};
    if (path.starts_with("/cwidget/")) return {true, std::string(kClearPixelPng)};
    return {};
}

double WebStandIn::gemsFor(const engine::Form& form) const {
    for (const auto& [name, value] : form) {
        if (name == "code" && couponGems_.contains(value)) return couponGems_.at(value);
    }
    // An unknown code is still a successful reply, worth 0 gems.
    return 0;
}

}  // namespace device
