/*
 * Records analytics calls in a local log file. Setup calls are only traced, while session changes
 * and events also go through append(), which makes each a single dated line and keeps the file
 * within its size limit.
 */
#include "device/standin/AnalyticsStandIn.h"

#include <algorithm>
#include <fstream>

#include "device/standin/TraceCall.h"
#include "engine/time/Clock.h"

namespace device {
namespace {

// Limits the text of an entry; the date and the line end come on top.
constexpr std::size_t kMaxLineBytes = 500;

}  // namespace

void AnalyticsStandIn::setKeys(const std::string& iosKey, const std::string& androidKey) {
    traceCall("analytics keys {} {}", iosKey, androidKey);
}

void AnalyticsStandIn::setAppVersion(const std::string& version) {
    traceCall("analytics version {}", version);
}

void AnalyticsStandIn::setLogEnabled(bool enabled) {
    traceCall("analytics log {}", enabled ? "on" : "off");
}

void AnalyticsStandIn::startSession() {
    traceCall("analytics start session");
    append("(session started)");
}

void AnalyticsStandIn::stopSession() {
    traceCall("analytics stop session");
    append("(session stopped)");
}

void AnalyticsStandIn::logEvent(const std::string& name, const Params& params) {
    // The trace gets the name alone, while the log line adds the parameters as " key=value" in key
    // order.
    engine::trace(engine::Trace::Channel::analytics, name);
    std::string line = name;
    for (const auto& [key, value] : params) line += fmt::format(" {}={}", key, value);
    append(std::move(line));
}

// Some names hold a server's text, of any length.
void AnalyticsStandIn::append(std::string line) const {
    // Keeps an entry to one line, whatever text it holds.
    std::ranges::replace(line, '\n', ' ');
    line = fmt::format("{:.0f} {}\n", engine::clock().date(), line.substr(0, kMaxLineBytes));

    std::error_code error;
    // On the first run there is no file and error is set, so the size check is skipped and the
    // stream below creates the log.
    const auto size = std::filesystem::file_size(log_, error);
    // The limit is 65536 bytes: a log of 65500 with a line of 40 would reach 65540 and is moved
    // aside first.
    if (!error && size + line.size() > kMaxLogBytes) {
        std::filesystem::rename(log_, log_.string() + ".old", error);
        // If the full log cannot be moved, the line is dropped so that the file does not outgrow
        // its limit.
        if (error) return;
    }
    std::ofstream(log_, std::ios::app) << line;
}

}  // namespace device
