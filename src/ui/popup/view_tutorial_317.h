#pragma once

#include "engine/symbol/Clip.h"

namespace ui {

/// The lessons of the first three runs, labelled "tutori0" to "tutori2". Each stops at its end,
/// and the last one sends COMPLETE.
class view_tutorial_317 : public engine::Clip {
protected:
    void setUp() override;
};

}  // namespace ui
