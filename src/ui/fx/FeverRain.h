#pragma once

#include <memory>

#include "engine/symbol/Clip.h"

namespace ui {

/// A chick that falls over the home screen, and pays gold if it is caught.
class FeverRain : public engine::Clip {
public:
    /// It cheeps now and appears half a second later.
    static std::shared_ptr<FeverRain> create();

private:
    void drop();
    void fall();
    void collect();

    double dy = 4;  // points a frame
};

}  // namespace ui
