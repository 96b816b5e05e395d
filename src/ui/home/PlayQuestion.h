#pragma once

namespace ui {

/// Asks the first question that the player has played enough for and not been asked yet, if there
/// is one. A yes earns a small reward.
void askPlayQuestion();

}  // namespace ui
