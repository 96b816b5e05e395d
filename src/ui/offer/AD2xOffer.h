#pragma once

#include "engine/symbol/Clip.h"

namespace ui {

/// Sells double-gold time for a video, and shows only while that offer can be taken.
class AD2xOffer : public engine::Clip {
protected:
    /// `type` must outlive the button.
    void offer(std::string_view type, int ms);
    void update();

private:
    virtual bool isWanted(int msLeft) const = 0;
};

}  // namespace ui
