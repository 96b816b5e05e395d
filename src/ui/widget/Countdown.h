#pragma once

#include <string>

namespace ui {

constexpr double kSecondMs = 1000;

/// Whole hours from one hour on ("11H"); below that, minutes and seconds ("04:07").
std::string countdownText(double seconds);
/// Minutes and seconds however long: "04:07", "75:00".
std::string minutesAndSeconds(unsigned seconds);

}  // namespace ui
