#pragma once

#include "ui/popup/PauseHold.h"
#include "ui/popup/Popup.h"

namespace ui {

/// Stops the run. Closing it, in any way, starts the countdown.
class PopPause : public Popup {
public:
    /// Null unless the run's pause button is showing and no pause popup is open.
    static std::shared_ptr<PopPause> create();
    static std::shared_ptr<PopPause> instance() { return findOpen<PopPause>(); }

protected:
    void setUp() override;

private:
    void onRemove();

    PauseHold pause_;
};

}  // namespace ui
