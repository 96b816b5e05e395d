#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/event/EventDispatcher.h"

namespace engine {

/// Names and values as they are; the client encodes them.
using Form = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string url;
    std::optional<Form> form;         ///< makes it a POST
    std::size_t maxBytes = 64 << 10;  ///< a longer reply is a failure
};

struct HttpReply {
    bool ok = false;   ///< false also for an HTTP error status
    std::string body;  ///< empty unless ok

    /// The body, if it is one finite decimal number and white space.
    std::optional<double> number() const;
};

/// One request on its way, as a backend sees it.
class HttpExchange {
public:
    using Callback = std::function<void(const HttpReply&)>;
    HttpExchange(Owner& owner, HttpRequest asked, Callback onReply);

    /// Inactive once the reply is no longer wanted.
    const Handle& handle() const { return handle_; }
    void finish(HttpReply reply);

    const HttpRequest request;

private:
    EventDispatcher dispatcher_;
    Handle handle_;
    HttpReply reply_;
};

/// Web requests that never block. The app provides one.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    /// `onReply` runs once, on a later step, unless the handle is cancelled or the owner's life
    /// ends first.
    Handle send(Owner& owner, HttpRequest request, HttpExchange::Callback onReply);

    /// The backend's part: finish the exchange on a later step.
    virtual void start(std::shared_ptr<HttpExchange> exchange) = 0;
};

HttpClient& http();

/// The address with the device's time as its query, which keeps caches from answering.
std::string uncached(const std::string& url);

}  // namespace engine
