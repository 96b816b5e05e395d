/*
 * Keeps a running estimate of the server's time: a base date plus the milliseconds counted by a
 * one-second timer. init() takes the base from the store, and resume() then starts the timer and
 * asks the server, whose answer replaces the base, sets isEnable_ and sends COMPLETE. An ACTIVATE
 * resumes in the same way, while DEACTIVATE stops the count. Before init() the time is 0.
 */
#include "framework/TimeSync.h"

#include "engine/core/AppState.h"
#include "engine/display/Stage.h"
#include "engine/net/HttpClient.h"
#include "engine/store/Store.h"
#include "engine/time/Clock.h"
#include "framework/Settings.h"

namespace framework {
namespace {

using engine::Event;

constexpr const char* kStoreKey = "velmor.utils.TimeSync";
constexpr const char* kCacheField = "time_server";
constexpr int kTickMs = 1000;
constexpr int kCacheIntervalMs = 10'000;
constexpr int kMaxAttempts = 3;
constexpr int kRetryStepMs = 1000;

class ServerClock : public engine::EventDispatcher {
public:
    double now() const { return time_server_ + static_cast<double>(time_); }
    bool isEnable() const { return isEnable_; }

    void init() {
        if (memory_) {
            // A repeated call only tells the listeners again, if there is a base at all.
            if (time_server_ != 0) dispatchEvent(Event::COMPLETE);
            return;
        }
        memory_ = &engine::store(kStoreKey);
        time_server_ = memory_->number(kCacheField, 0, engine::kLastDate).value_or(0);
        listen(engine::stage(), Event::ACTIVATE, [this] { resume(); });
        listen(engine::stage(), Event::DEACTIVATE, [this] { timer_.cancel(); });
        resume();
    }

private:
    void resume() {
        timer_.cancel();
        timer_ = every(kTickMs, [this] { tick(); });
        request();
    }

    void tick() {
        time_ += kTickMs;
        if (time_ % kCacheIntervalMs != 0) return;
        memory_->setNumber(kCacheField, now());
        memory_->flush();
    }

    void request() {
        // One request at a time: an ACTIVATE while a reply is pending sends no second one.
        if (std::exchange(loading_, true)) return;
        engine::http().send(*this, {engine::uncached(settings().time_server + "/time")},
                            [this](const engine::HttpReply& reply) { onReply(reply); });
    }

    // A captive portal answers too, so only a possible date counts as an answer.
    void onReply(const engine::HttpReply& reply) {
        loading_ = false;
        const double date = reply.number().value_or(0);
        if (date <= 0 || date > engine::kLastDate) return onFailure();
        isEnable_ = true;
        count_retry_ = 0;
        setBase(date);
        dispatchEvent(Event::COMPLETE);
    }

    void onFailure() {
        // The device's clock stands in until the server has answered once; after that a failure
        // leaves the count running on from the server's date.
        if (!isEnable_) setBase(engine::clock().date());
        // Failures 1 and 2 retry after 1 and 2 seconds, and the third gives up until the next
        // ACTIVATE. Only a good answer resets the counter.
        if (++count_retry_ < kMaxAttempts) {
            after(count_retry_ * kRetryStepMs, [this] { request(); });
        }
    }

    void setBase(double date) {
        time_server_ = date;
        time_ = 0;
    }

    engine::Store* memory_ = nullptr;
    engine::Handle timer_;
    double time_server_ = 0;
    std::int64_t time_ = 0;  ///< counted since the base was set
    bool isEnable_ = false;
    bool loading_ = false;
    int count_retry_ = 0;
};

ServerClock& serverClock() {
    return engine::shared<ServerClock>();
}

}  // namespace

void TimeSync::init() {
    serverClock().init();
}

double TimeSync::getTime() {
    return serverClock().now();
}

bool TimeSync::isEnable() {
    return serverClock().isEnable();
}

void TimeSync::initEvent(std::function<void()> callback) {
    // After a good answer the callback runs before this returns; until then it waits for the next
    // COMPLETE and runs once.
    if (isEnable()) return callback();
    dispatcher().listenOnce(dispatcher(), Event::COMPLETE, std::move(callback));
}

engine::EventDispatcher& TimeSync::dispatcher() {
    return serverClock();
}

}  // namespace framework
