#pragma once

namespace ui {

/// One reason for the run to stand still. Popups, countdowns and unlocks can overlap, so the
/// pause flag is cleared only when the last of them lets go.
class PauseHold {
public:
    PauseHold() = default;
    PauseHold(const PauseHold&) = delete;
    PauseHold& operator=(const PauseHold&) = delete;

    // Each does nothing when repeated.
    void take();
    void release();

private:
    bool held_ = false;
};

}  // namespace ui
