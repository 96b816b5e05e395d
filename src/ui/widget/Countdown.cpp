#include "ui/widget/Countdown.h"

#include <algorithm>
#include <cstdint>

#include "framework/util/StringUtil.h"

namespace ui {

namespace {
constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
}  // namespace

std::string countdownText(double seconds) {
    const auto whole = static_cast<std::uint64_t>(std::max(seconds, 0.0));
    if (whole >= kHour) return std::to_string(whole / kHour) + "H";
    return minutesAndSeconds(static_cast<unsigned>(whole));
}

std::string minutesAndSeconds(unsigned seconds) {
    using framework::StringUtil;
    return StringUtil::regTime(seconds / kMinute) + ":" + StringUtil::regTime(seconds % kMinute);
}

}  // namespace ui
