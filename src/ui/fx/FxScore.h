#pragma once

#include "engine/symbol/Clip.h"

namespace ui {

/// A score with a word of praise. One clip serves them all, and a lower score does not replace a
/// higher one that is still showing.
class FxScore : public engine::Clip {
public:
    /// Only during a run.
    static void create(int score);

    void init(int score);

private:
    int shown_ = 0;
    engine::Handle timeOut_;
    engine::Tween rise_;
};

}  // namespace ui
