#pragma once

#include "engine/symbol/Clip.h"

namespace ui {

/// Announces the new season to a player of the last one. Start-up waits for it to leave the stage.
class PopNewStart : public engine::Clip {
protected:
    void setUp() override {
        Clip::onClick("btn_start", [this] { onClick(); });
    }
    virtual void onClick() { removeFromParent(); }
};

}  // namespace ui
