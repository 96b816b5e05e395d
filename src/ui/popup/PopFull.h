#pragma once

#include "engine/symbol/Clip.h"

namespace ui {

/// Asks whether to play a run that will earn no can. Sends COMPLETE on yes.
class PopFull : public engine::Clip {
public:
    static std::shared_ptr<PopFull> create();
    /// True until the first yes since the launch.
    static bool isFirst();

protected:
    void setUp() override;
};

}  // namespace ui
