#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "engine/net/HttpClient.h"

namespace engine {

/// Real requests through libcurl: http and https only, with certificates verified.
class CurlClient : public HttpClient {
public:
    /// The time limit is for a whole request, in real time.
    explicit CurlClient(std::chrono::milliseconds timeLimit = std::chrono::seconds(15));
    ~CurlClient() override;

    void start(std::shared_ptr<HttpExchange> exchange) override;

private:
    class Transfer;

    void pollSoon();
    void poll();

    std::chrono::milliseconds timeLimit_;
    std::shared_ptr<void> multi_;
    std::vector<std::unique_ptr<Transfer>> transfers_;
    Owner timers_;
    Handle nextPoll_;
};

}  // namespace engine
