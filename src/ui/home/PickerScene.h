#pragma once

#include "engine/symbol/Clip.h"

namespace ui {

class Carousel;

/// What the pet tab and the drill tab do alike. Both send SELECT once something is equipped.
class PickerScene : public engine::Clip {
protected:
    /// Select and share for what is owned, buy for what is not.
    void showButtons(bool owned) const;
    void select(const Carousel& carousel);
};

}  // namespace ui
