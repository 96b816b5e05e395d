/*
 * Runs HTTP exchanges on libcurl's multi interface without blocking. start() queues a transfer and
 * a zero-delay timer calls poll(), which drops unwanted transfers, lets curl work, hands out its
 * results and delivers what is done. It schedules itself again while transfers remain.
 */
#include "engine/net/CurlClient.h"

#include <curl/curl.h>

#include <stdexcept>

namespace engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;

std::string escape(const std::string& text) {
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free);
    return escaped ? escaped.get() : "";
}

// Names and values are escaped, so that only the separators appear bare: a = "1 2" and b = "3"
// give a=1%202&b=3.
std::string encode(const Form& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        if (!body.empty()) body += '&';
        body += escape(name) + '=' + escape(value);
    }
    return body;
}

// The library is never cleaned up: an abandoned name look-up may still be running in it.
std::shared_ptr<void> makeMulti() {
    // Runs once per process; a failure is remembered, and each later call throws.
    static const bool started = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    CURLM* multi = started ? curl_multi_init() : nullptr;
    if (!multi) throw std::runtime_error("cannot start libcurl");
    return {multi, curl_multi_cleanup};
}

}  // namespace

// One request in flight. Curl keeps a pointer to this object for receive(), so it must stay at one
// address; the client therefore holds it by unique_ptr.
class CurlClient::Transfer {
public:
    Transfer(CURLM* multi, std::shared_ptr<HttpExchange> exchange, long timeLimitMs)
        : multi_(multi), exchange_(std::move(exchange)) {
        // A failed setup is stored as a result instead of thrown, so the next poll delivers it
        // like any other failure.
        if (!easy_ || !configure(timeLimitMs) || curl_multi_add_handle(multi_, easy_) != CURLM_OK) {
            result_ = CURLE_FAILED_INIT;
        }
    }
    ~Transfer() {
        // The handle has to leave the multi before it is freed.
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    bool isWanted() const { return exchange_->handle().active(); }
    bool isDone() const { return result_.has_value(); }

    void hear(const CURLMsg& message) {
        // Every transfer is offered each message and takes only its own.
        if (message.easy_handle == easy_) result_ = message.data.result;
    }

    void deliver() {
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        // Success needs both a completed transfer and a 2xx status: 204 passes, 404 does not. The
        // body is handed over either way.
        exchange_->finish({result_ == CURLE_OK && status / 100 == 2, std::move(body_)});
    }

private:
    bool configure(long timeLimitMs) {
        const auto set = [this](CURLoption option, auto value) {
            return curl_easy_setopt(easy_, option, value) == CURLE_OK;
        };
        const HttpRequest& request = exchange_->request;
        // Curl must copy the body here, since the encoded string dies with this expression.
        // Setting it also makes the request a POST; without a form it stays a GET.
        if (request.form && !set(CURLOPT_COPYPOSTFIELDS, encode(*request.form).c_str())) {
            return false;
        }
        // Without QUICK_EXIT, dropping a transfer waits for its name look-up to end.
        return set(CURLOPT_URL, request.url.c_str()) && set(CURLOPT_QUICK_EXIT, 1L) &&
               set(CURLOPT_NOSIGNAL, 1L) && set(CURLOPT_TIMEOUT_MS, timeLimitMs) &&
               set(CURLOPT_PROTOCOLS_STR, kProtocols) &&
               set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols) && set(CURLOPT_FOLLOWLOCATION, 1L) &&
               set(CURLOPT_MAXREDIRS, kMaxRedirects) && set(CURLOPT_SSL_VERIFYPEER, 1L) &&
               set(CURLOPT_SSL_VERIFYHOST, 2L) && set(CURLOPT_WRITEFUNCTION, &receive) &&
               set(CURLOPT_WRITEDATA, this);
    }

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        // Returning fewer bytes than offered makes curl abort the transfer. With a limit of 1000
        // and 900 held, a block of 200 is refused and the request fails.
        if (self.body_.size() + count > self.exchange_->request.maxBytes) return 0;
        self.body_.append(bytes, count);
        return count;
    }

    CURLM* multi_;
    CURL* easy_ = curl_easy_init();
    std::shared_ptr<HttpExchange> exchange_;
    std::string body_;
    std::optional<CURLcode> result_;
};

CurlClient::CurlClient(std::chrono::milliseconds timeLimit)
    : timeLimit_(timeLimit), multi_(makeMulti()) {}

CurlClient::~CurlClient() = default;

void CurlClient::start(std::shared_ptr<HttpExchange> exchange) {
    transfers_.push_back(
        std::make_unique<Transfer>(multi_.get(), std::move(exchange), timeLimit_.count()));
    pollSoon();
}

void CurlClient::pollSoon() {
    // Keeps at most one poll pending, however many requests start in the same step.
    if (!nextPoll_.active()) nextPoll_ = timers_.after(0, [this] { poll(); });
}

void CurlClient::poll() {
    // Forgets the timer now running, so that pollSoon() does not take it for a pending one.
    nextPoll_ = {};
    std::erase_if(transfers_, [](const auto& transfer) { return !transfer->isWanted(); });

    int count = 0;
    curl_multi_perform(multi_.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
        for (const auto& transfer : transfers_) transfer->hear(*message);
    }

    // Set apart first, because a callback may send the next request.
    std::vector<std::unique_ptr<Transfer>> done;
    // The exchange leaves transfers_ empty, so unfinished ones can go back into it during the
    // loop.
    for (auto& transfer : std::exchange(transfers_, {})) {
        (transfer->isDone() ? done : transfers_).push_back(std::move(transfer));
    }
    if (!transfers_.empty()) pollSoon();
    for (const auto& transfer : done) transfer->deliver();
}

}  // namespace engine
