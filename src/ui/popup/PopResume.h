#pragma once

#include <memory>

#include "engine/symbol/Clip.h"
#include "ui/popup/PauseHold.h"

namespace ui {

/// Counts three seconds down over the paused run, then lets it go on and sends COMPLETE.
class PopResume : public engine::Clip {
public:
    static std::shared_ptr<PopResume> create();
    /// Cuts the latest countdown short: it sends nothing.
    static void clear();

protected:
    void setUp() override;

private:
    void complete();

    PauseHold pause_;
};

}  // namespace ui
