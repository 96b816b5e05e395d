#include "support/LoopbackServer.h"

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace support {

using namespace std::chrono_literals;

struct LoopbackServer::State {
    struct Answer {
        int status = 404;
        std::string body;
        std::string location;
        bool stalls = false;
    };

    void set(const std::string& path, Answer answer) {
        const std::lock_guard lock(mutex);
        answers[path] = std::move(answer);
    }

    void serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back(
            {request.method, request.path, {request.params.begin(), request.params.end()}});
        const Answer answer = answers[request.path];
        if (answer.stalls) stopped.wait(lock, [this] { return stopping; });
        response.status = answer.status;
        response.set_content(answer.body, "text/plain");
        if (!answer.location.empty()) response.set_header("Location", answer.location);
        // An idle connection would hold up the server's end.
        response.set_header("Connection", "close");
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;

    std::mutex mutex;
    std::condition_variable stopped;
    bool stopping = false;
    std::map<std::string, Answer> answers;
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
    setenv("no_proxy", "127.0.0.1", 1);
    auto& server = state_->server;
    const auto serve = [this](const auto& request, auto& response) {
        state_->serve(request, response);
    };
    server.Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);
    state_->port = server.bind_to_any_port("127.0.0.1");
    if (state_->port < 0) throw std::runtime_error("cannot open a loopback port");
    state_->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        const std::lock_guard lock(state_->mutex);
        state_->stopping = true;
    }
    state_->stopped.notify_all();
    state_->server.stop();
    state_->thread.join();
}

std::string LoopbackServer::address() const {
    return "http://127.0.0.1:" + std::to_string(state_->port);
}

void LoopbackServer::answer(const std::string& path, std::string body, int status) {
    state_->set(path, {.status = status, .body = std::move(body)});
}

void LoopbackServer::redirect(const std::string& path, std::string location) {
    state_->set(path, {.status = 302, .location = std::move(location)});
}

void LoopbackServer::stall(const std::string& path) {
    state_->set(path, {.stalls = true});
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    const std::lock_guard lock(state_->mutex);
    return state_->requests;
}

bool stepUntil(const std::function<void()>& step, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        step();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

}  // namespace support
