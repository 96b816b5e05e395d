/*
 * Backs every hold with one shared counter: two overlapping holds take it to 2, the first release
 * leaves 1 and the run paused, and the second clears the flag.
 */
#include "ui/popup/PauseHold.h"

#include <utility>

#include "engine/core/AppState.h"
#include "framework/Framework.h"
#include "framework/GameData.h"

namespace ui {
namespace {

struct Holds {
    int count = 0;
};

}  // namespace

void PauseHold::take() {
    if (std::exchange(held_, true)) return;
    ++engine::shared<Holds>().count;
    framework::Framework::data().setPause(true);
}

void PauseHold::release() {
    if (!std::exchange(held_, false)) return;
    if (--engine::shared<Holds>().count == 0) framework::Framework::data().setPause(false);
}

}  // namespace ui
