#pragma once

#include <memory>

#include "engine/symbol/Clip.h"

namespace ui {

/// Celebrates a new best score. Sends COMPLETE once it has come in; after that a tap makes it
/// send CLOSE and leave.
class PopNewScore : public engine::Clip {
public:
    /// The caller adds it to the display.
    static std::shared_ptr<PopNewScore> create(int score);

protected:
    void setUp() override;
};

}  // namespace ui
