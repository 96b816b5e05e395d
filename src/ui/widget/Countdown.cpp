#include "ui/widget/Countdown.h"

#include <algorithm>
#include <cstdint>

#include "framework/util/StringUtil.h"

namespace ui {

std::string countdownText(double seconds) {
    using framework::StringUtil;
    constexpr int kMinute = 60;
    constexpr int kHour = 60 * kMinute;

    const auto whole = static_cast<std::uint64_t>(std::max(seconds, 0.0));
    if (whole >= kHour) return std::to_string(whole / kHour) + "H";
    const auto rest = static_cast<unsigned>(whole);
    return StringUtil::regTime(rest / kMinute) + ":" + StringUtil::regTime(rest % kMinute);
}

}  // namespace ui
