#pragma once

#include "engine/symbol/Clip.h"

namespace ui {

/// A tap anywhere on it opens the surprise gift.
class LineGift : public engine::Clip {
protected:
    void setUp() override;
};

}  // namespace ui
