#pragma once

#include "engine/symbol/Clip.h"

namespace ui {

/// Offers the video that doubles a run's reward. The game-over popup, which holds it, pays.
class LineMovie : public engine::Clip {
public:
    static constexpr std::string_view TYPE_AD = "double";

    /// Shows it if a video is loaded and it has not been withdrawn, and hides it otherwise.
    void initAdColony();
    /// Hides it for good, for a run that the video cannot double.
    void withdraw();

protected:
    void setUp() override;

private:
    bool withdrawn_ = false;
};

}  // namespace ui
