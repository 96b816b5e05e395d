#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace support {

/// A real HTTP server on a free port of 127.0.0.1. A path without an answer gives 404.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::map<std::string, std::string> fields;  ///< of the query and the form, decoded
        std::string body;                           ///< as it came, to tell the form from the query
    };

    enum class Security { none, selfSigned };

    explicit LoopbackServer(Security security = Security::none);
    ~LoopbackServer();

    /// Such as "http://127.0.0.1:40123".
    std::string address() const;

    void answer(const std::string& path, std::string body, int status = 200);
    void redirect(const std::string& path, std::string location);
    /// Takes requests for the path and never answers them.
    void stall(const std::string& path);

    std::vector<Request> requests() const;
    /// The body that a client gets which trusts any certificate.
    std::string fetchUnverified(const std::string& path) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// Calls `step` until `done`, giving real requests real time. False if it gave up.
[[nodiscard]] bool stepUntil(const std::function<void()>& step, const std::function<bool()>& done);

}  // namespace support
