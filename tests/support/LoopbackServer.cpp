/*
 * Runs an HTTP or HTTPS server on a thread of its own inside the test process and answers from a
 * table keyed by path. The test fills that table through answer, redirect and stall, while
 * handlers read it and log the GET and POST requests they get; one mutex guards both sides.
 * Destruction has to wake stalled handlers before it stops the server and joins the thread, for a
 * handler still waiting would hold up the join.
 */
#include "support/LoopbackServer.h"

#include <fmt/core.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace support {

using namespace std::chrono_literals;

namespace {

constexpr const char* kHost = "127.0.0.1";

// The name and the dates are right, so that nothing but its signer speaks against it.
std::unique_ptr<httplib::Server> makeSelfSignedServer() {
    constexpr long kDaySeconds = 86'400;
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(kHost), -1, -1, 0);
    // Issuer and subject are the same name, which is what makes the certificate self-signed.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kDaySeconds);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kDaySeconds);
    X509_set_pubkey(certificate.get(), key.get());
    // Signing comes last because the signature covers the fields set above; a later change would
    // break it.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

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
        requests.push_back({request.method,
                            request.path,
                            {request.params.begin(), request.params.end()},
                            request.body});
        // Looking up an unknown path adds a default Answer, hence the 404. It is a copy because
        // the wait below lets go of the mutex, and a test may replace the entry meanwhile.
        const Answer answer = answers[request.path];
        // Waiting releases the mutex, so other paths are still served. Once the server is
        // stopping, a stalled request goes on with status 404 and an empty body.
        if (answer.stalls) stopped.wait(lock, [this] { return stopping; });
        response.status = answer.status;
        response.set_content(answer.body, "text/plain");
        if (!answer.location.empty()) response.set_header("Location", answer.location);
        // An idle connection would hold up the server's end.
        response.set_header("Connection", "close");
    }

    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    std::string address;

    std::mutex mutex;
    std::condition_variable stopped;
    bool stopping = false;
    std::map<std::string, Answer> answers;
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer(Security security) : state_(std::make_unique<State>()) {
    // Keeps clients that honour this variable from sending loopback requests through a proxy set
    // in the environment.
    setenv("no_proxy", kHost, 1);
    const bool secure = security == Security::selfSigned;
    state_->server = secure ? makeSelfSignedServer() : std::make_unique<httplib::Server>();
    auto& server = *state_->server;
    const auto serve = [this](const auto& request, auto& response) {
        state_->serve(request, response);
    };
    server.Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);
    // Binding before the thread starts makes the port known here, in time for the address.
    const int port = server.bind_to_any_port(kHost);
    if (port < 0) throw std::runtime_error("cannot open a loopback port");
    state_->address = fmt::format("{}://{}:{}", secure ? "https" : "http", kHost, port);
    // The constructor returns only once the server reports that it runs, so a test may connect at
    // once.
    state_->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        // Setting the flag under the mutex means a handler can't check it, miss the notification
        // and then sleep for good.
        const std::lock_guard lock(state_->mutex);
        state_->stopping = true;
    }
    state_->stopped.notify_all();
    state_->server->stop();
    state_->thread.join();
}

std::string LoopbackServer::address() const {
    return state_->address;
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

// An empty result can mean a failed request as well as an empty body.
std::string LoopbackServer::fetchUnverified(const std::string& path) const {
    httplib::Client client(address());
    client.enable_server_certificate_verification(false);
    const auto response = client.Get(path);
    return response ? response->body : "";
}

// Checks `done` first, so a condition that already holds succeeds without a step. The limit of 60
// seconds is looked at between steps and can't cut a long one short.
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
