#pragma once

#include <functional>

namespace app {

/// When a save of the last season is found, holds start-up on a notice and then carries that save
/// over. `next` runs after that, or else at once.
void checkSeason(std::function<void()> next);

}  // namespace app
