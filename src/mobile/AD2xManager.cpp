/*
 * Keeps the end of the span as a time in shared memory, so what is left is worked out from the
 * device clock instead of being counted down. The static methods pass everything to one shared
 * Span, which is also the dispatcher. EVENT_CHANGE goes out when time is added and when a check
 * finds that the span has run out.
 */
#include "mobile/AD2xManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

#include "engine/core/AppState.h"
#include "engine/time/Clock.h"
#include "framework/SharedMemory.h"

namespace mobile {
namespace {

constexpr int MAX_SPAN = 35 * 60 * 1000;
constexpr double kCheckMs = 1000;
constexpr const char* kEndField = "endtime_ad2x";

class Span : public engine::EventDispatcher {
public:
    bool isEnable() const { return isEnable_; }

    int remaining() {
        const auto& fields = memory().load();
        const auto end = fields.find(kEndField);
        if (end == fields.end() || !end->is_number() || *end == 0) return 0;
        // An end 25 days ago is more than an int holds, and must not wrap into a new span.
        using Limits = std::numeric_limits<int>;
        return static_cast<int>(std::clamp<double>(end->get<double>() - engine::clock().date(),
                                                   Limits::min(), Limits::max()));
    }

    // Time left is extended, and an ended span counts as 0, so that its past isn't taken off the
    // new time. With 10 minutes left, adding 30 stores 40, which check() cuts to 35.
    void add(int ms) {
        endIn(std::int64_t{std::max(remaining(), 0)} + ms);
        check();
        dispatchEvent(AD2xManager::EVENT_CHANGE);
    }

private:
    // The first use opens the memory and starts the repeated check; isEnable() alone does neither.
    framework::SharedMemory& memory() {
        if (!memory_) {
            memory_.emplace("AD2xManager");
            every(kCheckMs, [this] { check(); });
        }
        return *memory_;
    }

    void endIn(std::int64_t ms) {
        memory().load()[kEndField] = static_cast<std::int64_t>(engine::clock().date()) + ms;
    }

    // The cap also holds when the clock has been set back, which would make the stored end look
    // further off. Only the change from on to off is announced here; add() announces the rest
    // itself.
    void check() {
        const int left = remaining();
        if (left > MAX_SPAN) endIn(MAX_SPAN);
        const bool wasOn = std::exchange(isEnable_, left > 0);
        if (wasOn && !isEnable_) dispatchEvent(AD2xManager::EVENT_CHANGE);
    }

    std::optional<framework::SharedMemory> memory_;
    bool isEnable_ = false;
};

}  // namespace

engine::EventDispatcher& AD2xManager::dispatcher() {
    return engine::shared<Span>();
}

void AD2xManager::addTime(int ms) {
    engine::shared<Span>().add(ms);
}

int AD2xManager::getRemainingTime() {
    return engine::shared<Span>().remaining();
}

bool AD2xManager::isEnable() {
    return engine::shared<Span>().isEnable();
}

}  // namespace mobile
