/*
 * Carries a request to a backend and its reply back to the owner's callback. send() wraps both in
 * an exchange, passes it to start() and returns the listener's handle. When the backend calls
 * finish(), the exchange stores the reply and dispatches COMPLETE, which runs the callback.
 */
#include "engine/net/HttpClient.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

#include "engine/core/AppState.h"
#include "engine/time/Clock.h"

namespace engine {

std::optional<double> HttpReply::number() const {
    constexpr const char* kSpace = " \t\r\n";
    const auto first = body.find_first_not_of(kSpace);
    if (first == std::string::npos) return std::nullopt;
    const char* end = body.data() + body.find_last_not_of(kSpace) + 1;
    double value = 0;
    const auto read = std::from_chars(body.data() + first, end, value);
    // The number has to reach the trailing white space: " 12 \n" gives 12, but "12px" stops at the
    // p and gives nothing. from_chars also reads "inf" and "nan", hence the finite check.
    if (read.ec != std::errc() || read.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Going through a listener ties the callback to its owner; the listener ends with dispatcher_.
HttpExchange::HttpExchange(Owner& owner, HttpRequest asked, Callback onReply)
    : request(std::move(asked)),
      handle_(owner.listenOnce(dispatcher_, Event::COMPLETE,
                               [this, callback = std::move(onReply)] { callback(reply_); })) {}

void HttpExchange::finish(HttpReply reply) {
    // A failed or overlong reply leaves reply_ as it was built, not ok and with no body, and the
    // callback still runs.
    if (reply.ok && reply.body.size() <= request.maxBytes) reply_ = std::move(reply);
    dispatcher_.dispatchEvent(Event::COMPLETE);
}

Handle HttpClient::send(Owner& owner, HttpRequest request, HttpExchange::Callback onReply) {
    const auto exchange =
        std::make_shared<HttpExchange>(owner, std::move(request), std::move(onReply));
    start(exchange);
    return exchange->handle();
}

HttpClient& http() {
    return shared<HttpClient>();
}

std::string uncached(const std::string& url) {
    return fmt::format("{}?dummy={:.0f}", url, clock().date());
}

}  // namespace engine
