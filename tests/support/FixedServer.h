#pragma once

#include <cstdint>
#include <vector>

#include "engine/net/HttpClient.h"
#include "engine/time/Clock.h"

namespace support {

/// Gives every request the same reply on the next step, and notes the second it was sent in.
struct FixedServer : engine::HttpClient {
    void start(std::shared_ptr<engine::HttpExchange> exchange) override {
        askedAt.push_back(engine::clock().millis() / 1000);
        engine::appOwner().after(0, [exchange, answer = reply] { exchange->finish(answer); });
    }
    engine::HttpReply reply;
    std::vector<std::int64_t> askedAt;
};

}  // namespace support
