#pragma once

#include <memory>

#include "engine/symbol/Clip.h"

namespace ui {

/// A chick that falls over the home screen, and pays gold if it is caught.
class FeverRain : public engine::Clip {
public:
    /// It cheeps now and appears half a second later.
    static std::shared_ptr<FeverRain> create();

protected:
    const engine::DisplayObject* contentAt(engine::Point local, bool forTouch) const override;

private:
    /// At a point of the parent.
    bool overPopupButton(engine::Point at) const;
    void drop();
    void fall();
    void collect();

    double dy = 4;  // points a frame
};

}  // namespace ui
