#pragma once

#include "device/standin/GameServiceStandIn.h"

namespace device {

constexpr std::size_t kBoardRows = 7;

void showBoard(const std::vector<GameServiceStandIn::Score>& scores, Sheet::Mode mode);
/// A grid of emblems; a tap on one tells its goal.
void showCollection(const std::vector<Achievement>& achievements,
                    const std::function<bool(const std::string& id)>& isEarned, Sheet::Mode mode);
void announce(const Achievement& achievement);

}  // namespace device
